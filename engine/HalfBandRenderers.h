#pragma once

#include "engine/HalfBandJob.h"

// The resamplers' inner loops for one instruction set. Every set computes
// the same bits; the wider ones only take more outputs per instruction.
class HalfBandRenderers {
public:
    using Render = void (*)(const HalfBandJob&);

    const char* name;
    Render upsample;
    Render downsample;

    // Lanes of two doubles, which every x86-64 CPU has.
    static const HalfBandRenderers sse2;
    // Lanes of four doubles, for CPUs that have AVX2 only.
    static const HalfBandRenderers avx2;

    static bool cpuHasAvx2();
    // The widest set the CPU has, unless the environment variable
    // VEK_RESAMPLER_LANES is "sse2". Chosen on the first call, which the
    // resamplers' constructors make, never the audio thread.
    static const HalfBandRenderers& active();
};
