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
        double y = ((b1 * x1 + b0 * in) + b2 * x2) - a1 * y1 - a2 * y2;
        // Adding and taking away a tiny constant flushes subnormal results to zero.
        y += 1e-36;
        y -= 1e-36;
        x2 = x1;
        x1 = in;
        y2 = y1;
        y1 = y;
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
        section.x0 = x1;
        section.y0 = y1;
        section.x1 = x1;
        section.x2 = x2;
        section.y1 = y1;
        section.y2 = y2;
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
        b0 = section.destCoeffs[Filter::kB0];
        b1 = section.destCoeffs[Filter::kB1];
        b2 = section.destCoeffs[Filter::kB2];
        a1 = section.destCoeffs[Filter::kA1];
        a2 = section.destCoeffs[Filter::kA2];
        x1 = section.x1;
        x2 = section.x2;
        y1 = section.y1;
        y2 = section.y2;
        if constexpr (kMixed)
            wet = section.wetDest;
    }

    Section& section;
    const bool inlined;
    double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double wet = 0;
};
