#include "engine/HalfBandUpsampler.h"

HalfBandUpsampler::HalfBandUpsampler()
    : centreTap(kernel.tap(0))
{
    for (int k = 0; k < kPairs; ++k)
        pairTaps[k] = kernel.tap(2 * k - HalfBandKernel<kLength>::kHalf);
}

void HalfBandUpsampler::reset()
{
    history.clear();
}

void HalfBandUpsampler::processStereo(const double* in1, const double* in2, double* out1, double* out2, int m)
{
    history.feedStereo(in1, in2, m, [&] { render<true>(out1, out2, m); });
}

void HalfBandUpsampler::processMono(const double* in, double* out, int m)
{
    history.feedChannel1(in, m, [&] { render<false>(out, nullptr, m); });
}

template <bool Stereo>
void HalfBandUpsampler::render(double* out1, double* out2, int m) const
{
    // Outputs of different samples are independent: computing four at once
    // keeps the additions of each sum in order without waiting on each other.
    int t = 0;
    for (; t + 4 <= m; t += 4)
        renderGroup<4, Stereo>(t, out1, out2);
    for (; t < m; ++t)
        renderGroup<1, Stereo>(t, out1, out2);
}

template <int Group, bool Stereo>
void HalfBandUpsampler::renderGroup(int t, double* out1, double* out2) const
{
    const StereoPair* p = history.at(t);
    StereoPair sum[Group];
    for (int g = 0; g < Group; ++g) {
        sum[g] = StereoPair{0.0, 0.0};
        sum[g] += (p[g] + p[g - 1]) * pairTaps[0];
    }
    for (int k = 1; k < kPairs; ++k) {
        const double tap = pairTaps[k];
        // Unrolled, the sums stay in registers instead of going through memory.
#pragma GCC unroll 4
        for (int g = 0; g < Group; ++g)
            sum[g] += (p[g - kRing + k] + p[g - 1 - k]) * tap;
    }
    for (int g = 0; g < Group; ++g) {
        const StereoPair late = p[g - kPairs] * centreTap;
        const int o = 2 * (t + g);
        out1[o] = sum[g][0];
        out1[o + 1] = late[0];
        if constexpr (Stereo) {
            out2[o] = sum[g][1];
            out2[o + 1] = late[1];
        }
    }
}
