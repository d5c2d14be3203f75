#pragma once

#include "engine/HalfBandKernel.h"
#include "engine/ResamplerHistory.h"
#include "engine/StereoPair.h"

// Halves the rate with a half-band kernel of Length taps centred on the sample
// (Length + 1) / 2 back, scaled by a gain that brings the chain's DC gain to
// about 1. Of each pair of input samples only the filtered second one is kept,
// so only that one is computed.
template <int Length>
class HalfBandDownsampler {
public:
    static constexpr int kHalf = Length / 2;
    static constexpr int kRing = Length + 1;
    static constexpr int kMaxIn = 64;

    explicit HalfBandDownsampler(double gain);

    void reset() { history.clear(); }

    // c input samples per channel give c / 2 output samples per channel.
    void processStereo(const double* in1, const double* in2, double* out1, double* out2, int c);
    void processMono(const double* in, double* out, int c);

    const HalfBandKernel<Length> kernel;
    const double gain;

private:
    static constexpr int kPairs = (kHalf + 1) / 2;

    template <bool Stereo>
    void render(double* out1, double* out2, int c) const;
    template <int Group, bool Stereo>
    void renderGroup(int t, double* out1, double* out2) const;

    // K[-h], K[-h + 2], ..., K[-1].
    double pairTaps[kPairs];
    double centreTap;
    ResamplerHistory<kRing, kMaxIn> history;
};

template <int Length>
HalfBandDownsampler<Length>::HalfBandDownsampler(double gain_)
    : gain(gain_), centreTap(kernel.tap(0))
{
    for (int k = 0; k < kPairs; ++k)
        pairTaps[k] = kernel.tap(2 * k - kHalf);
}

template <int Length>
void HalfBandDownsampler<Length>::processStereo(const double* in1, const double* in2, double* out1, double* out2, int c)
{
    history.feedStereo(in1, in2, c, [&] { render<true>(out1, out2, c); });
}

template <int Length>
void HalfBandDownsampler<Length>::processMono(const double* in, double* out, int c)
{
    history.feedChannel1(in, c, [&] { render<false>(out, nullptr, c); });
}

template <int Length>
template <bool Stereo>
void HalfBandDownsampler<Length>::render(double* out1, double* out2, int c) const
{
    int t = 1;
    for (; t + 6 < c; t += 8)
        renderGroup<4, Stereo>(t, out1, out2);
    for (; t < c; t += 2)
        renderGroup<1, Stereo>(t, out1, out2);
}

template <int Length>
template <int Group, bool Stereo>
void HalfBandDownsampler<Length>::renderGroup(int t, double* out1, double* out2) const
{
    const StereoPair* p = history.at(t);
    StereoPair sum[Group];
    for (int g = 0; g < Group; ++g)
        sum[g] = StereoPair{0.0, 0.0};
    for (int k = 0; k < kPairs; ++k) {
        const double tap = pairTaps[k];
        // Unrolled, the sums stay in registers instead of going through memory.
#pragma GCC unroll 4
        for (int g = 0; g < Group; ++g)
            sum[g] += (p[2 * g + 1 - kRing + 2 * k] + p[2 * g - 1 - 2 * k]) * tap;
    }
    for (int g = 0; g < Group; ++g) {
        const StereoPair y = (sum[g] + p[2 * g - kRing / 2] * centreTap) * gain;
        const int o = (t + 2 * g) / 2;
        out1[o] = y[0];
        if constexpr (Stereo)
            out2[o] = y[1];
    }
}
