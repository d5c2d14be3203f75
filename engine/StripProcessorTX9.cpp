#include "engine/StripProcessorTX9.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/FrequencyTables.h"
#include "engine/SectionKernel.h"
#include "engine/SwitchValue.h"

namespace {

// The gains follow their targets with a time constant of about 1/22.05 s.
constexpr double kSmoothingPerSecond = 22.05000114440918;
constexpr double kLiftGain = 2.113489039836647; // +6.5 dB
constexpr double kLiftFreq = 28000.0;
constexpr double kLiftQ = 0.6;
constexpr double kHighPassQ = 0.5;
// Step 2 leaves this part of the drive, in dB, in the signal.
constexpr double kDriveKept = 0.031;

// -16 dB to +16 dB in steps of 0.01 dB, 0 dB at v = 0.5.
double gainGridDb(double v)
{
    return std::trunc(3200.0 * v + 0.5) * 0.01 - 16.0;
}

// Adding and taking away 1e-14 rounds the last bits of the gain itself; it is
// part of the smoothing's arithmetic, not a flush of a vanishing value.
double smoothTowards(double current, double target, double smoothing)
{
    current += (target - current) * smoothing;
    current += 1e-14;
    current -= 1e-14;
    return current;
}

// A gain on its way to its target, held in locals while a block runs.
struct GainSmoother {
    double smoothing, target, value;
    double next() { return value = smoothTowards(value, target, smoothing); }
};

} // namespace

StripProcessorTX9::StripProcessorTX9()
    : hpf(44100.0, Filter::kHighPass2, 1000.0, 1.0, 0.0),
      smoothing(kSmoothingPerSecond / sampleRate),
      lift28k(sampleRate, Filter::kBandPass, 1000.0, 1.0, 0.0)
{
    // The strip may run before its first resume: start with a neutral table.
    fillCompTable(1.0 / driveDest);
}

void StripProcessorTX9::fillCompTable(double value)
{
    std::fill(std::begin(compTable), std::end(compTable), value);
}

void StripProcessorTX9::resume(double rate)
{
    sampleRate = rate;
    hpf.setSampleRate(rate);
    hpf.suspend(true);
    lift28k.setSampleRate(rate);
    lift28k.suspend(true);
    smoothing = kSmoothingPerSecond / sampleRate;
    outputCur = outputDest;
    driveCur = driveDest;
    compCur = compDest;
    fillCompTable(1.0 / driveDest);
    if (flipPending) {
        polarity = SignSchedule::toggled(polarity);
        flipPending = 0;
    }
}

void StripProcessorTX9::setDrive(double v)
{
    const double exponent = 0.05 * gainGridDb(v);
    driveDest = std::pow(10.0, exponent);
    compDest = std::pow(10.0, kDriveKept * exponent);
}

void StripProcessorTX9::setOutput(double v)
{
    outputDest = std::pow(10.0, 0.05 * gainGridDb(v));
}

void StripProcessorTX9::setHPF(double v)
{
    const double freq = transformDiscreetPos2FreqK84(highPassFreqTX09Arr, kHighPassFreqCount, v);
    if (freq <= 0.0) {
        hpf.setStatus(0);
        return;
    }
    hpf.setStatus(1);
    hpf.setFreq(freq);
    hpf.setQ(kHighPassQ);
}

void StripProcessorTX9::set28k(double v)
{
    const int state = switchState(v);
    if (state == on28k)
        return;
    on28k = state;
    liftGain = kLiftGain;
    setUpLift();
}

void StripProcessorTX9::setUpLift()
{
    if (lift28k.sampleRate != sampleRate)
        lift28k.setSampleRate(sampleRate);
    lift28k.setFreq(kLiftFreq);
    lift28k.setQ(kLiftQ);
    lift28k.setStatus(1);
    lift28k.setCharacter(0.0);
    lift28k.setSaturation(0.0);
}

void StripProcessorTX9::setPhase(double v)
{
    flipPending = switchState(v) != polarity ? 1 : 0;
}

void StripProcessorTX9::setBps(double v)
{
    active = 1 - switchState(v);
}

void StripProcessorTX9::processFrameStep1(double* x, int n)
{
    if (active == 0 || n <= 0)
        return;
    // A switched-off high-pass passes the block and only forgets its history.
    const bool highPass = hpf.status != 0;
    if (!highPass)
        hpf.processFrame(x, n);
    if (highPass && on28k)
        driveAndFilter<true, true>(x, n);
    else if (highPass)
        driveAndFilter<true, false>(x, n);
    else if (on28k)
        driveAndFilter<false, true>(x, n);
    else
        driveAndFilter<false, false>(x, n);
}

// Drive, high-pass and lift in one pass over the block: each sample runs
// through them in turn, and the independent recursions overlap.
template <bool HighPass, bool Lift>
void StripProcessorTX9::driveAndFilter(double* x, int n)
{
    SectionKernel<Filter> highPass(hpf), lift(lift28k);
    const double added = 1.0 - liftGain;
    const auto filtered = [&](double v) {
        if constexpr (HighPass)
            v = highPass.process(v);
        if constexpr (Lift)
            v = v - added * lift.process(v);
        return v;
    };

    // Locals, so that the stores into the block need not reload the gains.
    GainSmoother drive{smoothing, driveDest, driveCur}, comp{smoothing, compDest, compCur};
    const int tabled = std::min(n, kMaxBlock);
    for (int i = 0; i < tabled; ++i) {
        const double d = drive.next();
        compTable[i] = (1.0 / d) * comp.next();
        x[i] = filtered(x[i] * d);
    }
    // Past the table's length the gains hold still, so that step 2 can still
    // take out exactly the drive that was put in.
    for (int i = tabled; i < n; ++i)
        x[i] = filtered(x[i] * drive.value);
    driveCur = drive.value;
    compCur = comp.value;

    if constexpr (HighPass)
        highPass.store();
    if constexpr (Lift)
        lift.store();
}

void StripProcessorTX9::processFrameStep2(double* x, int n)
{
    if (active == 0)
        return;
    GainSmoother output{smoothing, outputDest, outputCur};
    for (int i = 0; i < n; ++i)
        x[i] = takeOutDrive(x[i], i) * output.next();
    outputCur = output.value;
}

void StripProcessorTX9::processFrameStep2(StripProcessorTX9& a, double* xa, StripProcessorTX9& b, double* xb, int n)
{
    if (a.active == 0 || b.active == 0) {
        a.processFrameStep2(xa, n);
        b.processFrameStep2(xb, n);
        return;
    }
    // The two output-gain recursions overlap instead of running one after
    // the other.
    GainSmoother outputA{a.smoothing, a.outputDest, a.outputCur};
    GainSmoother outputB{b.smoothing, b.outputDest, b.outputCur};
    for (int i = 0; i < n; ++i) {
        xa[i] = a.takeOutDrive(xa[i], i) * outputA.next();
        xb[i] = b.takeOutDrive(xb[i], i) * outputB.next();
    }
    a.outputCur = outputA.value;
    b.outputCur = outputB.value;
}
