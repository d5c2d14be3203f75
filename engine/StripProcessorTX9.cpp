#include "engine/StripProcessorTX9.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/ChannelLanes.h"
#include "engine/FrequencyTables.h"
#include "engine/SectionKernelPair.h"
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
template <typename V>
V smoothTowards(V current, V target, V smoothing)
{
    current += (target - current) * smoothing;
    current += 1e-14;
    current -= 1e-14;
    return current;
}

// A gain on its way to its target, held in locals while a block runs: one
// strip's, or both strips' side by side.
template <typename V>
struct GainSmoother {
    V smoothing, target, value;
    V next() { return value = smoothTowards(value, target, smoothing); }
};

// Drive, high-pass and lift in one pass over the block: each sample runs
// through them in turn, and the independent recursions overlap. Lanes holds
// one strip's block and table, or both strips' side by side.
template <bool HighPass, bool Lift, class Lanes, class... Strips>
void driveAndFilter(Lanes x, Lanes compTable, int n, Strips&... s)
{
    using Value = typename Lanes::Value;
    using Kernel = typename Lanes::template Kernel<Filter>;
    Kernel highPass(s.hpf...), lift(s.lift28k...);
    const Value added = 1.0 - Lanes::gather(s.liftGain...);
    const auto filtered = [&](Value v) {
        if constexpr (HighPass)
            v = highPass.process(v);
        if constexpr (Lift)
            v = v - added * lift.process(v);
        return v;
    };

    const Value smoothing = Lanes::gather(s.smoothing...);
    GainSmoother<Value> drive{smoothing, Lanes::gather(s.driveDest...), Lanes::gather(s.driveCur...)};
    GainSmoother<Value> comp{smoothing, Lanes::gather(s.compDest...), Lanes::gather(s.compCur...)};
    const int tabled = std::min(n, StripProcessorTX9::kMaxBlock);
    for (int i = 0; i < tabled; ++i) {
        const Value d = drive.next();
        compTable.store(i, (1.0 / d) * comp.next());
        x.store(i, filtered(x.load(i) * d));
    }
    // Past the table's length the gains hold still, so that step 2 can still
    // take out exactly the drive that was put in.
    for (int i = tabled; i < n; ++i)
        x.store(i, filtered(x.load(i) * drive.value));
    Lanes::scatter(drive.value, s.driveCur...);
    Lanes::scatter(comp.value, s.compCur...);

    if constexpr (HighPass)
        highPass.store();
    if constexpr (Lift)
        lift.store();
}

template <class Lanes, class... Strips>
void driveAndFilter(bool highPass, bool lift, Lanes x, Lanes compTable, int n, Strips&... s)
{
    if (highPass && lift)
        driveAndFilter<true, true>(x, compTable, n, s...);
    else if (highPass)
        driveAndFilter<true, false>(x, compTable, n, s...);
    else if (lift)
        driveAndFilter<false, true>(x, compTable, n, s...);
    else
        driveAndFilter<false, false>(x, compTable, n, s...);
}

// Divides out, sample by sample, the drive step 1 put in, and applies the
// output gain.
template <class Lanes, class... Strips>
void takeOutDriveAndApplyOutput(Lanes x, Lanes compTable, int n, Strips&... s)
{
    using Value = typename Lanes::Value;
    GainSmoother<Value> output{Lanes::gather(s.smoothing...), Lanes::gather(s.outputDest...),
                               Lanes::gather(s.outputCur...)};
    for (int i = 0; i < n; ++i)
        x.store(i, x.load(i) * compTable.load(std::min(i, StripProcessorTX9::kMaxBlock - 1)) * output.next());
    Lanes::scatter(output.value, s.outputCur...);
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
    if (active == 0 || n <= 0)
        return;
    runSwitchedOffHighPass(x, n);
    driveAndFilter(hpf.status != 0, on28k != 0, OneChannel{x}, OneChannel{compTable}, n, *this);
}

// A switched-off high-pass passes the block and only forgets its history.
void StripProcessorTX9::runSwitchedOffHighPass(double* x, int n)
{
    if (hpf.status == 0)
        hpf.processFrame(x, n);
}

// Lock-step needs both strips on, their filters switched alike and settled.
bool StripProcessorTX9::stepOneRunsInLockStep(const StripProcessorTX9& a, const StripProcessorTX9& b)
{
    const bool highPass = a.hpf.status != 0, lift = a.on28k != 0;
    return a.active != 0 && b.active != 0 && highPass == (b.hpf.status != 0) && lift == (b.on28k != 0) &&
           (!highPass || SectionKernelPair<Filter>::canPair(a.hpf, b.hpf)) &&
           (!lift || SectionKernelPair<Filter>::canPair(a.lift28k, b.lift28k));
}

void StripProcessorTX9::processFrameStep1(StripProcessorTX9& a, double* xa, StripProcessorTX9& b, double* xb, int n)
{
    if (n <= 0 || !stepOneRunsInLockStep(a, b)) {
        a.processFrameStep1(xa, n);
        b.processFrameStep1(xb, n);
        return;
    }
    a.runSwitchedOffHighPass(xa, n);
    b.runSwitchedOffHighPass(xb, n);
    driveAndFilter(a.hpf.status != 0, a.on28k != 0, TwoChannels{xa, xb}, TwoChannels{a.compTable, b.compTable}, n, a,
                   b);
}

void StripProcessorTX9::processFrameStep2(double* x, int n)
{
    if (active == 0)
        return;
    takeOutDriveAndApplyOutput(OneChannel{x}, OneChannel{compTable}, n, *this);
}

void StripProcessorTX9::processFrameStep2(StripProcessorTX9& a, double* xa, StripProcessorTX9& b, double* xb, int n)
{
    if (a.active == 0 || b.active == 0) {
        a.processFrameStep2(xa, n);
        b.processFrameStep2(xb, n);
        return;
    }
    takeOutDriveAndApplyOutput(TwoChannels{xa, xb}, TwoChannels{a.compTable, b.compTable}, n, a, b);
}
