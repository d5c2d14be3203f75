#pragma once

#include "engine/Filter.h"

// A Filter whose output is a mix of its input and its filtered signal. The
// mix glides with the positions; the feedback always keeps the unmixed value.
class DryWetFilter : public Filter {
public:
    DryWetFilter(double sampleRate, int type, double freq, double Q, double gain);

    void setWet(double w);
    void calcDestPolesAndZeros();
    void processFrame(double* x, int n);
    void processSample(double& x);

    double wetDest = 0.0;
    double wetCur = 0.0;
    double wetStep = 0.0;

    // The per-sample mix increment that reaches wetDest in one glide.
    void calcWetStep();

private:
    // Keeps the mix in use in a local while the block runs.
    struct MixedOutput {
        DryWetFilter& filter;
        double wet;
        void glide() { wet = filter.wetCur += filter.wetStep; }
        void settle() { wet = filter.wetCur = filter.wetDest; }
        double output(double in, double filtered) const { return (1.0 - wet) * in + wet * filtered; }
    };
};
