#pragma once

#include "engine/HalfBandKernel.h"
#include "engine/HalfBandRenderers.h"
#include "engine/ResamplerHistory.h"

// Doubles the rate with a 127-tap half-band kernel. Each input sample x gives
// two outputs: y0, half-way between the samples 33 and 32 back, and y1, the
// sample 32 back. The history is a ring of 64 samples, so the outermost tap
// pair of y0 joins the newest sample and the one before it.
class HalfBandUpsampler {
public:
    static constexpr int kLength = 127;
    // Input samples per block: 16 host samples, or their 32 at twice the rate.
    static constexpr int kMaxIn = 32;

    explicit HalfBandUpsampler(const HalfBandRenderers& renderers = HalfBandRenderers::active());

    void reset();
    // Changes the sign of what one channel's history holds (0 is channel 1).
    void negateChannel(int channel) { history.negateChannel(channel); }

    // m input samples per channel give 2m output samples per channel.
    void processStereo(const double* in1, const double* in2, double* out1, double* out2, int m);
    void processMono(const double* in, double* out, int m);

    const HalfBandKernel<kLength> kernel;

private:
    static constexpr int kRing = 64;
    static constexpr int kPairs = 32;

    void render(double* out1, double* out2, int m) const;

    const HalfBandRenderers& renderers;
    // K[-63], K[-61], ..., K[-1]: the taps that meet a stored sample.
    double pairTaps[kPairs];
    double centreTap;
    ResamplerHistory<kRing, kMaxIn> history;
};
