#include "engine/DryWetFilter.h"

DryWetFilter::DryWetFilter(double sampleRate, int type, double freq, double Q, double gain)
    : Filter(sampleRate, type, freq, Q, gain)
{
}

void DryWetFilter::calcWetStep()
{
    wetStep = (wetDest - wetCur) / static_cast<double>(glideLength);
    wetStep += 1e-30;
    wetStep -= 1e-30;
}

void DryWetFilter::setWet(double w)
{
    wetDest = w < 0.0 ? 0.0 : (w > 1.0 ? 1.0 : w);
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
