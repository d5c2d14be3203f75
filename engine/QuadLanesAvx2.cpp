// Built with AVX2 and nothing more: no FMA, so that every lane rounds each
// product and each sum on its own, as the two-lane kernels do. Nothing here
// calls inline code that other units compile too: the lanes' own code is in
// anonymous namespaces, and the recursion is instantiated for the four-lane
// vector only, its always-inline step with a lambda of this unit.
#include "engine/QuadLanes.h"
#include "engine/StereoPair.h"
#include "engine/StripArithmetic.h"

namespace {

using namespace StripArithmetic;

typedef double Quad __attribute__((vector_size(32)));
typedef long long QuadBits __attribute__((vector_size(32)));
using QuadRecursion = BasicSectionRecursion<Quad>;

Quad join(StereoPair low, StereoPair high)
{
    return __builtin_shufflevector(low, high, 0, 1, 2, 3);
}

StereoPair lowHalf(Quad q)
{
    return __builtin_shufflevector(q, q, 0, 1);
}

StereoPair highHalf(Quad q)
{
    return __builtin_shufflevector(q, q, 2, 3);
}

// Both channels' sample i, and back.
StereoPair frameAt(double* const x[2], int i)
{
    return StereoPair{x[0][i], x[1][i]};
}

void storeFrame(double* const x[2], int i, StereoPair v)
{
    x[0][i] = v[0];
    x[1][i] = v[1];
}

QuadRecursion lanesOf(const SectionRecursion* const (&r)[4])
{
    QuadRecursion q;
    for (int k = 0; k < 4; ++k) {
        q.b0[k] = r[k]->b0;
        q.b1[k] = r[k]->b1;
        q.b2[k] = r[k]->b2;
        q.a1[k] = r[k]->a1;
        q.a2[k] = r[k]->a2;
        q.x1[k] = r[k]->x1;
        q.x2[k] = r[k]->x2;
        q.y1[k] = r[k]->y1;
        q.y2[k] = r[k]->y2;
    }
    return q;
}

// The histories each lane leaves.
void keepLanes(const QuadRecursion& q, SectionRecursion* const (&r)[4])
{
    for (int k = 0; k < 4; ++k) {
        r[k]->x1 = q.x1[k];
        r[k]->x2 = q.x2[k];
        r[k]->y1 = q.y1[k];
        r[k]->y2 = q.y2[k];
    }
}

// The lanes {low a, low b, high a, high b} take each channel's sample in both
// of its sections. All four run the first-order step; the low-passes' b1 is
// 0, and their x1 lanes read as 0 in it, so that b1 * x1 adds only a signed
// zero, which the flush turns into +0: they get the one-pole step's output,
// whatever their history holds. The curve then runs on two samples of both
// channels at once.
void runTransformer(QuadLanes::TransformerJob& job)
{
    SectionRecursion* const sections[4] = {&job.lowPass[0], &job.lowPass[1], &job.highPass[0], &job.highPass[1]};
    QuadRecursion r = lanesOf(sections);
    const QuadBits highPassLanes = {0, 0, -1, -1};
    const auto split = [&](StereoPair v) __attribute__((always_inline)) {
        const Quad held = r.x1;
        r.x1 = (Quad)((QuadBits)held & highPassLanes);
        const Quad y = r.step<SectionTerms::kFirstOrder>(join(v, v) * job.inScale, [](Quad u) { return u; });
        r.x2 = held;
        return y;
    };
    int i = 0;
    for (; i + 2 <= job.n; i += 2) {
        const Quad first = split(frameAt(job.x, i)), second = split(frameAt(job.x, i + 1));
        const Quad low = __builtin_shufflevector(first, second, 0, 1, 4, 5);
        const Quad high = __builtin_shufflevector(first, second, 2, 3, 6, 7);
        const Quad out = (transform(low) + high) * job.outScale;
        storeFrame(job.x, i, lowHalf(out));
        storeFrame(job.x, i + 1, highHalf(out));
    }
    if (i < job.n) {
        const Quad y = split(frameAt(job.x, i));
        storeFrame(job.x, i, (transform(lowHalf(y)) + highHalf(y)) * job.outScale);
    }
    keepLanes(r, sections);
}

} // namespace

const QuadLanes QuadLanes::avx2 = {&runTransformer};
