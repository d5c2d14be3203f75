/*
 * Checks how StripProcessorK84 turns its parameters into signal: the gain grid, the switches, the
 * transformer and limiter curves, the gain ramps and resume. Its main yardstick is
 * referenceProcess, which runs a strip's chain sample by sample on that strip's own filters, in
 * the order transformer, DC blocker, high cut, band network with ramping gains, amplifier,
 * transformer. processFrame on one strip and processFramePair on two strips in lock-step must
 * match it exactly, through every band configuration, ramp and block size, and the pair test also
 * compares every filter's histories. Twins are set up identically and driven with the same
 * testSignal so that any difference comes from the processing path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "StripK84Settings.h"
#include "TestSignal.h"
#include "engine/HalfBandRenderers.h"
#include "engine/QuadLanes.h"
#include "engine/StripProcessorK84.h"

namespace {

using Strip = StripProcessorK84;

// The rate most tests resume at.
constexpr double kRate = 176400.0;

// The band filters a copy of u, and its output f scaled by 1 - gain is taken from u: gain 1 leaves
// u as it was, gain 0.5 removes half of f.
template <class Band>
void runBand(Band& band, double gain, double& u)
{
    double f = u;
    band.processFrame(&f, 1);
    u = u - (1.0 - gain) * f;
}

// The low-passed branch goes through transformerCurve, the high-passed branch is added untouched,
// and the sum is scaled.
void runTransformerStage(Filter& lp, Filter& hp, double& sample, double inScale, double outScale)
{
    double l = inScale * sample, h = inScale * sample;
    lp.processFrame(&l, 1);
    hp.processFrame(&h, 1);
    sample = (Strip::transformerCurve(l) + h) * outScale;
}

// The strip's chain written out plainly, sample by sample, on another
// strip's own filters: the reference for the strip's inlined loops.
void referenceProcess(Strip& s, double* x, int n)
{
    // Derives any pending settings first, as the strip does before a block.
    s.applyPendingSettings();
    if (s.trafoInOn)
        for (int i = 0; i < n; ++i)
            runTransformerStage(*s.trafoInLP, *s.trafoInHP, x[i], 1.0, 1.0);
    // The DC blocker and the high cut run whatever the band switch says.
    s.dcBlocker->processFrame(x, n);
    s.highCut->processFrame(x, n);
    // The loop runs only while process is on, so bypassed bands also freeze the ramp counters.
    for (int i = 0; s.process && i < n; ++i) {
        // While rampLeft counts down each gain moves by its step; once it is 0 each snaps to its
        // target, dropping the rounding left by summing the steps.
        if (s.rampLeft > 0) {
            --s.rampLeft;
            s.gLowCur += s.gLowStep;
            s.gMidCur += s.gMidStep;
            s.gHighCur += s.gHighStep;
            s.outCur += s.outStep;
        } else {
            s.gLowCur = s.gLowDest;
            s.gMidCur = s.gMidDest;
            s.gHighCur = s.gHighDest;
            s.outCur = s.outDest;
        }
        // Codes 0 and kBandsBypassed leave the sample untouched, outCur included, even while the
        // gains ramp.
        if (s.config == 0 || s.config == Strip::kBandsBypassed)
            continue;
        // Any code isBandCode rejects silences the sample.
        if (!Strip::isBandCode(s.config)) {
            x[i] = 0.0;
            continue;
        }
        // The bands run in series from high to low, each on the u the previous one left.
        double u = x[i];
        if (s.config & Strip::kHighShelfOn)
            runBand(*s.highShelfFilter, s.gHighCur, u);
        if (s.config & Strip::kHighBellOn)
            runBand(*s.highBell, s.gHighCur, u);
        if (s.config & Strip::kMidBellOn)
            runBand(*s.midBell, s.gMidCur, u);
        if (s.config & Strip::kLowShelfOn)
            runBand(*s.lowShelfFilter, s.gLowCur, u);
        if (s.config & Strip::kLowBellOn)
            runBand(*s.lowBell, s.gLowCur, u);
        x[i] = u * s.outCur;
    }
    // The amplifier divides by |ampBias + x| * ampC + 1 before the limiter curve.
    for (int i = 0; s.ampOn && i < n; ++i)
        x[i] = Strip::limiterCurve(x[i] / (std::fabs(s.ampBias + x[i]) * s.ampC + 1.0));
    // The output transformer drives the curve with a twentieth of the signal and scales the result
    // back by 20.
    if (s.trafoOutOn)
        for (int i = 0; i < n; ++i)
            runTransformerStage(*s.trafoOutLP, *s.trafoOutHP, x[i], 0.05, 20.0);
}

// Switches off both transformers and the amplifier and derives at once.
void disableSaturationStages(Strip& s)
{
    s.dsblInTrafoDist(1.0);
    s.dsblOutTrafoDist(1.0);
    s.dsblAmpDist(1.0);
    s.applyPendingSettings();
}

// What reaches the band network: the DC blocker and the high cut of a twin.
std::vector<double> beforeTheBands(Strip& twin, std::vector<double> x)
{
    // With those stages off, the DC blocker and high cut are the only stages before the bands;
    // using the twin's filters leaves the strip under test untouched.
    twin.dcBlocker->processFrame(x.data(), static_cast<int>(x.size()));
    twin.highCut->processFrame(x.data(), static_cast<int>(x.size()));
    return x;
}

// 32 dB per unit around 0.5, rounded to quarter decibels: 0.501 gives 0.032 dB and rounds to 0,
// 0.504 gives 0.128 dB and rounds to 0.25, and 1.25 gives 24 dB, past the +16 dB at 1.
TEST(StripProcessorK84, GainValuesFallOnTheQuarterDecibelGrid)
{
    const struct {
        double v, dB;
    } cases[] = {
        {0.0, -16.0}, {0.25, -8.0}, {0.5, 0.0}, {0.501, 0.0}, {0.504, 0.25}, {1.0, 16.0}, {1.25, 24.0},
    };
    for (const auto& c : cases) {
        Strip s;
        s.setLowGain(c.v);
        s.setMidGain(c.v);
        s.setHighGain(c.v);
        EXPECT_EQ(c.dB, s.lowGain) << c.v;
        EXPECT_EQ(c.dB, s.midGain) << c.v;
        EXPECT_EQ(c.dB, s.highGain) << c.v;
        // The normalised value is kept as given, unrounded.
        EXPECT_EQ(c.v, s.lowGainNorm);
        EXPECT_EQ(c.v, s.midGainNorm);
        EXPECT_EQ(c.v, s.highGainNorm);
    }
}

// A switch counts as on from 0.5; the three dsbl setters switch their stage off, so the stage flag
// is 1 minus the switch.
TEST(StripProcessorK84, SwitchesRoundAtOneHalf)
{
    const struct {
        float v;
        int on;
    } cases[] = {{0.0f, 0}, {0.49f, 0}, {0.5f, 1}, {1.0f, 1}};
    for (const auto& c : cases) {
        Strip s;
        s.setProcess(c.v);
        s.setHighType(c.v);
        s.setLowType(c.v);
        s.dsblInTrafoDist(c.v);
        s.dsblOutTrafoDist(c.v);
        s.dsblAmpDist(c.v);
        EXPECT_EQ(c.on, s.process) << c.v;
        EXPECT_EQ(c.on, s.highType) << c.v;
        EXPECT_EQ(c.on, s.lowType) << c.v;
        EXPECT_EQ(1 - c.on, s.trafoInOn) << c.v;
        EXPECT_EQ(1 - c.on, s.trafoOutOn) << c.v;
        EXPECT_EQ(1 - c.on, s.ampOn) << c.v;
    }
}

// Entry 2 is 430 Hz, above 300, and entry 9 is 33 Hz, below 63, so both give a bell despite low
// type 1.
TEST(StripProcessorK84, LowBandIsAShelfOnlyBetween63And300Hz)
{
    Strip s;
    s.setLowType(1.0);
    const struct {
        int entry;
        double freq;
        int on, shelf, config;
    } steps[] = {
        {2, 430.0, 1, 0, Strip::kLowBellOn},
        {Entry::kLow300, 300.0, 1, 1, Strip::kLowShelfOn},
        {Entry::kLow63, 63.0, 1, 1, Strip::kLowShelfOn},
        {Entry::kLow33, 33.0, 1, 0, Strip::kLowBellOn},
        {Entry::kLow300, 300.0, 1, 1, Strip::kLowShelfOn},
        // Off keeps the frequency, and with it the shelf.
        {0, 300.0, 0, 1, 0},
    };
    for (const auto& step : steps) {
        s.setLowFreq(entryPosition(step.entry));
        s.applyPendingSettings();
        EXPECT_EQ(step.freq, s.lowFreq) << step.entry;
        EXPECT_EQ(step.on, s.lowOn) << step.entry;
        EXPECT_EQ(step.shelf, s.lowShelf) << step.entry;
        EXPECT_EQ(step.config, s.config) << step.entry;
    }
    // setLowType alone updates lowShelf, without applyPendingSettings, going by the 300 Hz still
    // held.
    s.setLowType(0.0);
    EXPECT_EQ(0, s.lowShelf);
    s.setLowType(1.0);
    EXPECT_EQ(1, s.lowShelf);
}

TEST(StripProcessorK84, TransformerAndLimiterCurveCheckValues)
{
    // Plain function pointers, so each row can name the curve it checks.
    const auto T = Strip::transformerCurve;
    const auto limit = Strip::limiterCurve;
    const struct {
        double (*curve)(double);
        double in, out;
    } cases[] = {
        {T, 0.0, 0.0},
        {T, 1.0, 0.997961477},
        {T, -1.0, -0.997961477},
        {T, 20.37, 13.651773893805768},
        {T, std::nextafter(20.37, 21.0), 13.651773893805768},
        {T, -20.37, -13.651773893805768},
        {T, 30.0, 13.683841793805767},
        {limit, 2.8, 2.8},
        {limit, -2.8, -2.8},
        {limit, 1.0, 1.0},
        {limit, 5.0, 4.1465443197043719},
        {limit, -3.5, -3.3987713759950653},
        {limit, std::nextafter(7.0, 0.0), 4.445232332438796},
        {limit, 7.0, 4.445232332438796},
        {limit, -7.0, -4.445232332438796},
        {limit, 10.0, 5.6203982841807942},
    };
    // Past 7 the limiter grows at 0.8^4.2, about 0.39172 per unit: 4.44523 + 3 * 0.39172 = 5.62040
    // at 10; the transformer curve gives the same value at 20.37 and the next double, and only
    // about 0.032 more at 30.
    const double ulps = 4 * std::numeric_limits<double>::epsilon();
    for (const auto& c : cases)
        EXPECT_NEAR(c.out, c.curve(c.in), ulps * std::fabs(c.out)) << (c.curve == T ? "T(" : "limit(") << c.in << ")";
    // Above 7 the limiter continues as a line of slope 0.8^4.2.
    EXPECT_NEAR(std::pow(0.8, 4.2), 0.3917219839139992, 1e-16);
}

// The inlined per-sample loops give exactly what the plain chain gives, in
// every band configuration, while the gains ramp, and in blocks of any size,
// longer ones too.
namespace {

// Pairs a settings set with the name SCOPED_TRACE prints.
struct NamedSettings {
    const char* name;
    StripK84Settings settings;
};

// Every band configuration the switches can make.
const NamedSettings kConfigurations[] = {
    {"no band", {}},
    {"low shelf", {1, Entry::kLow63, 0.9}},
    {"high shelf", {0, 0, 0.5, 0, 0.5, 1, Entry::kHigh10000, 0.2}},
    {"low bell", {0, Entry::kLow120, 0.1}},
    {"mid bell", {0, 0, 0.5, Entry::kMid1200, 0.8}},
    {"high bell", {0, 0, 0.5, 0, 0.5, 0, Entry::kHigh14000, 0.7}},
    {"low and high shelf", {1, Entry::kLow200, 0.7, 0, 0.5, 1, Entry::kHigh28000, 0.9}},
    {"low bell, high shelf", {0, Entry::kLow550, 0.3, 0, 0.5, 1, Entry::kHigh6800, 0.6}},
    {"low shelf, mid bell", {1, Entry::kLow120, 0.2, Entry::kMid680, 0.9}},
    {"mid bell, high shelf", {0, 0, 0.5, Entry::kMid3000, 0.3, 1, Entry::kHigh14000, 1.0}},
    {"three, shelves", {1, Entry::kLow63, 1.0, Entry::kMid1200, 0.0, 1, Entry::kHigh10000, 1.0}},
    {"low and mid bell", {0, Entry::kLow300, 0.8, Entry::kMid680, 0.8}},
    {"three, low bell", {0, Entry::kLow33, 0.6, Entry::kMid5600, 0.4, 1, Entry::kHigh28000, 0.1}},
    {"low shelf, high bell", {1, Entry::kLow300, 0.1, 0, 0.5, 0, Entry::kHigh6800, 0.9}},
    {"low and high bell", {0, Entry::kLow200, 0.9, 0, 0.5, 0, Entry::kHigh10000, 0.9}},
    {"mid and high bell", {0, 0, 0.5, Entry::kMid5600, 0.75, 0, Entry::kHigh6800, 1.0}},
    {"three, high bell", {1, Entry::kLow120, 0.3, Entry::kMid3000, 0.6, 0, Entry::kHigh14000, 0.3}},
    {"three bells", {0, Entry::kLow550, 1.0, Entry::kMid1200, 1.0, 0, Entry::kHigh28000, 1.0}},
    {"bands bypassed", {0, Entry::kLow550, 1.0, Entry::kMid1200, 1.0, 0, Entry::kHigh28000, 1.0, 0.0f}},
};

}

// The inlined per-sample loops give exactly what the plain chain gives, in
// every band configuration, while the gains ramp, and in blocks of any size,
// longer ones too.
TEST(StripProcessorK84, ProcessingMatchesThePlainChainSampleForSample)
{
    // Every configuration runs three times: 0 at the default rate, 1 resumed at kRate, 2 also with
    // the output transformer off.
    const auto& cases = kConfigurations;
    // Sizes 1 and 5 are short, 150 is longer than 64, and cycling them moves the block edges
    // through the ramp.
    const int blockSizes[] = {64, 1, 17, 150, 33, 64, 5, 64};
    for (const auto& c : cases)
        for (int variant = 0; variant < 3; ++variant) {
            SCOPED_TRACE(testing::Message() << c.name << ", variant " << variant);
            Strip strip, twin;
            for (Strip* s : {&strip, &twin}) {
                if (variant > 0)
                    s->resume(kRate);
                applySettings(*s, c.settings);
                if (variant == 2)
                    s->dsblOutTrafoDist(1.0);
            }
            const std::vector<double> in = testSignal(600, 11, 4.0);
            std::vector<double> actual = in, expected = in;
            int at = 0;
            for (int block = 0; at < static_cast<int>(in.size()); ++block) {
                // The last block is cut short to end with the signal.
                const int n = std::min(blockSizes[block % 8], static_cast<int>(in.size()) - at);
                // Blocks 0 to 2 cover 64 + 1 + 17 = 82 samples; a 250-sample ramp from sample 82
                // runs through blocks 3 to 5 (150 + 33 + 64 = 247) and ends 3 samples into block
                // 6, which holds 5.
                if (block == 3) {
                    // New targets in the middle: the gains ramp from where they
                    // are, and land on the targets in the middle of a block.
                    for (Strip* s : {&strip, &twin}) {
                        s->setMidGain(0.3);
                        s->applyPendingSettings();
                        // Overrides the ramp length applyPendingSettings set, so the ramp ends
                        // inside a block.
                        s->rampLeft = 250;
                    }
                }
                strip.processFrame(actual.data() + at, n);
                referenceProcess(twin, expected.data() + at, n);
                at += n;
                // The ramp state must agree after every block, not only the samples.
                EXPECT_EQ(twin.gMidCur, strip.gMidCur) << block;
                EXPECT_EQ(twin.outCur, strip.outCur) << block;
                EXPECT_EQ(twin.rampLeft, strip.rampLeft) << block;
            }
            EXPECT_EQ(expected, actual);
        }
}

// Saturating band filters and a code no switch can produce run outside the
// inlined path; they too match the plain chain.
TEST(StripProcessorK84, UnusualStatesMatchThePlainChainToo)
{
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        Strip strip, twin;
        for (Strip* s : {&strip, &twin}) {
            // Bands on both sides of the mid bell, all at non-zero gains.
            applySettings(*s, {0, Entry::kLow120, 0.9, Entry::kMid1200, 0.2, 1, Entry::kHigh10000, 0.8});
            if (variant == 0) {
                // Band saturation 20 makes updateParalellOnePole switch the bells' saturation on,
                // checked through the mid bell below.
                s->bandSaturation = 20.0;
                s->updateParalellOnePole();
            } else {
                // 1 + 4 = 5, both low bits, a code isBandCode rejects.
                s->config = Strip::kLowShelfOn + Strip::kLowBellOn;
            }
        }
        // Guards the premise: only variant 0 saturates.
        ASSERT_EQ(variant == 0 ? 1 : 0, strip.midBell->main->satOn);
        const std::vector<double> in = testSignal(128, 12, 2.0);
        std::vector<double> actual = in, expected = in;
        strip.processFrame(actual.data(), 128);
        referenceProcess(twin, expected.data(), 128);
        EXPECT_EQ(expected, actual);
    }
}

namespace {

// The states a channel's strip can be in beside its band configuration,
// some of which keep its sections off the lock-step path.
enum ChannelState {
    // Settings only, gains settled by the resume before them.
    kPlain,
    // A gain change still pending, so a ramp starts in the first block.
    kRamping,
    // Both transformers switched off.
    kNoTransformers,
    // The amplifier switched off.
    kNoAmplifier,
    // Saturating band filters.
    kSaturatingBands,
    // 2 + 16 = 18, both high bits at once.
    kImpossibleCode,
    // Infinite values left in the transformer low-passes' x1.
    kInfiniteLowPassInput,
    kStateCount
};

// Two strips given the same settings and state start out identical.
void enterState(Strip& s, const StripK84Settings& settings, ChannelState state)
{
    s.resume(kRate);
    applySettings(s, settings);
    switch (state) {
    // Left pending, without applyPendingSettings, so processing derives it.
    case kRamping: s.setHighGain(0.1); break;
    case kNoTransformers:
        s.dsblInTrafoDist(1.0);
        s.dsblOutTrafoDist(1.0);
        break;
    case kNoAmplifier: s.dsblAmpDist(1.0); break;
    case kSaturatingBands:
        s.bandSaturation = 20.0;
        s.updateParalellOnePole();
        break;
    case kImpossibleCode: s.config = Strip::kHighShelfOn + Strip::kHighBellOn; break;
    // The one-pole low-passes never read their last input.
    case kInfiniteLowPassInput:
        s.trafoInLP->x1 = std::numeric_limits<double>::infinity();
        s.trafoOutLP->x1 = -std::numeric_limits<double>::infinity();
        break;
    default: break;
    }
}

// Every section's histories, from the input transformer to the output one.
std::vector<double> histories(const Strip& s)
{
    // Twenty sections in chain order, six history values each, 120 numbers in all.
    const Filter* const sections[] = {
        s.trafoInLP.get(), s.trafoInHP.get(), s.dcBlocker.get(), s.highCut->stage1.get(), s.highCut->stage2.get(),
        s.highShelfFilter->first.get(), s.highShelfFilter->second.get(),
        s.highBell->main.get(), s.highBell->highSkirt.get(), s.highBell->lowSkirt.get(),
        s.midBell->main.get(), s.midBell->highSkirt.get(), s.midBell->lowSkirt.get(),
        s.lowShelfFilter->first.get(), s.lowShelfFilter->second.get(),
        s.lowBell->main.get(), s.lowBell->highSkirt.get(), s.lowBell->lowSkirt.get(),
        s.trafoOutLP.get(), s.trafoOutHP.get(),
    };
    std::vector<double> h;
    for (const Filter* f : sections)
        h.insert(h.end(), {f->x0, f->x1, f->x2, f->y0, f->y1, f->y2});
    return h;
}

// Lock-step runs two lanes wide, or four where the engine takes the AVX2
// kernels; the test runs both.
class StripProcessorK84Lanes : public testing::TestWithParam<const QuadLanes*> {
protected:
    // nullptr selects the two-lane kernels and &QuadLanes::avx2 the four-lane ones, which are
    // skipped on a CPU without AVX2.
    void SetUp() override
    {
        if (GetParam() && !HalfBandRenderers::cpuHasAvx2())
            GTEST_SKIP() << "this CPU has no AVX2: only the two-lane kernels are tested";
    }
};

// The SSE2 and AVX2 names label the two instantiations.
INSTANTIATE_TEST_SUITE_P(Lanes, StripProcessorK84Lanes, testing::Values(nullptr, &QuadLanes::avx2),
                         [](const auto& info) { return std::string(info.param ? "AVX2" : "SSE2"); });

}

// Both channels in lock-step compute exactly what each computes on its own,
// whatever the two channels' configurations and states, in blocks of any size,
// and leave every section the same histories.
TEST_P(StripProcessorK84Lanes, TwoChannelsInLockStepMatchEachOnItsOwn)
{
    // Six sizes, so block edges fall at different places in each run through the 300 samples.
    const int blockSizes[] = {64, 1, 17, 150, 33, 5};
    const std::vector<double> inA = testSignal(300, 21, 4.0), inB = testSignal(300, 22, 4.0);
    int pairs = 0;
    for (const auto& a : kConfigurations)
        for (const auto& b : kConfigurations) {
            // With p the pair count, A gets p % 7 and B gets (p / 7 + p) % 7; over the first 49
            // pairs every combination of two states appears, e.g. p = 8 gives states 1 and 2.
            const auto stateA = ChannelState(pairs % kStateCount);
            const auto stateB = ChannelState((pairs / kStateCount + pairs) % kStateCount);
            ++pairs;
            SCOPED_TRACE(testing::Message() << a.name << " (" << stateA << ") with " << b.name << " (" << stateB << ")");
            // The pair strips run in lock-step, the alone strips each on their own.
            Strip pairA, pairB, aloneA, aloneB;
            enterState(pairA, a.settings, stateA);
            enterState(aloneA, a.settings, stateA);
            enterState(pairB, b.settings, stateB);
            enterState(aloneB, b.settings, stateB);
            // Only the pair strips get the lanes under test.
            pairA.quadLanes = pairB.quadLanes = GetParam();
            std::vector<double> xa = inA, xb = inB, ya = inA, yb = inB;
            for (int at = 0, block = 0; at < static_cast<int>(inA.size()); ++block) {
                const int n = std::min(blockSizes[block % 6], static_cast<int>(inA.size()) - at);
                Strip::processFramePair(pairA, xa.data() + at, pairB, xb.data() + at, n);
                aloneA.processFrame(ya.data() + at, n);
                aloneB.processFrame(yb.data() + at, n);
                at += n;
            }
            // ASSERT stops at the first pair that differs, named in the trace.
            ASSERT_EQ(ya, xa);
            ASSERT_EQ(yb, xb);
            EXPECT_EQ(aloneA.outCur, pairA.outCur);
            EXPECT_EQ(aloneB.gHighCur, pairB.gHighCur);
            // Equal histories mean the next block would also start alike.
            ASSERT_EQ(histories(aloneA), histories(pairA));
            ASSERT_EQ(histories(aloneB), histories(pairB));
        }
}

// Band and output gains that the network applies, relative to its input.
TEST(StripProcessorK84, NetworkScalesItsInputByTheOutputGainWhenEveryBandIsAtZeroDecibels)
{
    using namespace Entry;
    // With every band at 0 dB the network comes down to outDest: 0.99 with three bands on, 1 with
    // the mid bell alone, no band or the bands bypassed.
    const struct {
        const char* name;
        StripK84Settings settings;
        double outDest;
    } cases[] = {
        {"three bells", {0, kLow200, 0.5, kMid1200, 0.5, 0, kHigh14000, 0.5}, 0.99},
        {"three, shelves", {1, kLow63, 0.5, kMid680, 0.5, 1, kHigh28000, 0.5}, 0.99},
        {"mid bell alone", {0, 0, 0.5, kMid1200, 0.5}, 1.0},
        {"no band", {}, 1.0},
        {"bands bypassed", {0, kLow200, 1.0, kMid1200, 1.0, 0, 0, 0.5, 0.0f}, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strip strip, twin;
        for (Strip* s : {&strip, &twin}) {
            // The first resume sets the rate, applySettings sets the targets and the second resume
            // makes the gains jump to them, so no ramp runs during the block.
            s->resume(kRate);
            applySettings(*s, c.settings);
            s->resume(kRate);
            disableSaturationStages(*s);
        }
        EXPECT_DOUBLE_EQ(c.outDest, strip.outDest);
        const std::vector<double> in = testSignal(64, 13);
        std::vector<double> out = in;
        strip.processFrame(out.data(), 64);
        std::vector<double> expected = beforeTheBands(twin, in);
        // Bypassed bands apply no output gain.
        if (strip.process)
            for (double& x : expected)
                x *= strip.outDest;
        EXPECT_EQ(expected, out);
    }
}

TEST(StripProcessorK84, WithNoBandOnTheOutputGainIsNotAppliedWhileItRamps)
{
    Strip strip, twin;
    for (Strip* s : {&strip, &twin}) {
        // Mid bell at +16 dB, resumed so the gains sit at their targets, then switched off at
        // entry 0: code 0, and the gains start ramping towards new targets.
        applySettings(*s, {0, 0, 0.5, Entry::kMid1200, 1.0});
        s->resume(kRate);
        disableSaturationStages(*s);
        s->setMidFreq(0.0);
        s->applyPendingSettings();
    }
    ASSERT_EQ(0, strip.config);
    ASSERT_NE(1.0, strip.outCur);
    const std::vector<double> in = testSignal(64, 14);
    std::vector<double> out = in;
    strip.processFrame(out.data(), 64);
    EXPECT_EQ(beforeTheBands(twin, in), out);
    // Still not 1 after 64 samples, so the ramp ran while the output stayed unscaled.
    EXPECT_NE(1.0, strip.outCur);
}

TEST(StripProcessorK84, InvalidCodeSilencesTheNetwork)
{
    Strip strip;
    // A default strip at its default rate, with only the saturation stages off.
    disableSaturationStages(strip);
    // 5 sets both low bits, which isBandCode rejects.
    strip.config = 5;
    std::vector<double> x = testSignal(64, 15);
    strip.processFrame(x.data(), 64);
    EXPECT_EQ(std::vector<double>(64, 0.0), x);
}

// Feeds the strip silence, one sample at a time.
void runSamples(Strip& s, uint64_t count)
{
    // One sample per call, so the ramp advances by exactly one step per call.
    for (uint64_t i = 0; i < count; ++i) {
        double x = 0.0;
        s.processFrame(&x, 1);
    }
}

// A strip at 48 kHz with the mid bell on at 0 dB and its gains settled.
void settleMidBellAt48k(Strip& s)
{
    // The second resume makes the gains jump to the targets applySettings set.
    s.resume(48000.0);
    applySettings(s, {0, 0, 0.5, Entry::kMid1200, 0.5});
    s.resume(48000.0);
}

TEST(StripProcessorK84, GainsRampLinearlyOver150MillisecondsAndEndExactly)
{
    Strip s;
    settleMidBellAt48k(s);
    // 0.15 s at 48000 Hz is 7200 samples.
    ASSERT_EQ(7200u, s.rampLength);

    s.setMidGain(1.0);
    s.applyPendingSettings();
    // 1.0 is the gain at 0 dB, where the gain sits before the change.
    const double start = 1.0, target = s.gMidDest;
    const double outStart = s.outCur, outTarget = s.outDest;
    ASSERT_NE(start, target);
    ASSERT_NE(outStart, outTarget);
    uint64_t done = 0;
    // After k samples each gain is k / 7200 of the way; the 1e-12 margin covers rounding in the
    // summed steps.
    for (uint64_t k : {1u, 64u, 3600u, 7199u, 7200u}) {
        runSamples(s, k - done);
        done = k;
        const double fraction = k / 7200.0;
        EXPECT_NEAR(start + fraction * (target - start), s.gMidCur, 1e-12) << k;
        EXPECT_NEAR(outStart + fraction * (outTarget - outStart), s.outCur, 1e-12) << k;
    }
    EXPECT_EQ(0u, s.rampLeft);
    // The sample after the ramp snaps both gains exactly onto their targets.
    runSamples(s, 1);
    EXPECT_EQ(target, s.gMidCur);
    EXPECT_EQ(outTarget, s.outCur);
}

TEST(StripProcessorK84, GainsStandStillWhileTheBandsAreBypassed)
{
    Strip s;
    settleMidBellAt48k(s);
    s.setMidGain(1.0);
    s.applyPendingSettings();
    const double target = s.gMidDest;
    // 1000 of the 7200 ramp samples.
    runSamples(s, 1000);
    const double reached = s.gMidCur;

    // No applyPendingSettings: processing picks up the switch, and 10000 samples would finish the
    // ramp if it ran.
    s.setProcess(0.0f);
    runSamples(s, 10000);
    EXPECT_EQ(reached, s.gMidCur);

    // Switching back restarts the ramp from where it stood over a full 7200 samples, so the first
    // step is (target - reached) / 7200.
    s.setProcess(1.0f);
    s.applyPendingSettings();
    EXPECT_EQ(target, s.gMidDest);
    runSamples(s, 1);
    EXPECT_NEAR(reached + (target - reached) / 7200, s.gMidCur, 1e-12);
    runSamples(s, 7200);
    EXPECT_EQ(target, s.gMidCur);
}

TEST(StripProcessorK84, ResumeMakesTheGainsJumpAndKeepsTheFilterHistories)
{
    Strip s;
    applySettings(s, {0, Entry::kLow120, 0.9, Entry::kMid1200, 1.0});
    std::vector<double> x = testSignal(64, 16);
    // One block at the default rate leaves the mid gain ramp unfinished.
    s.processFrame(x.data(), 64);
    ASSERT_NE(s.gMidDest, s.gMidCur);
    const double dcHistory = s.dcBlocker->y1;
    const double bellHistory = s.midBell->main->y1;

    s.resume(88200.0);
    EXPECT_EQ(s.gMidDest, s.gMidCur);
    EXPECT_EQ(s.gLowDest, s.gLowCur);
    EXPECT_EQ(s.outDest, s.outCur);
    EXPECT_EQ(0u, s.rampLeft);
    EXPECT_EQ(0.0, s.gMidStep);
    // 0.15 s at 88200 Hz is 13230 samples.
    EXPECT_EQ(13230u, s.rampLength);
    EXPECT_EQ(dcHistory, s.dcBlocker->y1);
    EXPECT_EQ(bellHistory, s.midBell->main->y1);
}

TEST(StripProcessorK84, ResumeReratesTheRunningFiltersAndBandsThatAreOn)
{
    Strip s;
    applySettings(s, {0, 0, 0.5, Entry::kMid1200, 0.7});
    s.resume(88200.0);
    EXPECT_EQ(88200.0, s.sampleRate);
    for (const Filter* f : {s.trafoInLP.get(), s.trafoInHP.get(), s.trafoOutLP.get(), s.trafoOutHP.get(),
                            s.dcBlocker.get()})
        EXPECT_EQ(88200.0, f->sampleRate);
    EXPECT_EQ(88200.0, s.highCut->sampleRate);
    // The high cut's first stage sits at 0.499 times the rate, 44011.8 Hz here.
    EXPECT_EQ(0.499 * 88200.0, s.highCut->stage1->freq);
    EXPECT_EQ(88200.0, s.midBell->sampleRate);
    // A band that is off keeps its rate until it is next switched on.
    EXPECT_EQ(96000.0, s.lowBell->sampleRate);
    s.setLowFreq(entryPosition(Entry::kLow120));
    s.applyPendingSettings();
    EXPECT_EQ(88200.0, s.lowBell->sampleRate);
}

TEST(StripProcessorK84, DisablingTheAmplifierResetsItsConstantsAndReconfigures)
{
    Strip s;
    // Values that differ from what switching the amplifier off sets.
    s.ampC = 1.0;
    s.ampBias = 0.0;
    s.bandSaturation = 0.5;
    s.rampLeft = 3;
    s.dsblAmpDist(1.0);
    s.applyPendingSettings();
    EXPECT_EQ(0, s.ampOn);
    EXPECT_EQ(0.0030506097302936833, s.ampC);
    EXPECT_EQ(0.25, s.ampBias);
    EXPECT_EQ(0.0, s.bandSaturation);
    // Reconfiguring sets rampLeft to the full rampLength.
    EXPECT_EQ(s.rampLength, s.rampLeft);
}

} // namespace
