#pragma once

#include "engine/HalfBandJob.h"
#include "engine/StereoPair.h"

// The resamplers' arithmetic over a lane vector V of whole frames: StereoPair
// holds one frame, a wider vector consecutive frames side by side. Lanes run
// across frames and channels, never across the terms of one sum, so each
// output gets the same operations in the same order whatever V is.
//
// Each instruction set compiles this in a translation unit of its own. The
// anonymous namespace keeps every unit's copy to itself, so that the linker
// never lets code built for AVX2 stand in for the SSE2 unit's.
namespace {
namespace HalfBandLanes {

template <typename V>
constexpr int kFrames = sizeof(V) / sizeof(StereoPair);

// Vectors of outputs whose sums run side by side.
constexpr int kGroup = 4;

// A StereoPair is read as the aligned value it is, which SSE2 arithmetic can
// take straight from memory; wider vectors start at any frame.
template <typename V>
[[gnu::always_inline]] inline V framesAt(const StereoPair* p)
{
    if constexpr (sizeof(V) == sizeof(StereoPair)) {
        return *p;
    } else {
        V v;
        __builtin_memcpy(&v, p, sizeof v);
        return v;
    }
}

template <typename V, int Group>
[[gnu::always_inline]] inline void sumTapPairs(const HalfBandJob& job, int j, V (&sum)[Group])
{
    constexpr int F = kFrames<V>;
    for (int g = 0; g < Group; ++g) {
        sum[g] = V{};
        sum[g] += (framesAt<V>(job.first + j + F * g) + framesAt<V>(job.inner + j + F * g)) * job.taps[0];
    }
    for (int k = 1; k < job.pairs; ++k) {
        const double tap = job.taps[k];
        // Unrolled, the sums stay in registers instead of going through memory.
#pragma GCC unroll 4
        for (int g = 0; g < Group; ++g)
            sum[g] += (framesAt<V>(job.outer + j + F * g + k) + framesAt<V>(job.inner + j + F * g - k)) * tap;
    }
}

// Each input gives two outputs: the sum, half-way between two stored
// samples, then the stored sample the centre tap meets.
struct Upsampling {
    template <typename V>
    [[gnu::always_inline]] static void finish(const HalfBandJob& job, int j, V sum)
    {
        const V late = framesAt<V>(job.centre + j) * job.centreTap;
        for (int f = 0; f < kFrames<V>; ++f) {
            const int o = 2 * (j + f);
            job.out1[o] = sum[2 * f];
            job.out1[o + 1] = late[2 * f];
            if (job.out2) {
                job.out2[o] = sum[2 * f + 1];
                job.out2[o + 1] = late[2 * f + 1];
            }
        }
    }
};

struct Downsampling {
    template <typename V>
    [[gnu::always_inline]] static void finish(const HalfBandJob& job, int j, V sum)
    {
        const V y = (sum + framesAt<V>(job.centre + j) * job.centreTap) * job.gain;
        for (int f = 0; f < kFrames<V>; ++f) {
            job.out1[j + f] = y[2 * f];
            if (job.out2)
                job.out2[j + f] = y[2 * f + 1];
        }
    }
};

template <class Stage, typename V, int Group>
[[gnu::always_inline]] inline void renderGroup(const HalfBandJob& job, int j)
{
    V sum[Group];
    sumTapPairs(job, j, sum);
    for (int g = 0; g < Group; ++g)
        Stage::finish(job, j + kFrames<V> * g, sum[g]);
}

// Whole groups first, then single vectors, then single frames.
template <class Stage, typename V>
void render(const HalfBandJob& job)
{
    constexpr int F = kFrames<V>;
    int j = 0;
    for (; j + kGroup * F <= job.outputs; j += kGroup * F)
        renderGroup<Stage, V, kGroup>(job, j);
    for (; j + F <= job.outputs; j += F)
        renderGroup<Stage, V, 1>(job, j);
    if constexpr (F > 1) {
        for (; j < job.outputs; ++j)
            renderGroup<Stage, StereoPair, 1>(job, j);
    }
}

} // namespace HalfBandLanes
} // namespace
