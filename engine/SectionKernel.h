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
// store() after the last sample of a non-empty block. Terms leaves out the
// zero terms of a first-order section or a one-pole low-pass; a section whose
// coefficients of those terms are not 0 then takes its own processFrame.
template <class Section, SectionTerms Terms = SectionTerms::kSecondOrder>
class SectionKernel {
public:
    explicit SectionKernel(Section& s) : section(s), inlined(runsInline(s))
    {
        if (inlined) {
            recursion = recursionOf(s);
            wet = wetOf(s);
        }
    }

    [[gnu::always_inline]] double process(double in)
    {
        if (!inlined)
            return processBySection(in);
        return mix(in, recursion.template step<Terms>(in, [](double v) { return v; }), wet);
    }

    void store() const
    {
        if (inlined)
            storeInto(section, recursion, wet);
    }

    // What a kernel needs of a section, shared with the kernels that run
    // several sections in lock-step.
    static constexpr bool kMixed = std::is_base_of_v<DryWetFilter, Section>;

    static bool runsInline(const Section& s)
    {
        return s.type != Filter::kOff && s.status != 0 && s.stepsLeft == 0 && s.satOn == 0 && leftOutTermsAreZero(s);
    }

    static bool leftOutTermsAreZero(const Section& s)
    {
        const double* c = s.destCoeffs;
        switch (Terms) {
        case SectionTerms::kOnePole: return c[Filter::kB1] == 0.0 && c[Filter::kB2] == 0.0 && c[Filter::kA2] == 0.0;
        case SectionTerms::kFirstOrder: return c[Filter::kB2] == 0.0 && c[Filter::kA2] == 0.0;
        default: return true;
        }
    }

    static SectionRecursion recursionOf(const Section& s) { return s.recursionOver(s.destCoeffs); }

    static double wetOf(const Section& s)
    {
        if constexpr (kMixed)
            return s.wetDest;
        else
            return 0.0;
    }

    template <typename V>
    [[gnu::always_inline]] static V mix(V in, V filtered, V wet)
    {
        if constexpr (kMixed)
            return (1.0 - wet) * in + wet * filtered;
        else
            return filtered;
    }

    static void storeInto(Section& s, const SectionRecursion& r, double wet)
    {
        for (int c = 0; c < Filter::kCoeffCount; ++c)
            s.coeffs[c] = s.destCoeffs[c];
        s.keepHistories(r, r.x1, r.y1);
        if constexpr (kMixed)
            s.wetCur = wet;
    }

private:
    [[gnu::noinline]] double processBySection(double in)
    {
        section.processFrame(&in, 1);
        return in;
    }

    Section& section;
    const bool inlined;
    SectionRecursion recursion{};
    double wet = 0;
};
