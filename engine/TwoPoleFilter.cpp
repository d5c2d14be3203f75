/*
 * Builds a shelving filter from a Filter section followed by a DryWetFilter section, both run in
 * place on the same buffer. update() derives both sections' frequencies and the second's wet
 * amount from freq, slope and slopeFactor. Each setter stores its value and then calls update().
 */
#include "engine/TwoPoleFilter.h"

#include <algorithm>

namespace {

constexpr double kSectionFreq = 1000.0;

} // namespace

TwoPoleFilter::TwoPoleFilter(double rate, int type_)
    : sampleRate(rate),
      first(std::make_unique<Filter>(rate, type_, kSectionFreq, 1.0, 0.0)),
      second(std::make_unique<DryWetFilter>(rate, type_, kSectionFreq, 1.0, 0.0)),
      type(type_)
{
    // Replaces the kSectionFreq the sections were built with by the frequency in freq.
    update();
}

void TwoPoleFilter::update()
{
    // The second section's frequency is held between 0.03175·f and 31.48·f. With f 120 and
    // slopeFactor 1 it sits at 120, and a factor of 100 is held to 3777.6.
    const double f = freq;
    first->setFreq(f);
    // The second section follows the slope factor, kept within a few octaves.
    second->setFreq(std::min(7.87 * 4 * f, std::max(0.127 * f * 0.25, slopeFactor * f)));
    second->setWet(slope);
}

void TwoPoleFilter::setFreq(double f)
{
    freq = f;
    update();
}

void TwoPoleFilter::setSlope(double s, double factor)
{
    // The slope is the second section's wet amount, so 1.5 becomes 1 and -0.2 becomes 0.
    slope = std::clamp(s, 0.0, 1.0);
    slopeFactor = factor;
    update();
}

void TwoPoleFilter::setStatus(double)
{
    // Whatever the argument, both sections get status 1.
    first->setStatus(1);
    second->setStatus(1);
}

void TwoPoleFilter::setCharacter(double c)
{
    first->setCharacter(c);
    second->setCharacter(c);
}

void TwoPoleFilter::setSaturation(double s)
{
    first->setSaturation(s);
    // The mixed-in section always stays linear.
    second->setSaturation(0.0);
}

void TwoPoleFilter::setSampleRate(double rate)
{
    sampleRate = rate;
    first->setSampleRate(rate);
    second->setSampleRate(rate);
}

void TwoPoleFilter::suspend(bool)
{
    first->suspend(true);
    second->suspend(true);
}

void TwoPoleFilter::setType(int t)
{
    // type keeps only the first-order kind: either high-pass type gives kHighPass1, any other
    // gives kLowPass1. The sections still get t unchanged.
    type = (t == Filter::kHighPass2 || t == Filter::kHighPass1) ? Filter::kHighPass1 : Filter::kLowPass1;
    first->setType(t);
    second->setType(t);
}

void TwoPoleFilter::processFrame(double* x, int n)
{
    first->processFrame(x, n);
    second->processFrame(x, n);
}
