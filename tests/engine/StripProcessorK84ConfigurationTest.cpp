/*
 * Checks what StripProcessorK84 derives from its parameters: the bit code saying which band
 * filters run, the gain and output targets, the bend, and each filter's frequency, slopes and
 * skirt factors. Settings reach the strip through its setters and take effect when
 * applyPendingSettings or updateParalellOnePole derives them, or when processFrame derives what is
 * pending before a block. Derived gathers the derived numbers so that two strips can be compared
 * whole. The last two tests use it to show that the outcome depends neither on the order of the
 * settings nor on whether they are derived one at a time or once per block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "StripK84Settings.h"
#include "TestSignal.h"
#include "engine/StripProcessorK84.h"

namespace {

using Strip = StripProcessorK84;
using namespace Entry;

// Four epsilons relative to the expected value; an expected 0 must match exactly.
void expectClose(double expected, double actual, const char* what)
{
    EXPECT_NEAR(expected, actual, 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected)) << what;
}

// Plain skirts mean slope 0 and factor 1 on both the left and the right side of a bell.
void expectPlainSkirts(const SlopeFilter& bell)
{
    EXPECT_EQ(0.0, bell.slopeL);
    EXPECT_EQ(1.0, bell.factorL);
    EXPECT_EQ(0.0, bell.slopeR);
    EXPECT_EQ(1.0, bell.factorR);
}

// From the rows the bits are 1 low shelf, 2 high shelf, 4 low bell, 8 mid bell and 16 high bell;
// with process at 0 the code is 32 alone, whatever bands are set, and low type 1 at 550 Hz still
// gives 4 because the low band is a shelf only from 63 to 300 Hz.
TEST(StripProcessorK84Configuration, CodeSaysWhichBandFiltersRun)
{
    const struct {
        StripK84Settings settings;
        int config;
    } cases[] = {
        {{}, 0},
        {{1, kLow63}, 1},
        {{0, 0, 0.5, 0, 0.5, 1, kHigh6800}, 2},
        {{1, kLow63, 0.5, 0, 0.5, 1, kHigh6800}, 3},
        {{1, kLow550}, 4}, // no shelf at 550 Hz
        {{0, kLow550, 0.5, 0, 0.5, 1, kHigh6800}, 6},
        {{0, 0, 0.5, kMid680}, 8},
        {{1, kLow63, 0.5, kMid680}, 9},
        {{0, 0, 0.5, kMid680, 0.5, 1, kHigh6800}, 10},
        {{1, kLow63, 0.5, kMid680, 0.5, 1, kHigh6800}, 11},
        {{0, kLow63, 0.5, kMid680}, 12},
        {{1, kLow33, 0.5, kMid680, 0.5, 1, kHigh6800}, 14},
        {{0, 0, 0.5, 0, 0.5, 0, kHigh6800}, 16},
        {{1, kLow300, 0.5, 0, 0.5, 0, kHigh6800}, 17},
        {{0, kLow300, 0.5, 0, 0.5, 0, kHigh6800}, 20},
        {{0, 0, 0.5, kMid680, 0.5, 0, kHigh6800}, 24},
        {{1, kLow120, 0.5, kMid680, 0.5, 0, kHigh6800}, 25},
        {{0, kLow120, 0.5, kMid680, 0.5, 0, kHigh6800}, 28},
        {{1, kLow63, 0.5, kMid680, 0.5, 1, kHigh6800, 0.5, 0.0f}, 32},
    };
    for (const auto& c : cases) {
        Strip s;
        applySettings(s, c.settings);
        EXPECT_EQ(c.config, s.config);
        EXPECT_TRUE(Strip::isBandCode(s.config));
    }
    // None of these can arise from the switches: each sets both the shelf and the bell bit of one
    // band (5 = 1 + 4, 18 = 2 + 16), adds a band bit to 32, or is negative.
    for (int code : {5, 7, 13, 15, 18, 19, 21, 22, 23, 26, 27, 29, 30, 31, 33, -1})
        EXPECT_FALSE(Strip::isBandCode(code)) << code;
}

// Mid bell alone at 0 dB: F is 0.88 * 1200 = 1056 Hz and Q is 0.96 * 0.31 = 0.2976, the same
// values calcMidBell gives in the band model tests.
TEST(StripProcessorK84Configuration, MidBellAloneAtZeroDecibels)
{
    Strip s;
    applySettings(s, {0, 0, 0.5, kMid1200, 0.5});
    EXPECT_EQ(Strip::kMidBellOn, s.config);
    EXPECT_EQ(1.0, s.gMidDest);
    EXPECT_EQ(1.0, s.outDest);
    EXPECT_EQ(0.75, s.bend);
    EXPECT_EQ(0.88 * 1200, s.midBell->freq);
    expectClose(0.96 * 0.31, s.midBell->q, "Q");
    expectPlainSkirts(*s.midBell);
    EXPECT_EQ(1, s.midBell->main->status);
    EXPECT_EQ(0.09, s.midBell->main->character);
}

// The gains 0.9, 0.1 and 0.8 fall on the quarter-decibel grid at 32 dB per unit around 0.5: 0.4 *
// 32 = 12.8 rounds to 12.75 dB, -12.8 to -12.75 and 9.6 to 9.5; each target is then 10^(1.02 * dB
// / 20).
TEST(StripProcessorK84Configuration, WithNoBandTheBendDependsOnTheBandSwitch)
{
    const struct {
        float process;
        double bend;
    } cases[] = {{1.0f, 0.6}, {0.0f, 0.9}};
    // With no band on, bend is 0.6 while process is on and 0.9 when off; the high cut takes it as
    // a float and its first stage takes half of it as wetDest.
    for (const auto& c : cases) {
        Strip s;
        applySettings(s, {0, 0, 0.9, 0, 0.1, 0, 0, 0.8, c.process});
        EXPECT_EQ(1.0, s.outDest);
        EXPECT_EQ(c.bend, s.bend);
        EXPECT_EQ(static_cast<float>(c.bend), s.highCut->bend);
        EXPECT_EQ(0.5 * static_cast<float>(c.bend), s.highCut->stage1->wetDest);
        // Bands that are off keep the targets of their set gains.
        EXPECT_DOUBLE_EQ(std::pow(10.0, 1.02 * 12.75 / 20), s.gLowDest);
        EXPECT_DOUBLE_EQ(std::pow(10.0, 1.02 * -12.75 / 20), s.gMidDest);
        EXPECT_DOUBLE_EQ(std::pow(10.0, 1.02 * 9.5 / 20), s.gHighDest);
    }
}

// Low shelf at 63 Hz and high shelf at 28 kHz, both at +16 dB: the gains
// add up to w = 2, so both shelves take the full fit (K = 1.34, beta = 1).
// Values computed apart from this code.
TEST(StripProcessorK84Configuration, TwoShelvesAtFullBoost)
{
    Strip s;
    applySettings(s, {1, kLow63, 1.0, 0, 0.5, 1, kHigh28000, 1.0});
    // Code 3 is the low shelf plus the high shelf.
    ASSERT_EQ(3, s.config);
    expectClose(59.757610669581027, s.lowShelfFilter->freq, "low F");
    expectClose(0.030657190000000001, s.lowShelfFilter->slope, "low slope");
    expectClose(1.9723968809374999, s.lowShelfFilter->slopeFactor, "low factor");
    expectClose(26071.403835312067, s.highShelfFilter->freq, "high F");
    expectClose(0.030657190000000001, s.highShelfFilter->slope, "high slope");
    expectClose(0.50699735416570424, s.highShelfFilter->slopeFactor, "high factor");
    expectClose(1.112371875739113, s.outDest, "out");
    expectClose(0.45900000000000007, s.bend, "bend");
    expectClose(6.3095734448019334, s.gLowDest, "low gain");
    expectClose(6.7920363261718464, s.gHighDest, "high gain");

    double slope, factor, k;
    // Cross-check: the low shelf's slope is 1.34 times what the fit gives for x = 63 / 28000 =
    // 0.00225 at d = 16.
    Strip::reactS(63.0 / 28000.0, slope, factor, k, 16.0);
    expectClose(1.34 * slope, s.lowShelfFilter->slope, "low slope from the fit");
}

// Two shelves at 0 dB: w = 0, so the fitted slope is scaled by 0.2 and the
// frequency and factor corrections by 0.1.
TEST(StripProcessorK84Configuration, TwoShelvesAtZeroDecibels)
{
    Strip s;
    applySettings(s, {1, kLow63, 0.5, 0, 0.5, 1, kHigh28000, 0.5});
    ASSERT_EQ(3, s.config);
    double slope, factor, k;
    Strip::reactS(63.0 / 28000.0, slope, factor, k, 0.0);
    double m, lowF, highF, comp, bend;
    Strip::calcLowShelf(0.5, 63, m, lowF, comp, bend);
    Strip::calcHighShelf(0.5, 28000, m, highF, comp, bend);
    // The expected values rebuild each shelf from its own calculator and the fit, with the
    // correction moved a tenth of the way from neutral: F * ((k - 1) * 0.1 + 1).
    expectClose(lowF * ((k - 1) * 0.1 + 1), s.lowShelfFilter->freq, "low F");
    expectClose(0.2 * slope, s.lowShelfFilter->slope, "low slope");
    expectClose((factor - 1) * 0.1 + 1, s.lowShelfFilter->slopeFactor, "low factor");
    // The high shelf takes the reciprocal corrections: its F is divided by the same term and its
    // factor inverted.
    expectClose(highF / ((k - 1) * 0.1 + 1), s.highShelfFilter->freq, "high F");
    expectClose(1 / ((factor - 1) * 0.1 + 1), s.highShelfFilter->slopeFactor, "high factor");
    EXPECT_EQ(1.0, s.outDest);
    expectClose(0.88, s.bend, "bend");
}

// Next to the mid bell the high bell's left skirt takes the fitted factor
// itself, which the skirt raises to 1; next to the low band as well it
// takes the reciprocal. Values computed apart from this code.
TEST(StripProcessorK84Configuration, HighBellLeftSkirtNextToTheMidBell)
{
    // Each row gives the settings, the expected code (24 for mid and high bell, 28 with the low
    // bell added), the high bell's left skirt and Q, and the high gain target.
    const struct {
        const char* name;
        StripK84Settings settings;
        int config;
        double slopeL, factorL, q, gain;
    } cases[] = {
        {"mid and high bell", {0, 0, 0.5, kMid5600, 0.75, 0, kHigh6800, 1.0}, 24, 0.3381709915615877, 1.0,
         0.75631134421038049, 5.5848925629371147},
        {"three bells", {0, kLow550, 0.25, kMid5600, 0.75, 0, kHigh6800, 1.0}, 28, 0.32277973610537908,
         8.4837947142259491, 0.75500550912067466, 5.5880488017234926},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Strip s;
        applySettings(s, c.settings);
        ASSERT_EQ(c.config, s.config);
        const SlopeFilter& high = *s.highBell;
        // The high bell's frequency is 6568.8 Hz in both rows; only its skirt and gain feel the
        // low bell.
        EXPECT_EQ(6568.8, high.freq);
        expectClose(c.slopeL, high.slopeL, "slopeL");
        expectClose(c.factorL, high.factorL, "factorL");
        EXPECT_EQ(0.0, high.slopeR);
        expectClose(c.q, high.q, "Q");
        expectClose(c.gain, s.gHighDest, "gain");
        // The mid bell's right skirt is the same in both.
        expectClose(0.3367861306209019, s.midBell->slopeR, "mid slopeR");
        expectClose(0.099824982698962117, s.midBell->factorR, "mid factorR");
        expectClose(5325.7173468972442, s.midBell->freq, "mid F");
        expectClose(2.2236795213538403, s.gMidDest, "mid gain");
    }
}

// Everything the configuration derives, for comparing two strips.
struct Derived {
    // The derived numbers that must agree between two strips given the same settings.
    int config;
    double gLowDest, gMidDest, gHighDest, outDest, bend;
    double gLowStep, gMidStep, gHighStep, outStep;
    bool operator==(const Derived& o) const
    {
        // Exact comparison on purpose: equal inputs must give bit-identical derived numbers.
        return config == o.config && gLowDest == o.gLowDest && gMidDest == o.gMidDest &&
               gHighDest == o.gHighDest && outDest == o.outDest && bend == o.bend && gLowStep == o.gLowStep &&
               gMidStep == o.gMidStep && gHighStep == o.gHighStep && outStep == o.outStep;
    }
};

// Copies the strip's derived fields into a Derived.
Derived derived(const Strip& s)
{
    return {s.config,   s.gLowDest, s.gMidDest, s.gHighDest, s.outDest,
            s.bend,     s.gLowStep, s.gMidStep, s.gHighStep, s.outStep};
}

// The configuration depends only on the settings, never on the order in
// which they arrived: the same values in any order give the same output.
TEST(StripProcessorK84Configuration, OrderOfTheSettingsDoesNotMatter)
{
    // Three settings that differ in every switch, frequency and gain.
    const StripK84Settings settingsList[] = {
        {1, kLow120, 0.8, kMid1200, 0.3, 0, kHigh10000, 0.9},
        {0, kLow300, 0.2, kMid3000, 0.7, 1, kHigh14000, 0.6},
        {1, kLow63, 1.0, 0, 0.5, 1, kHigh28000, 0.0},
    };
    for (const StripK84Settings& settings : settingsList) {
        using Setter = std::function<void(Strip&)>;
        std::vector<Setter> setters = {
            [&](Strip& s) { s.setLowType(settings.lowType); },
            [&](Strip& s) { s.setLowFreq(entryPosition(settings.low)); },
            [&](Strip& s) { s.setLowGain(settings.lowGain); },
            [&](Strip& s) { s.setMidFreq(entryPosition(settings.mid)); },
            [&](Strip& s) { s.setMidGain(settings.midGain); },
            [&](Strip& s) { s.setHighType(settings.highType); },
            [&](Strip& s) { s.setHighFreq(entryPosition(settings.high)); },
            [&](Strip& s) { s.setHighGain(settings.highGain); },
        };
        const std::vector<double> in = testSignal(256, 17);
        std::vector<double> first;
        Derived firstDerived{};
        // Seeded with the low entry, so each settings shuffles differently yet reproducibly.
        std::mt19937 shuffler(settings.low);
        for (int round = 0; round < 12; ++round) {
            Strip s;
            // A fresh strip each round, all at the same rate, so only the order of the setters
            // differs.
            s.resume(176400.0);
            // Round 0 runs the setters in their listed order and serves as the reference.
            for (const Setter& set : setters)
                set(s);
            std::vector<double> out = in;
            // Four blocks of 64 samples; the pending settings are derived within this processing.
            for (int at = 0; at < 256; at += 64)
                s.processFrame(out.data() + at, 64);
            if (round == 0) {
                first = out;
                firstDerived = derived(s);
            } else {
                EXPECT_EQ(first, out) << round;
                EXPECT_TRUE(firstDerived == derived(s)) << round;
            }
            // Shuffles after the round, so each later round sees a new order.
            std::shuffle(setters.begin(), setters.end(), shuffler);
        }
    }
}

// Settings made between blocks are derived once, before the next block: the
// strip plays and ends up exactly as a twin that derives after every single
// setting, whatever the settings, how many arrive and how they interleave
// with ramps still running.
TEST(StripProcessorK84Configuration, SettingsDerivedOncePerBlockComeOutAsIfDerivedAfterEach)
{
    using Setter = void (*)(Strip&, double);
    // Ten setters, the band switch and the amplifier switch among them; each gets one of the
    // values 0, 0.5 and 1.
    const Setter setters[] = {
        [](Strip& s, double v) { s.setProcess(static_cast<float>(v)); },
        [](Strip& s, double v) { s.setLowType(v); },
        [](Strip& s, double v) { s.setLowFreq(v); },
        [](Strip& s, double v) { s.setLowGain(v); },
        [](Strip& s, double v) { s.setMidFreq(v); },
        [](Strip& s, double v) { s.setMidGain(v); },
        [](Strip& s, double v) { s.setHighType(v); },
        [](Strip& s, double v) { s.setHighFreq(v); },
        [](Strip& s, double v) { s.setHighGain(v); },
        [](Strip& s, double v) { s.dsblAmpDist(v); },
    };
    // Few values, so that a setting often repeats the one in force.
    std::mt19937 draw(5);
    // Both strips start at the same rate, so any later difference comes from when settings are
    // derived.
    Strip strip, eager;
    for (Strip* s : {&strip, &eager})
        s->resume(176400.0);
    const std::vector<double> in = testSignal(64 * 300, 18, 2.0);
    std::vector<double> out = in, expected = in;
    for (int block = 0; block < 300; ++block) {
        // Zero to two changes per block, so some blocks bring none and running ramps carry on.
        for (int changes = static_cast<int>(draw() % 3); changes > 0; --changes) {
            const Setter set = setters[draw() % std::size(setters)];
            const double v = 0.5 * (draw() % 3);
            set(strip, v);
            set(eager, v);
            // The eager twin derives after each single setting, while strip keeps its settings
            // pending until its next processFrame.
            eager.updateParalellOnePole();
        }
        // Each block starts at its own 64-sample slot and covers 1 to 64 samples, so blocks never
        // overlap; the unprocessed rest of a slot stays equal in both outputs.
        const int at = 64 * block, n = 1 + static_cast<int>(draw() % 64);
        strip.processFrame(out.data() + at, n);
        eager.processFrame(expected.data() + at, n);
        // ASSERT ends the test at the first block that diverges and reports its number.
        ASSERT_EQ(expected, out) << block;
        ASSERT_TRUE(derived(eager) == derived(strip)) << block;
        ASSERT_EQ(eager.gMidCur, strip.gMidCur) << block;
        ASSERT_EQ(eager.rampLeft, strip.rampLeft) << block;
    }
}

} // namespace
