/*
 * Keeps a DryWetFilter a first-order low-pass, and after each sample-rate change re-applies the
 * last frequency asked for, savedFreq.
 */
#include "engine/UltraHighCutFilter.h"

UltraHighCutFilter::UltraHighCutFilter(double rate, double f)
    : DryWetFilter(rate, kLowPass1, f, 1.0, 0.0), savedFreq(f)
{
}

void UltraHighCutFilter::setSampleRate(double rate)
{
    Filter::setSampleRate(rate);
    Filter::setFreq(savedFreq);
}

void UltraHighCutFilter::setFreq(double f)
{
    Filter::setFreq(f);
    savedFreq = f;
}

void UltraHighCutFilter::setType(int)
{
    Filter::setType(kLowPass1);
}
