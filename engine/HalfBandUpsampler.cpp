#include "engine/HalfBandUpsampler.h"

HalfBandUpsampler::HalfBandUpsampler(const HalfBandRenderers& renderers_)
    : renderers(renderers_), centreTap(kernel.tap(0))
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
    history.feedStereo(in1, in2, m, [&] { render(out1, out2, m); });
}

void HalfBandUpsampler::processMono(const double* in, double* out, int m)
{
    history.feedChannel1(in, m, [&] { render(out, nullptr, m); });
}

void HalfBandUpsampler::render(double* out1, double* out2, int m) const
{
    // y0 of input t pairs the samples 64 - k and 1 + k back; in a ring of 64
    // the one 64 back is the newest.
    const StereoPair* p = history.at(0);
    renderers.upsample({p, p - kRing, p - 1, p - kPairs, pairTaps, kPairs, centreTap, 1.0, m, out1, out2});
}
