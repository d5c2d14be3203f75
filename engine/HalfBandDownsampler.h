#pragma once

#include "engine/HalfBandKernel.h"
#include "engine/HalfBandRenderers.h"
#include "engine/ResamplerHistory.h"

// Halves the rate with a half-band kernel of Length taps centred on the sample
// (Length + 1) / 2 back, scaled by a gain that brings the chain's DC gain to
// about 1. Of each pair of input samples only the filtered second one is kept,
// so only that one is computed. Its tap pairs meet only the samples of even
// index, its centre tap only those of odd index: the two phases are kept
// apart, each in a history of its own, so that both read contiguous windows.
template <int Length>
class HalfBandDownsampler {
public:
    static constexpr int kHalf = Length / 2;
    static constexpr int kRing = Length + 1;
    static constexpr int kMaxIn = 64;

    explicit HalfBandDownsampler(double gain, const HalfBandRenderers& renderers = HalfBandRenderers::active());

    void reset()
    {
        evenSamples.clear();
        oddSamples.clear();
    }

    // c input samples per channel, c even, give c / 2 output samples per channel.
    void processStereo(const double* in1, const double* in2, double* out1, double* out2, int c);
    void processMono(const double* in, double* out, int c);

    const HalfBandKernel<Length> kernel;
    const double gain;

private:
    static constexpr int kPairs = (kHalf + 1) / 2;
    // Each phase keeps half of a ring of kRing samples.
    static constexpr int kPhaseRing = kRing / 2;

    void render(double* out1, double* out2, int outputs) const;

    const HalfBandRenderers& renderers;
    // K[-h], K[-h + 2], ..., K[-1].
    double pairTaps[kPairs];
    double centreTap;
    ResamplerHistory<kPhaseRing, kMaxIn / 2> evenSamples, oddSamples;
};

template <int Length>
HalfBandDownsampler<Length>::HalfBandDownsampler(double gain_, const HalfBandRenderers& renderers_)
    : gain(gain_), renderers(renderers_), centreTap(kernel.tap(0))
{
    for (int k = 0; k < kPairs; ++k)
        pairTaps[k] = kernel.tap(2 * k - kHalf);
}

template <int Length>
void HalfBandDownsampler<Length>::processStereo(const double* in1, const double* in2, double* out1, double* out2,
                                                int c)
{
    evenSamples.template feedStereo<2>(in1, in2, c / 2, [&] {
        oddSamples.template feedStereo<2>(in1 + 1, in2 + 1, c / 2, [&] { render(out1, out2, c / 2); });
    });
}

template <int Length>
void HalfBandDownsampler<Length>::processMono(const double* in, double* out, int c)
{
    evenSamples.template feedChannel1<2>(in, c / 2, [&] {
        oddSamples.template feedChannel1<2>(in + 1, c / 2, [&] { render(out, nullptr, c / 2); });
    });
}

// Output j is the filtered odd sample 2j + 1: its tap pairs reach from the
// even samples 2j + 2 - kRing + 2k and 2j - 2k, its centre tap meets the odd
// sample kRing / 2 before it.
template <int Length>
void HalfBandDownsampler<Length>::render(double* out1, double* out2, int outputs) const
{
    const StereoPair* even = evenSamples.at(0);
    const StereoPair* outer = even + 1 - kPhaseRing;
    renderers.downsample({outer, outer, even, oddSamples.at(0) - kRing / 4, pairTaps, kPairs, centreTap, gain, outputs,
                          out1, out2});
}
