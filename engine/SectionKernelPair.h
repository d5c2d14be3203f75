#pragma once

#include "engine/SectionKernel.h"
#include "engine/StereoPair.h"

// Two sections, one per channel, run in lock-step as the two lanes of one
// recursion: each lane computes exactly what SectionKernel computes for its
// own section, in half the instructions. Only for sections that both run
// inline (canPair); otherwise each channel takes its own SectionKernel.
template <class Section, SectionTerms Terms = SectionTerms::kSecondOrder>
class SectionKernelPair {
    using Single = SectionKernel<Section, Terms>;

public:
    static bool canPair(const Section& a, const Section& b) { return Single::runsInline(a) && Single::runsInline(b); }

    SectionKernelPair(Section& a, Section& b) : first(a), second(b)
    {
        const SectionRecursion ra = Single::recursionOf(a), rb = Single::recursionOf(b);
        const auto both = [](double x, double y) { return StereoPair{x, y}; };
        recursion = {both(ra.b0, rb.b0), both(ra.b1, rb.b1), both(ra.b2, rb.b2), both(ra.a1, rb.a1), both(ra.a2, rb.a2),
                     both(ra.x1, rb.x1), both(ra.x2, rb.x2), both(ra.y1, rb.y1), both(ra.y2, rb.y2)};
        wet = StereoPair{Single::wetOf(a), Single::wetOf(b)};
    }

    [[gnu::always_inline]] StereoPair process(StereoPair in)
    {
        return Single::mix(in, recursion.template step<Terms>(in, [](StereoPair v) { return v; }), wet);
    }

    void store() const
    {
        Single::storeInto(first, lane(0), wet[0]);
        Single::storeInto(second, lane(1), wet[1]);
    }

private:
    SectionRecursion lane(int i) const
    {
        const BasicSectionRecursion<StereoPair>& r = recursion;
        return {r.b0[i], r.b1[i], r.b2[i], r.a1[i], r.a2[i], r.x1[i], r.x2[i], r.y1[i], r.y2[i]};
    }

    Section& first;
    Section& second;
    BasicSectionRecursion<StereoPair> recursion{};
    StereoPair wet{};
};
