/*
 * Tests a per-channel strip processor that turns normalised 0..1 control values into targets
 * (drive and output on a 0.01 dB grid with a matching compensation gain, high-pass positions, a 28
 * kHz lift switch, a polarity request, a bypass). resume sets the filters' rate, jumps the
 * smoothed gains to their targets and applies a pending polarity flip. Each block runs step 1
 * (drive, high-pass, lift) and then step 2, which removes the drive and applies compensation times
 * output. The tests also check that the two-channel lock-step versions match each channel run
 * alone, and that the linked step 0 places a polarity flip at the quietest sample.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "TestSignal.h"
#include "engine/StripProcessorTX9.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Converts decibels to a linear amplitude factor, e.g. dB(6.5) = 10^0.325 ≈ 2.1135, the lift gain
// checked below.
double dB(double gain)
{
    return std::pow(10.0, gain / 20.0);
}

// Runs both steps over a block with nothing in between, as a section whose
// equaliser strips are transparent.
std::vector<double> throughBothSteps(StripProcessorTX9& strip, std::vector<double> x)
{
    // The last chunk holds only what is left of the block. Each chunk gets step 1 and then step 2
    // before the next one starts, which is the order the processor expects.
    for (size_t start = 0; start < x.size(); start += StripProcessorTX9::kMaxBlock) {
        const int n = static_cast<int>(std::min<size_t>(StripProcessorTX9::kMaxBlock, x.size() - start));
        strip.processFrameStep1(x.data() + start, n);
        strip.processFrameStep2(x.data() + start, n);
    }
    return x;
}

// The cases put gain in dB at 32·(v − 0.5): v = 1 gives +16 dB, v = 0.75 gives +8 dB. The
// compensation is 0.031 times that dB value, so +16 dB pairs with 0.496 dB, which is 10^0.0248.
TEST(StripProcessorTX9, DriveAndOutputFollowTheirGrid)
{
    const struct {
        double v;
        double gain;
        double comp;
    } cases[] = {
        {0.5, 1.0, 1.0},
        {1.0, std::pow(10.0, 0.8), std::pow(10.0, 0.0248)},
        {0.0, std::pow(10.0, -0.8), std::pow(10.0, -0.0248)},
        // 0.01 dB steps, rounded to the nearest.
        {0.50015, 1.0, 1.0},
        {0.50016, dB(0.01), dB(0.031 * 0.01)},
        {0.75, dB(8.0), dB(0.031 * 8.0)},
        // No clamp: values outside 0..1 reach beyond 16 dB.
        {1.25, dB(24.0), dB(0.031 * 24.0)},
    };
    // The rounding point lies at 0.005 dB, i.e. v = 0.50015625. So 0.50015 (0.0048 dB) rounds to 0
    // dB, while 0.50016 (0.00512 dB) rounds to 0.01 dB.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        StripProcessorTX9 strip;
        strip.setDrive(c.v);
        strip.setOutput(c.v);
        // The tolerance is relative, a few ulps of the expected gain.
        EXPECT_NEAR(c.gain, strip.driveDest, 1e-15 * c.gain);
        EXPECT_NEAR(c.comp, strip.compDest, 1e-15 * c.comp);
        EXPECT_NEAR(c.gain, strip.outputDest, 1e-15 * c.gain);
        // Setters move targets only.
        EXPECT_EQ(1.0, strip.driveCur);
        EXPECT_EQ(1.0, strip.outputCur);
    }
}

TEST(StripProcessorTX9, HighPassPositions)
{
    const struct {
        double v;
        int status;
        double freq;
    } cases[] = {
        {0.5, 1, 140.0},
        {1.0, 1, 800.0},
        {1.0 / 11.0, 1, 20.0},
        {0.0, 0, 20.0}, // off keeps the last frequency
        {0.04, 0, 20.0},
    };
    // One strip serves every case, so a position that switches the filter off can be checked
    // against the frequency the previous case left behind.
    StripProcessorTX9 strip;
    EXPECT_EQ(0, strip.hpf.status);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        strip.setHPF(c.v);
        EXPECT_EQ(c.status, strip.hpf.status);
        EXPECT_EQ(c.freq, strip.hpf.freq);
        // Q is checked only for positions that switch the filter on.
        if (c.status) {
            EXPECT_EQ(0.5, strip.hpf.q);
        }
    }
}

TEST(StripProcessorTX9, LiftSwitchSetsUpTheBandPassOnlyOnAChange)
{
    StripProcessorTX9 strip;
    // resume comes first, so the band-pass is set up at 176.4 kHz, where 28 kHz lies below half
    // the rate.
    strip.resume(176400.0);
    strip.set28k(1.0);
    EXPECT_EQ(1, strip.on28k);
    // Exact equality pins the stored value, not just its closeness to 6.5 dB.
    EXPECT_EQ(2.113489039836647, strip.liftGain);
    EXPECT_DOUBLE_EQ(dB(6.5), strip.liftGain);
    EXPECT_EQ(28000.0, strip.lift28k.freq);
    EXPECT_EQ(0.6, strip.lift28k.q);
    EXPECT_EQ(1, strip.lift28k.status);

    // The second call does nothing, so a disturbed filter stays disturbed.
    strip.lift28k.setQ(3.0);
    strip.set28k(0.7);
    EXPECT_EQ(3.0, strip.lift28k.q);

    // Switching off resets Q to 0.6, so the filter is configured again on this change. The rate
    // from resume is kept.
    strip.set28k(0.2);
    EXPECT_EQ(0, strip.on28k);
    EXPECT_EQ(0.6, strip.lift28k.q);
    EXPECT_EQ(176400.0, strip.lift28k.sampleRate);
}

// The band-pass has 0 dB at its centre, so the lift adds 6.5 dB there; at a
// low rate the centre is held just below half the rate.
TEST(StripProcessorTX9, LiftRaisesItsCentreBySixAndAHalfDecibels)
{
    const struct {
        double rate;
        double centre;
    } cases[] = {
        {176400.0, 28000.0},
        {192000.0, 28000.0},
        {44100.0, 0.499 * 44100.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        StripProcessorTX9 strip;
        strip.resume(c.rate);
        strip.set28k(1.0);
        EXPECT_EQ(c.centre, strip.lift28k.freq);
        // The tone lasts a tenth of a second. The peak is taken over its last tenth, after the
        // band-pass has settled.
        const int n = static_cast<int>(c.rate / 10);
        std::vector<double> x(n);
        for (int i = 0; i < n; ++i)
            x[i] = std::sin(2.0 * kPi * c.centre / c.rate * i);
        x = throughBothSteps(strip, x);
        double peak = 0.0;
        for (int i = n - n / 10; i < n; ++i)
            peak = std::max(peak, std::fabs(x[i]));
        EXPECT_NEAR(dB(6.5), peak, 0.01 * dB(6.5));
    }
}

TEST(StripProcessorTX9, PhaseRequestsAFlipOnlyAgainstThePolarityInForce)
{
    const struct {
        int polarity;
        double v;
        int pending;
    } cases[] = {
        {0, 1.0, 1}, {0, 0.0, 0}, {1, 0.0, 1}, {1, 1.0, 0}, {0, 0.49, 0}, {0, 0.5, 1},
    };
    for (const auto& c : cases) {
        StripProcessorTX9 strip;
        strip.polarity = c.polarity;
        // A flip is pending when the request (v ≥ 0.5 counts as inverted) differs from the
        // polarity in force. 0.49 counts as normal and 0.5 as inverted.
        strip.setPhase(c.v);
        EXPECT_EQ(c.pending, strip.flipPending) << c.polarity << " " << c.v;
    }
    // A request for the polarity already in force withdraws a pending one.
    StripProcessorTX9 strip;
    strip.setPhase(1.0);
    strip.setPhase(0.0);
    EXPECT_EQ(0, strip.flipPending);
    // setPhase only records the request. The polarity itself is left unchanged.
    EXPECT_EQ(0, strip.polarity);
}

TEST(StripProcessorTX9, SettledSectionScalesByCompensationTimesOutput)
{
    const double settings[][2] = {{1.0, 0.5}, {0.0, 0.5}, {0.8, 0.3}, {0.5, 1.0}, {0.2, 0.9}};
    for (const auto& s : settings) {
        SCOPED_TRACE(s[0]);
        StripProcessorTX9 strip;
        strip.setDrive(s[0]);
        strip.setOutput(s[1]);
        // resume comes after the setters, so the current gains already equal their targets and
        // nothing glides. The drive then cancels out, and only compensation times output remains.
        strip.resume(176400.0);
        const double net = strip.compDest * strip.outputDest;
        std::vector<double> in(64);
        for (int i = 0; i < 64; ++i)
            in[i] = std::sin(0.1 * i);
        const std::vector<double> out = throughBothSteps(strip, in);
        for (int i = 0; i < 64; ++i)
            EXPECT_NEAR(in[i] * net, out[i], 1e-15 * std::fabs(in[i] * net)) << i;
    }
}

// Drive, compensation and output follow a one-pole smoother with a time
// constant of 1/22.05 s at any internal rate.
TEST(StripProcessorTX9, GainsSettleWithAFortyFiveMillisecondTimeConstant)
{
    for (double rate : {176400.0, 192000.0, 96000.0}) {
        SCOPED_TRACE(rate);
        StripProcessorTX9 strip;
        strip.resume(rate);
        // This is the smoothing coefficient per sample. The time constant is therefore rate/22.05…
        // samples, e.g. exactly 8000 samples at 176.4 kHz.
        EXPECT_EQ(22.05000114440918 / rate, strip.smoothing);
        strip.setOutput(1.0);
        const int tau = static_cast<int>(std::lround(rate / 22.05000114440918));
        // The drive is left as constructed and only the output target moves to +16 dB. The last
        // sample of a run of ones shows how far the output gain has come.
        std::vector<double> x(tau, 1.0);
        x = throughBothSteps(strip, x);
        const double left = (strip.outputDest - x.back()) / (strip.outputDest - 1.0);
        // After one time constant a one-pole smoother has e^-1 of the step left. The tolerance
        // allows for the discrete steps.
        EXPECT_NEAR(std::exp(-1.0), left, 0.002);
    }
}

// Step 2 takes out exactly the drive step 1 put in, sample by sample, also
// while the drive moves: the section's gain never strays beyond its
// compensation, not even on a block longer than the table.
TEST(StripProcessorTX9, MovingDriveIsTakenOutSampleBySample)
{
    for (int n : {64, 200}) {
        SCOPED_TRACE(n);
        StripProcessorTX9 strip;
        // resume comes before setDrive, so the drive starts at 1.0 and glides toward +16 dB during
        // the block.
        strip.resume(44100.0);
        strip.setDrive(1.0);
        std::vector<double> x(n, 0.5);
        strip.processFrameStep1(x.data(), n);
        EXPECT_GT(x[n - 1], 0.5 * 1.1); // the drive has been applied
        strip.processFrameStep2(x.data(), n);
        double previous = 0.5;
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(x[i], previous - 1e-15) << i;
            // Output never exceeds the settled compensation, so any drive step 1 applied and step
            // 2 failed to remove would show here. It rises monotonically because compensation
            // glides upward.
            EXPECT_LE(x[i], 0.5 * strip.compDest) << i;
            previous = x[i];
        }
        EXPECT_GT(x[n - 1], 0.5);
    }
}

TEST(StripProcessorTX9, RunsNeutrallyBeforeItsFirstResume)
{
    StripProcessorTX9 strip;
    // Before any resume the coefficient is that of a 44.1 kHz rate, and the table is all ones.
    EXPECT_EQ(22.05000114440918 / 44100.0, strip.smoothing);
    for (double entry : strip.compTable)
        EXPECT_EQ(1.0, entry);
    // With only step 2 run, the table is what scales the block.
    std::vector<double> x(64, 0.25);
    strip.processFrameStep2(x.data(), 64);
    for (double v : x)
        EXPECT_EQ(0.25, v);
    strip.setOutput(0.0);
    strip.setDrive(1.0);
    x = throughBothSteps(strip, std::vector<double>(64, 0.25));
    for (double v : x) {
        // Output glides down to −16 dB and drive up to +16 dB, both starting from 1. Each sample
        // therefore lies strictly between 0.25 and its fully settled value.
        EXPECT_LT(v, 0.25);
        EXPECT_GT(v, 0.25 * strip.outputDest);
    }
}

TEST(StripProcessorTX9, ResumeJumpsToTargetsAndAppliesAPendingFlip)
{
    StripProcessorTX9 strip;
    strip.setDrive(0.9);
    strip.setOutput(0.2);
    strip.setHPF(0.5);
    strip.setPhase(1.0);
    strip.resume(192000.0);
    EXPECT_EQ(strip.driveDest, strip.driveCur);
    EXPECT_EQ(strip.compDest, strip.compCur);
    EXPECT_EQ(strip.outputDest, strip.outputCur);
    // resume fills the whole table with the reciprocal of the drive it has jumped to.
    for (double entry : strip.compTable)
        EXPECT_EQ(1.0 / strip.driveDest, entry);
    EXPECT_EQ(1, strip.polarity);
    EXPECT_EQ(0, strip.flipPending);
    EXPECT_EQ(192000.0, strip.hpf.sampleRate);
    EXPECT_EQ(192000.0, strip.lift28k.sampleRate);
    // The high-pass frequency set before resume survives the rate change.
    EXPECT_EQ(140.0, strip.hpf.freq);

    // Without a request the polarity stays.
    strip.resume(96000.0);
    EXPECT_EQ(1, strip.polarity);
}

TEST(StripProcessorTX9, ResumeKeepsTheHighPassHistory)
{
    StripProcessorTX9 strip;
    strip.resume(176400.0);
    strip.setHPF(1.0);
    std::vector<double> x(64, 1.0);
    strip.processFrameStep1(x.data(), 64);
    // The high-pass state after a block of ones is recorded, to see whether a second resume clears
    // it.
    const double x1 = strip.hpf.x1, y1 = strip.hpf.y1;
    strip.resume(176400.0);
    EXPECT_EQ(x1, strip.hpf.x1);
    EXPECT_EQ(y1, strip.hpf.y1);
}

// Step 1 drives the samples, then runs them through the high-pass, then adds
// what the band-pass lets through of the result.
TEST(StripProcessorTX9, StepOneIsDriveThenHighPassThenLift)
{
    const double rate = 176400.0;
    StripProcessorTX9 strip;
    // resume follows setDrive, so the drive is constant and the reference can simply multiply by
    // driveDest.
    strip.setDrive(0.8);
    strip.resume(rate);
    strip.setHPF(1.0);
    strip.set28k(1.0);

    // This rebuilds the reference high-pass to match setHPF(1.0): 800 Hz and Q 0.5 at the same
    // rate.
    Filter highPass(rate, Filter::kHighPass2, 1000.0, 1.0, 0.0);
    highPass.setStatus(1);
    highPass.setFreq(800.0);
    highPass.setQ(0.5);
    Filter bandPass(rate, Filter::kBandPass, 28000.0, 0.6, 0.0);
    bandPass.setStatus(1);

    // Three blocks in a row check that both filters carry their state from one block to the next.
    for (int block = 0; block < 3; ++block) {
        std::vector<double> x(64), expected(64);
        for (int i = 0; i < 64; ++i)
            x[i] = std::sin(0.3 * (64 * block + i)) * 0.5;
        for (int i = 0; i < 64; ++i)
            expected[i] = x[i] * strip.driveDest;
        highPass.processFrame(expected.data(), 64);
        for (double& v : expected) {
            double b = v;
            bandPass.processSample(b);
            // This equals v + (liftGain − 1)·b, i.e. the band-pass output scaled by about 1.1135
            // and added. EXPECT_EQ below needs bit-identical arithmetic, so the operation order
            // matters.
            v = v - (1.0 - strip.liftGain) * b;
        }
        strip.processFrameStep1(x.data(), 64);
        EXPECT_EQ(expected, x) << block;
    }
}

// The states a channel's preamplifier can be in, some of which keep the pair
// of channels off the lock-step path.
enum PreampState { kPlain, kHighPass, kLift, kHighPassAndLift, kGlidingHighPass, kBypassed, kPreampStateCount };

// resume runs with drive and output swapped, so afterwards both gains glide from one setting to
// the other during the blocks. The switch then applies the filter, lift or bypass settings for the
// chosen state.
void enterState(StripProcessorTX9& s, PreampState state, double drive)
{
    s.setDrive(drive);
    s.setOutput(1.0 - drive);
    s.resume(176400.0);
    // The gains move while the blocks run.
    s.setDrive(1.0 - drive);
    s.setOutput(drive);
    switch (state) {
    case kHighPass: s.setHPF(0.5); break;
    case kLift: s.set28k(1.0); break;
    case kHighPassAndLift:
        s.setHPF(1.0);
        s.set28k(1.0);
        break;
    case kGlidingHighPass:
        s.setHPF(0.5);
        // suspend(false) is called between the two positions, and 0.9 is set only afterwards.
        s.hpf.suspend(false);
        s.setHPF(0.9);
        break;
    // setBps(1.0) switches the strip off (active becomes 0, as tested at the end).
    case kBypassed: s.setBps(1.0); break;
    default: break;
    }
}

// Both channels' strips in lock-step compute exactly what each computes on
// its own, whatever the two channels' states, in blocks of any length; a
// high-pass switched off for a while forgets its history in both.
TEST(StripProcessorTX9, TwoChannelsInLockStepMatchEachOnItsOwn)
{
    // The sizes include a single sample, an odd size, one longer than 64 and an empty block. They
    // cycle every eight blocks until the 400 samples are used up.
    const int blockSizes[] = {64, 1, 17, 150, 0, 33, 5, 64};
    const std::vector<double> inA = testSignal(400, 31), inB = testSignal(400, 32);
    for (int a = 0; a < kPreampStateCount; ++a)
        for (int b = 0; b < kPreampStateCount; ++b) {
            SCOPED_TRACE(testing::Message() << "states " << a << " and " << b);
            StripProcessorTX9 pairA, pairB, aloneA, aloneB;
            enterState(pairA, PreampState(a), 0.9);
            enterState(aloneA, PreampState(a), 0.9);
            enterState(pairB, PreampState(b), 0.2);
            enterState(aloneB, PreampState(b), 0.2);
            std::vector<double> xa = inA, xb = inB, ya = inA, yb = inB;
            int at = 0;
            for (int block = 0; at < static_cast<int>(inA.size()); ++block) {
                // Block 2 switches every high-pass off, and block 5 switches it back on at 0.7.
                // The history cleared in between must match in both paths.
                if (block == 2 || block == 5) {
                    const double position = block == 2 ? 0.0 : 0.7;
                    for (StripProcessorTX9* s : {&pairA, &pairB, &aloneA, &aloneB})
                        s->setHPF(position);
                }
                const int n = std::min(blockSizes[block % 8], static_cast<int>(inA.size()) - at);
                StripProcessorTX9::processFrameStep1(pairA, xa.data() + at, pairB, xb.data() + at, n);
                StripProcessorTX9::processFrameStep2(pairA, xa.data() + at, pairB, xb.data() + at, n);
                aloneA.processFrameStep1(ya.data() + at, n);
                aloneB.processFrameStep1(yb.data() + at, n);
                aloneA.processFrameStep2(ya.data() + at, n);
                aloneB.processFrameStep2(yb.data() + at, n);
                at += n;
            }
            // ASSERT stops this pair of states at the first mismatch. The comparison is exact, not
            // within a tolerance.
            ASSERT_EQ(ya, xa);
            ASSERT_EQ(yb, xb);
            // Beyond the samples, the smoothed gains and the filter histories must also agree, so
            // later blocks would not diverge.
            for (const auto& [pair, alone] : {std::pair{&pairA, &aloneA}, std::pair{&pairB, &aloneB}}) {
                EXPECT_EQ(alone->driveCur, pair->driveCur);
                EXPECT_EQ(alone->compCur, pair->compCur);
                EXPECT_EQ(alone->outputCur, pair->outputCur);
                EXPECT_EQ(alone->hpf.y1, pair->hpf.y1);
                EXPECT_EQ(alone->lift28k.y1, pair->lift28k.y1);
            }
        }
}

template <typename T>
struct LinkedCase {
    std::vector<T> ch1, ch2;
    int polarity1, polarity2;
    std::vector<T> expected1, expected2;
};

template <typename T>
void runLinkedCases()
{
    // The flip lands at the index where both channels together are quietest. From there on, a
    // channel whose polarity was 0 is negated, while an inverted channel is negated before that
    // index and left alone after it. In the first case that index is 1, where the magnitudes are
    // 0.1 and 0.0.
    const LinkedCase<T> cases[] = {
        {{0.5, 0.1, 0.3}, {0.5, 0.0, 0.05}, 0, 0, {0.5, -0.1, -0.3}, {0.5, -0.0, -0.05}},
        // Equal minima: the first one wins.
        {{0.2, 0.1, 0.1}, {0.2, 0.1, 0.1}, 0, 0, {0.2, -0.1, -0.1}, {0.2, -0.1, -0.1}},
        // Inverted channels come back to normal from the flip on.
        {{0.5, 0.1, 0.3}, {0.5, 0.0, 0.05}, 1, 0, {-0.5, 0.1, 0.3}, {0.5, -0.0, -0.05}},
        // Magnitudes count, not signed values.
        {{-0.9, 0.4, -0.01}, {0.1, -0.2, 0.02}, 0, 1, {-0.9, 0.4, 0.01}, {-0.1, 0.2, 0.02}},
        {{0.7}, {0.3}, 0, 0, {-0.7}, {-0.3}},
    };
    // Every case expects both polarities toggled and no flip left pending.
    for (const auto& c : cases) {
        StripProcessorTX9 strip;
        std::vector<T> ch1 = c.ch1, ch2 = c.ch2;
        int p1 = c.polarity1, p2 = c.polarity2;
        strip.processFrameStep0_Lnk(ch1.data(), ch2.data(), p1, p2, static_cast<int>(ch1.size()));
        EXPECT_EQ(c.expected1, ch1);
        EXPECT_EQ(c.expected2, ch2);
        EXPECT_EQ(1 - c.polarity1, p1);
        EXPECT_EQ(1 - c.polarity2, p2);
        EXPECT_EQ(0, strip.flipPending);
    }
}

TEST(StripProcessorTX9, LinkedFlipLandsOnTheQuietestPairInBothPrecisions)
{
    runLinkedCases<double>();
    runLinkedCases<float>();

    // An empty block still toggles both polarities.
    StripProcessorTX9 strip;
    int p1 = 0, p2 = 1;
    // With a length of zero no sample is touched, so null pointers are passed.
    strip.processFrameStep0_Lnk<double>(nullptr, nullptr, p1, p2, 0);
    EXPECT_EQ(1, p1);
    EXPECT_EQ(0, p2);
}

TEST(StripProcessorTX9, SwitchedOffStripLeavesBlocksAndPolaritiesAlone)
{
    StripProcessorTX9 strip;
    strip.setDrive(1.0);
    strip.setHPF(1.0);
    strip.set28k(1.0);
    strip.resume(176400.0);
    // Bypass is set after resume, with drive, high-pass and lift all engaged, to show that none of
    // them act.
    strip.setBps(1.0);
    EXPECT_EQ(0, strip.active);
    std::vector<double> a = {0.5, 0.1, 0.3}, b = {0.5, 0.0, 0.05};
    const std::vector<double> a0 = a, b0 = b;
    int p1 = 0, p2 = 0;
    strip.processFrameStep0_Lnk(a.data(), b.data(), p1, p2, 3);
    strip.processFrameStep1(a.data(), 3);
    strip.processFrameStep2(a.data(), 3);
    EXPECT_EQ(a0, a);
    EXPECT_EQ(b0, b);
    // A switched-off strip does not toggle the polarities either.
    EXPECT_EQ(0, p1);
    EXPECT_EQ(0, p2);
}

} // namespace
