#pragma once

#include <cstdint>
#include <memory>

#include "engine/DryWetFilter.h"
#include "engine/Filter.h"

// The filter of a shelving band: a first-order section followed by a second
// one mixed in by the slope, so the shelf can steepen from first towards
// second order.
class TwoPoleFilter {
public:
    TwoPoleFilter(double rate, int type);

    void update();
    void setFreq(double f);
    void setSlope(double s, double factor);
    void setStatus(double);
    void setCharacter(double c);
    void setSaturation(double s);
    void setSampleRate(double rate);
    void suspend(bool);
    void setType(int t);
    void processFrame(double* x, int n);

    double sampleRate;
    std::unique_ptr<Filter> first;
    std::unique_ptr<DryWetFilter> second;
    int32_t type;
    double slope = 0.0;
    double freq = 120.0;
    double slopeFactor = 1.0;
};
