#pragma once

#include "engine/DryWetFilter.h"

// A first-order low-pass mixed into the dry signal that remembers the
// frequency it was asked for, so a rate that once forced a clamp does not
// keep the clamped value when the rate rises again.
class UltraHighCutFilter : public DryWetFilter {
public:
    UltraHighCutFilter(double rate, double f);

    void setSampleRate(double rate);
    void setFreq(double f);
    void setType(int);

    double savedFreq;
};
