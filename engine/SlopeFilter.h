#pragma once

#include <cstdint>
#include <memory>

#include "engine/DryWetFilter.h"
#include "engine/Filter.h"

// The filter of a bell band: a band-pass section followed by a low-pass and
// a high-pass skirt, each mixed in by its own amount, which steepen the two
// flanks of the bell.
class SlopeFilter {
public:
    SlopeFilter(double rate, int type);

    void update();
    void setFreq(double f);
    void setQ(double q);
    void setSlopeL(double s, double factor);
    void setSlopeR(double s, double factor);
    void setSlopeType(bool b);
    void setStatus(double);
    void setCharacter(double c);
    void setSaturation(double s);
    void setSampleRate(double rate);
    void suspend(bool);
    void setType(int t);
    void processFrame(double* x, int n);

    double sampleRate;
    std::unique_ptr<Filter> main;
    std::unique_ptr<DryWetFilter> lowSkirt;
    std::unique_ptr<DryWetFilter> highSkirt;
    int32_t type;
    double slopeL = 0.0;
    double slopeR = 0.0;
    double factorL = 1.0;
    double factorR = 1.0;
    double freq = 120.0;
    double q = 1.0;
    bool slopeType = false;
};
