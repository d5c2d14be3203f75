#pragma once

#include "engine/Filter.h"

// Kernels that run both channels' sections of an equaliser strip four lanes
// wide, two sections per channel, built for AVX2 in a translation unit of
// their own. The strips take them where the resamplers run their AVX2 lanes;
// elsewhere they keep their two-lane kernels. Each lane computes exactly what
// a two-lane kernel computes for its section, so both give the same bits.
//
// A job carries the sections' coefficients and histories as SectionKernel
// gathers them, and the kernel leaves the histories there for the strip to
// store back: the AVX2 unit never touches a filter, so that no inline code of
// the filters is ever compiled there for AVX2.
class QuadLanes {
public:
    // Both channels' transformer: a one-pole low-pass and a first-order
    // high-pass split each channel's samples, the low part is saturated.
    struct TransformerJob {
        SectionRecursion lowPass[2], highPass[2];
        double* x[2];
        int n;
        double inScale, outScale;
    };

    // Both channels' amplifier: the signal divided down by its own level,
    // then the soft limit.
    struct AmplifierJob {
        double bias[2], c[2];
        double* x[2];
        int n;
    };

    void (*transformer)(TransformerJob& job);
    void (*amplifier)(const AmplifierJob& job);

    static const QuadLanes avx2;
    // The AVX2 kernels where the resamplers run AVX2 lanes, else none.
    static const QuadLanes* active();
};
