#pragma once

#include "engine/Filter.h"

// A kernel that runs both channels' transformer sections of an equaliser
// strip four lanes wide, two sections per channel, built for AVX2 in a
// translation unit of its own. The strips take it where the resamplers run
// their AVX2 lanes; elsewhere they keep their two-lane kernel. Each lane
// computes exactly what a two-lane kernel computes for its section, so both
// give the same bits. (A four-lane amplifier was tried: its limiter takes
// pow lane by lane past the knee, and the heaviest setting ran slower.)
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

    void (*transformer)(TransformerJob& job);

    static const QuadLanes avx2;
    // The AVX2 kernel where the resamplers run AVX2 lanes, else none.
    static const QuadLanes* active();
};
