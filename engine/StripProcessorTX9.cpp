#include "engine/StripProcessorTX9.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/FrequencyTables.h"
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
    if (active == 0)
        return;
    // Past the table's length the gains hold still, so that step 2 can still
    // take out exactly the drive that was put in.
    const int tabled = std::min(n, kMaxBlock);
    // Locals, so that the stores into the block need not reload the gains.
    const double s = smoothing, driveTarget = driveDest, compTarget = compDest;
    double drive = driveCur, comp = compCur;
    for (int i = 0; i < tabled; ++i) {
        drive = smoothTowards(drive, driveTarget, s);
        x[i] *= drive;
        comp = smoothTowards(comp, compTarget, s);
        compTable[i] = (1.0 / drive) * comp;
    }
    driveCur = drive;
    compCur = comp;
    for (int i = tabled; i < n; ++i)
        x[i] *= drive;

    hpf.processFrame(x, n);

    if (on28k) {
        // The lift filters a copy of the signal and adds what it lets through.
        const double added = 1.0 - liftGain;
        for (int start = 0; start < n; start += kMaxBlock) {
            const int count = std::min(kMaxBlock, n - start);
            double band[kMaxBlock];
            std::copy(x + start, x + start + count, band);
            lift28k.processFrame(band, count);
            for (int i = 0; i < count; ++i)
                x[start + i] = x[start + i] - added * band[i];
        }
    }
}

void StripProcessorTX9::processFrameStep2(double* x, int n)
{
    if (active == 0)
        return;
    const double s = smoothing, target = outputDest;
    double output = outputCur;
    for (int i = 0; i < n; ++i) {
        x[i] *= compTable[std::min(i, kMaxBlock - 1)];
        output = smoothTowards(output, target, s);
        x[i] *= output;
    }
    outputCur = output;
}
