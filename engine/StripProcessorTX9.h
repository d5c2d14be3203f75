#pragma once

#include <cstdint>

#include "engine/Filter.h"
#include "engine/SignSchedule.h"

// One channel of the preamplifier section. Step 1 drives the signal into the
// equaliser strips through a high-pass and an optional 28 kHz lift; step 2
// takes the drive back out sample by sample, leaving 3.1 % of it in dB, and
// applies the output gain. The strip also holds the channel's polarity, which
// the block processor applies.
class StripProcessorTX9 {
public:
    // The longest block the per-sample compensation table holds.
    static constexpr int kMaxBlock = 64;

    StripProcessorTX9();
    StripProcessorTX9(const StripProcessorTX9&) = delete;
    StripProcessorTX9& operator=(const StripProcessorTX9&) = delete;

    void resume(double rate);

    void setDrive(double v);
    void setOutput(double v);
    void setHPF(double v);
    void set28k(double v);
    void setPhase(double v);
    void setBps(double v);

    void processFrameStep1(double* x, int n);
    void processFrameStep2(double* x, int n);
    // Both channels' strips in lock-step, each lane as the strip on its own.
    static void processFrameStep1(StripProcessorTX9& a, double* xa, StripProcessorTX9& b, double* xb, int n);
    static void processFrameStep2(StripProcessorTX9& a, double* xa, StripProcessorTX9& b, double* xb, int n);

    // Flips both channels at their common quietest sample. Called on the
    // channel-1 strip with both strips' polarities; the requests stay pending.
    template <typename T>
    void processFrameStep0_Lnk(T* ch1, T* ch2, int& polarity1, int& polarity2, int n);

    // The same flip as signs for the caller to apply, leaving the blocks as
    // they are; false, with no change, when the strip is switched off.
    template <typename T>
    bool planLinkedFlip(const T* ch1, const T* ch2, int& polarity1, int& polarity2, int n,
                        SignSchedule& signs1, SignSchedule& signs2) const;

    double sampleRate = 44100.0;
    Filter hpf;
    double outputDest = 1.0, outputCur = 1.0;
    double driveDest = 1.0, driveCur = 1.0;
    double compDest = 1.0, compCur = 1.0;
    // compCur / driveCur of each sample of the current block.
    double compTable[kMaxBlock];
    double smoothing;
    Filter lift28k;
    int32_t on28k = 0;
    double liftGain = 2.113489039836647;
    int32_t active = 1;
    int32_t polarity = 0;
    int32_t flipPending = 0;

private:
    void fillCompTable(double value);
    void setUpLift();
    void runSwitchedOffHighPass(double* x, int n);
    static bool stepOneRunsInLockStep(const StripProcessorTX9& a, const StripProcessorTX9& b);
};

template <typename T>
bool StripProcessorTX9::planLinkedFlip(const T* ch1, const T* ch2, int& polarity1, int& polarity2, int n,
                                       SignSchedule& signs1, SignSchedule& signs2) const
{
    if (active == 0)
        return false;
    const int e = quietestSamplePair(ch1, ch2, n);
    signs1 = SignSchedule::flip(polarity1, e);
    signs2 = SignSchedule::flip(polarity2, e);
    polarity1 = SignSchedule::toggled(polarity1);
    polarity2 = SignSchedule::toggled(polarity2);
    return true;
}

template <typename T>
void StripProcessorTX9::processFrameStep0_Lnk(T* ch1, T* ch2, int& polarity1, int& polarity2, int n)
{
    SignSchedule signs1, signs2;
    if (!planLinkedFlip(ch1, ch2, polarity1, polarity2, n, signs1, signs2))
        return;
    signs1.apply(ch1, n);
    signs2.apply(ch2, n);
}
