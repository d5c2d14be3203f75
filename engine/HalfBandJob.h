#pragma once

#include "engine/StereoPair.h"

// One block of a half-band stage's outputs: where they read, where they go.
// The sum of output j starts from 0 and takes the tap pairs in order,
//     sum += (outer[j + k] + inner[j - k]) * taps[k]    for k = 0 .. pairs - 1,
// except that the pair k = 0 reads first[j] in place of outer[j]. The centre
// tap meets centre[j]. Without out2 only channel 1 is written.
struct HalfBandJob {
    const StereoPair* first;
    const StereoPair* outer;
    const StereoPair* inner;
    const StereoPair* centre;
    const double* taps;
    int pairs;
    double centreTap;
    // Scales the outputs of a down-sampling stage.
    double gain;
    int outputs;
    double* out1;
    double* out2;
};
