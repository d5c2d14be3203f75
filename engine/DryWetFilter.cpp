/*
 * Runs Filter's block loop with an output that blends each input with its filtered value, moving
 * the blend alongside the pole and zero glide and setting it to wetDest when the glide ends.
 */
#include "engine/DryWetFilter.h"

#include <algorithm>

DryWetFilter::DryWetFilter(double sampleRate, int type, double freq, double Q, double gain)
    : Filter(sampleRate, type, freq, Q, gain)
{
}

void DryWetFilter::calcWetStep()
{
    // Same linear step as the positions; wet from 0 to 1 at 44100 Hz gives 1 / 6615, about
    // 0.000151 per sample.
    wetStep = roundGlideStep((wetDest - wetCur) / static_cast<double>(glideLength));
}

void DryWetFilter::setWet(double w)
{
    wetDest = std::clamp(w, 0.0, 1.0);
    calcWetStep();
    calcDestPolesAndZeros();
}

void DryWetFilter::calcDestPolesAndZeros()
{
    calcWetStep();
    Filter::calcDestPolesAndZeros();
}

void DryWetFilter::processFrame(double* x, int n)
{
    MixedOutput out{*this, wetCur};
    processBlock(x, n, out);
}

void DryWetFilter::processSample(double& x)
{
    processFrame(&x, 1);
}
