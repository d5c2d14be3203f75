#pragma once

#include <type_traits>

#include "engine/SectionKernel.h"
#include "engine/SectionKernelPair.h"
#include "engine/StereoPair.h"

// Where a strip's loops read and write their samples: one channel's block,
// or both channels' blocks side by side as the lanes of a StereoPair, so the
// same loop body serves a channel alone and both channels in lock-step.
struct OneChannel {
    using Value = double;
    template <class Section, SectionTerms Terms = SectionTerms::kSecondOrder>
    using Kernel = SectionKernel<Section, Terms>;

    double* x;
    double load(int i) const { return x[i]; }
    void store(int i, double v) const { x[i] = v; }

    // A member of one strip as a lane value, and back.
    static double gather(double v) { return v; }
    static void scatter(double v, double& into) { into = v; }
};

struct TwoChannels {
    using Value = StereoPair;
    template <class Section, SectionTerms Terms = SectionTerms::kSecondOrder>
    using Kernel = SectionKernelPair<Section, Terms>;

    double* a;
    double* b;
    StereoPair load(int i) const { return StereoPair{a[i], b[i]}; }
    void store(int i, StereoPair v) const
    {
        a[i] = v[0];
        b[i] = v[1];
    }

    // The same member of both strips side by side, and back.
    static StereoPair gather(double first, double second) { return StereoPair{first, second}; }
    static void scatter(StereoPair v, double& first, double& second)
    {
        first = v[0];
        second = v[1];
    }
};
