#pragma once

#include <memory>

#include "engine/UltraHighCutFilter.h"

// The transformer's gentle high cut: two first-order low-passes in series,
// each mixed into the dry signal by half the bend value.
class TransHighCut {
public:
    explicit TransHighCut(double rate);

    void setSampleRate(double rate);
    void setBend(float b);
    void suspend(bool flag);
    void processFrame(double* x, int n);

    double sampleRate;
    double bend = 1.0;
    std::unique_ptr<UltraHighCutFilter> stage1;
    std::unique_ptr<UltraHighCutFilter> stage2;
};
