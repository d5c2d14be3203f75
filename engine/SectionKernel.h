#pragma once

#include <type_traits>

#include "engine/DryWetFilter.h"
#include "engine/Filter.h"

// Runs one Filter or DryWetFilter sample by sample with its coefficients and
// history held in locals, for loops that pass each sample through several
// filters in turn. It computes exactly what the filter's own processFrame
// computes on a one-sample block. A section that is gliding, saturating or
// switched off takes its own processFrame instead; none of the strips'
// sections ever is, so that path only keeps the results the same.
//
// Build it when the block starts, call process() once per sample, and
// store() after the last sample of a non-empty block.
template <class Section>
class SectionKernel {
public:
    explicit SectionKernel(Section& s) : section(s), inlined(runsInline(s))
    {
        if (inlined)
            load();
    }

    [[gnu::always_inline]] double process(double in)
    {
        if (!inlined)
            return processBySection(in);
        const double y = recursion.step(in, [](double v) { return v; });
        if constexpr (kMixed)
            return (1.0 - wet) * in + wet * y;
        else
            return y;
    }

    void store() const
    {
        if (!inlined)
            return;
        for (int c = 0; c < Filter::kCoeffCount; ++c)
            section.coeffs[c] = section.destCoeffs[c];
        section.keepHistories(recursion, recursion.x1, recursion.y1);
        if constexpr (kMixed)
            section.wetCur = wet;
    }

private:
    [[gnu::noinline]] double processBySection(double in)
    {
        section.processFrame(&in, 1);
        return in;
    }

    static constexpr bool kMixed = std::is_base_of_v<DryWetFilter, Section>;

    static bool runsInline(const Section& s)
    {
        return s.type != Filter::kOff && s.status != 0 && s.stepsLeft == 0 && s.satOn == 0;
    }

    void load()
    {
        recursion = section.recursionOver(section.destCoeffs);
        if constexpr (kMixed)
            wet = section.wetDest;
    }

    Section& section;
    const bool inlined;
    SectionRecursion recursion{};
    double wet = 0;
};
