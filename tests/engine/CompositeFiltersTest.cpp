/*
 * Checks the composite filters against hand-built chains of plain Filter sections. mixIn writes
 * out one dry/wet stage. Each test builds the expected output from switched-on Filters and mixIn,
 * in the order the composite should use, then requires exact equality with the composite's
 * processFrame. Other tests read a composite's stored parameters after its setters, to see how
 * values are held to ranges, shared, or kept per section. The SectionKernel tests check that each
 * kernel form reproduces a section's processFrame sample by sample and writes back the same state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

#include "TestSignal.h"
#include "engine/Filter.h"
#include "engine/SectionKernel.h"
#include "engine/SlopeFilter.h"
#include "engine/TransHighCut.h"
#include "engine/TwoPoleFilter.h"
#include "engine/UltraHighCutFilter.h"

namespace {

// Sample rate used unless a test passes its own.
constexpr double kRate = 176400.0;

// Returns a section that is already switched on.
Filter onFilter(int type, double freq, double q = 1.0, double rate = kRate)
{
    Filter f(rate, type, freq, q, 0.0);
    f.setStatus(1);
    return f;
}

// One stage that mixes a filter into the dry signal, written out sample by
// sample as the reference for the composites.
void mixIn(Filter& filter, double wet, std::vector<double>& x)
{
    for (double& s : x) {
        // The filter runs on a copy of the sample, so the dry value is still there for the mix:
        // wet 0.5 gives the average of dry and filtered, and wet 0 leaves the input unchanged.
        double y = s;
        filter.processFrame(&y, 1);
        s = (1.0 - wet) * s + wet * y;
    }
}

TEST(TransHighCut, EachStageMixesInHalfTheBendOfAFirstOrderLowPass)
{
    // Each stage's wet amount is half the bend, held to the range 0 to 1. Bend 1 gives 0.5, bend 3
    // gives 1.5 held to 1, negative bends give 0, and 0.6 gives 0.3.
    const struct {
        bool setBend;
        float bend;
        double wet;
    } cases[] = {
        {false, 0.0f, 0.0}, // as constructed: both stages on, nothing mixed in
        {true, 1.0f, 0.5},
        {true, 3.0f, 1.0},
        {true, 0.0f, 0.0},
        {true, -1.0f, 0.0},
        {true, 0.6f, 0.5 * static_cast<double>(0.6f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bend);
        TransHighCut cut(kRate);
        if (c.setBend)
            cut.setBend(c.bend);
        EXPECT_EQ(c.wet, cut.stage1->wetDest);
        EXPECT_EQ(c.wet, cut.stage2->wetDest);

        // Both stages are first-order low passes at the same frequency, each run on the output of
        // the one before.
        Filter lp1 = onFilter(Filter::kLowPass1, 71355.0), lp2 = lp1;
        std::vector<double> x = testSignal(64, 3), expected = x;
        mixIn(lp1, c.wet, expected);
        mixIn(lp2, c.wet, expected);
        cut.processFrame(x.data(), 64);
        // EXPECT_EQ on the vectors demands bit-equal output, so the composite must do the same
        // arithmetic in the same order.
        EXPECT_EQ(expected, x);
    }
}

TEST(TransHighCut, StagesReturnToTheirFrequencyWhenTheRateRisesAgain)
{
    TransHighCut cut(176400.0);
    // Each step sets a new rate. The stage frequency is capped at 0.499 of the rate used, while
    // savedFreq keeps the requested frequency so it comes back once the rate is high enough.
    const struct {
        double rate, stored, stageFreq;
    } steps[] = {
        {88200.0, 88200.0, 0.499 * 88200.0},
        {176400.0, 176400.0, 71355.0},
        {10000.0, 10000.0, 0.499 * 44100.0}, // the stages fall back to 44100 Hz
        {192000.0, 192000.0, 71355.0},
    };
    for (const auto& s : steps) {
        cut.setSampleRate(s.rate);
        EXPECT_EQ(s.stored, cut.sampleRate);
        for (const UltraHighCutFilter* stage : {cut.stage1.get(), cut.stage2.get()}) {
            EXPECT_EQ(s.stageFreq, stage->freq) << s.rate;
            EXPECT_EQ(71355.0, stage->savedFreq) << s.rate;
        }
    }
}

TEST(UltraHighCutFilter, RemembersTheRequestedFrequencyAndStaysALowPass)
{
    UltraHighCutFilter f(44100.0, 1000.0);
    f.setFreq(30000.0);
    // 30000 Hz is above 0.499 × 44100 = 22005.9 Hz, so the frequency is held there while savedFreq
    // keeps 30000.
    EXPECT_EQ(0.499 * 44100.0, f.freq);
    EXPECT_EQ(30000.0, f.savedFreq);
    f.setSampleRate(96000.0);
    // At 96000 Hz the cap is 47904 Hz, so the kept 30000 Hz applies again.
    EXPECT_EQ(30000.0, f.freq);
    f.setType(Filter::kHighPass2);
    // The type change is ignored; the filter stays a first-order low pass.
    EXPECT_EQ(Filter::kLowPass1, f.type);
}

TEST(TwoPoleFilter, PassesTheSignalUntilSwitchedOn)
{
    TwoPoleFilter shelf(kRate, Filter::kLowPass1);
    // The slope is set, but the filter is never switched on, so it leaves the samples untouched.
    shelf.setSlope(0.5, 2.0);
    std::vector<double> x = testSignal(64, 4);
    const std::vector<double> in = x;
    shelf.processFrame(x.data(), 64);
    EXPECT_EQ(in, x);
}

TEST(TwoPoleFilter, SecondSectionSitsAtTheSlopeFactorWithinItsRange)
{
    // The slope is held to 0 to 1 and becomes the second section's wet amount. The second section
    // sits at factor times the first frequency, within a range: factor 2 at 1000 Hz gives 2000 Hz.
    // Factors 100 and 0 reach the range's upper and lower ends. At 88200 Hz the upper end, 7.87 ×
    // 4 × 2000 = 62960 Hz, is above 0.499 × 88200 = 44011.8 Hz, so that cap applies instead.
    const struct {
        double rate, freq, slope, factor;
        double expectedSlope, expectedSecondFreq;
    } cases[] = {
        {kRate, 1000.0, 1.0, 100.0, 1.0, 7.87 * 4 * 1000.0},
        {kRate, 1000.0, 1.0, 0.0, 1.0, 0.127 * 1000.0 * 0.25},
        {kRate, 1000.0, 0.5, 2.0, 0.5, 2000.0},
        {kRate, 1000.0, 1.5, 1.0, 1.0, 1000.0},
        {kRate, 1000.0, -0.5, 1.0, 0.0, 1000.0},
        {88200.0, 2000.0, 1.0, 100.0, 1.0, 0.499 * 88200.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        TwoPoleFilter shelf(c.rate, Filter::kHighPass1);
        shelf.setFreq(c.freq);
        shelf.setSlope(c.slope, c.factor);
        EXPECT_EQ(c.freq, shelf.first->freq);
        // The factor is stored as given, even where the frequency it yields is held.
        EXPECT_EQ(c.factor, shelf.slopeFactor);
        EXPECT_EQ(c.expectedSlope, shelf.slope);
        EXPECT_EQ(c.expectedSlope, shelf.second->wetDest);
        EXPECT_DOUBLE_EQ(c.expectedSecondFreq, shelf.second->freq);
    }
}

TEST(TwoPoleFilter, OutputMixesTheSecondSectionIntoTheFirst)
{
    for (int type : {Filter::kLowPass1, Filter::kHighPass1})
        for (double slope : {0.0, 0.3, 1.0}) {
            SCOPED_TRACE(slope);
            TwoPoleFilter shelf(kRate, type);
            shelf.setStatus(0);
            shelf.setFreq(300.0);
            shelf.setSlope(slope, 3.0);

            // Factor 3 puts the second section at 3 × 300 = 900 Hz; the first section runs fully
            // and the second is mixed in at the slope.
            Filter first = onFilter(type, 300.0), second = onFilter(type, 900.0);
            std::vector<double> x = testSignal(64, 5), expected = x;
            first.processFrame(expected.data(), 64);
            mixIn(second, slope, expected);
            shelf.processFrame(x.data(), 64);
            EXPECT_EQ(expected, x);
        }
}

TEST(TwoPoleFilter, OnlyTheFirstSectionSaturates)
{
    TwoPoleFilter shelf(kRate, Filter::kLowPass1);
    shelf.setSaturation(0.5);
    shelf.setCharacter(0.09);
    // Saturation reaches only the first section, while the character goes to both.
    EXPECT_EQ(1, shelf.first->satOn);
    EXPECT_EQ(0, shelf.second->satOn);
    EXPECT_EQ(0.0, shelf.second->saturation);
    EXPECT_EQ(0.001, shelf.second->satC);
    EXPECT_EQ(0.09, shelf.first->character);
    EXPECT_EQ(0.09, shelf.second->character);
}

TEST(SlopeFilter, SkirtsSitAtTheBandEdgesWithinTheirFactors)
{
    // The two edges are 1000 Hz apart and their product is 1000², so their geometric mean is the
    // 1000 Hz centre.
    const double lo = 1000.0 * (std::sqrt(1.25) - 0.5);
    const double hi = lo + 1000.0;
    const struct {
        bool slopeType;
        double factorL, factorR;
        double storedL, storedR, lowSkirt, highSkirt;
    } cases[] = {
        {false, 1.0, 1.0, 1.0, 1.0, lo, hi},
        {false, 0.5, 2.0, 1.0, 1.0, lo, hi},
        {false, 1.5, 0.5, 1.5, 0.5, 1.5 * lo, 0.5 * hi},
        {false, 100.0, 0.01, 100.0, 0.01, 4.0 * hi, 0.25 * lo},
        {true, 100.0, 0.01, 100.0, 0.01, lo, hi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factorL);
        SlopeFilter bell(kRate, Filter::kBandPass);
        bell.setFreq(1000.0);
        bell.setSlopeType(c.slopeType);
        bell.setSlopeL(0.5, c.factorL);
        bell.setSlopeR(0.5, c.factorR);
        EXPECT_EQ(c.storedL, bell.factorL);
        EXPECT_EQ(c.storedR, bell.factorR);
        EXPECT_NEAR(c.lowSkirt, bell.lowSkirt->freq, 1e-9);
        EXPECT_NEAR(c.highSkirt, bell.highSkirt->freq, 1e-9);
    }
    EXPECT_NEAR(618.034, lo, 1e-3);
    EXPECT_NEAR(1618.034, hi, 1e-3);
}

TEST(SlopeFilter, OutputRunsTheBandThenTheHighAndLowSkirts)
{
    const struct {
        double slopeL, slopeR;
    } mixes[] = {{0.0, 0.0}, {0.3, 0.6}, {1.0, 1.0}};
    for (const auto& m : mixes) {
        SCOPED_TRACE(m.slopeL);
        SlopeFilter bell(kRate, Filter::kBandPass);
        bell.setStatus(0);
        bell.setFreq(2000.0);
        bell.setQ(0.5);
        bell.setSlopeL(m.slopeL, 1.0);
        bell.setSlopeR(m.slopeR, 1.0);

        // The reference chain is a band pass at 2000 Hz, then a low pass at the high skirt mixed
        // in by slopeR, then a high pass at the low skirt mixed in by slopeL.
        Filter band = onFilter(Filter::kBandPass, 2000.0, 0.5);
        Filter low = onFilter(Filter::kHighPass1, bell.lowSkirt->freq);
        Filter high = onFilter(Filter::kLowPass1, bell.highSkirt->freq);
        std::vector<double> x = testSignal(64, 6), expected = x;
        band.processFrame(expected.data(), 64);
        mixIn(high, m.slopeR, expected);
        mixIn(low, m.slopeL, expected);
        bell.processFrame(x.data(), 64);
        EXPECT_EQ(expected, x);
    }
}

TEST(SlopeFilter, QOfTheBandIsHeldToItsRangeWhileTheEdgesUseTheSetValue)
{
    SlopeFilter bell(kRate, Filter::kBandPass);
    bell.setQ(2000.0);
    // The composite keeps the Q as set, while its band section is held to 1000.
    EXPECT_EQ(2000.0, bell.q);
    EXPECT_EQ(1000.0, bell.main->q);
}

TEST(SlopeFilter, OnlyTheBandSaturates)
{
    SlopeFilter bell(kRate, Filter::kBandPass);
    bell.setSaturation(0.5);
    EXPECT_EQ(1, bell.main->satOn);
    EXPECT_EQ(0, bell.lowSkirt->satOn);
    EXPECT_EQ(0, bell.highSkirt->satOn);
}

// A kernel gives what the section's own processFrame gives one sample at a
// time, and leaves the section in the same state.
template <SectionTerms Terms = SectionTerms::kSecondOrder, class Section>
void expectKernelMatchesProcessFrame(Section& section)
{
    // The reference is a copy of the section, so both start from the same state.
    Section reference = section;
    const std::vector<double> in = testSignal(48, 8);
    std::vector<double> expected = in, actual = in;
    for (double& s : expected)
        reference.processFrame(&s, 1);
    SectionKernel<Section, Terms> kernel(section);
    for (double& s : actual)
        s = kernel.process(s);
    // store() writes the kernel's state back into the section; the comparisons below require it to
    // match the reference's state after the same samples.
    kernel.store();
    EXPECT_EQ(expected, actual);
    EXPECT_EQ(reference.x0, section.x0);
    EXPECT_EQ(reference.y0, section.y0);
    EXPECT_EQ(reference.x1, section.x1);
    EXPECT_EQ(reference.x2, section.x2);
    EXPECT_EQ(reference.y1, section.y1);
    EXPECT_EQ(reference.y2, section.y2);
    for (int c = 0; c < Filter::kCoeffCount; ++c)
        EXPECT_EQ(reference.coeffs[c], section.coeffs[c]);
    // Only DryWetFilter has the running wet amount to compare.
    if constexpr (std::is_same_v<Section, DryWetFilter>) {
        EXPECT_EQ(reference.wetCur, section.wetCur);
    }
}

TEST(SectionKernel, MatchesProcessFrameInEveryStateOfTheSection)
{
    const char* states[] = {"running", "switched off", "saturating", "gliding"};
    for (const char* state : states) {
        SCOPED_TRACE(state);
        Filter plain = onFilter(Filter::kBandPass, 3000.0, 0.7);
        DryWetFilter mixed(kRate, Filter::kLowPass1, 3000.0, 1.0, 0.0);
        mixed.setStatus(1);
        mixed.setWet(0.3);
        // The 16-sample warm-up gives the sections a non-zero history before their state changes.
        std::vector<double> warmUp = testSignal(16, 9);
        plain.processFrame(warmUp.data(), 16);
        mixed.processFrame(warmUp.data(), 16);
        // Compares pointers into states, which works because state is taken from that same array.
        if (state == states[1]) {
            plain.setStatus(0);
            mixed.setStatus(0);
        } else if (state == states[2]) {
            plain.setSaturation(40.0);
            mixed.setSaturation(40.0);
        } else if (state == states[3]) {
            // Lifts the suspension and sets new targets, so the checks run right after the targets
            // change.
            plain.suspend(false);
            mixed.suspend(false);
            plain.setFreq(5000.0);
            mixed.setWet(0.8);
        }
        expectKernelMatchesProcessFrame(plain);
        expectKernelMatchesProcessFrame(mixed);
    }
}

// The forms without the zero terms give what the full step gives on the
// sections they fit, and leave the others to their own processFrame.
TEST(SectionKernel, EveryFormMatchesProcessFrameOnEveryKindOfSection)
{
    for (int type : {Filter::kBandPass, Filter::kHighPass1, Filter::kLowPass1}) {
        SCOPED_TRACE(type);
        Filter section = onFilter(type, 3000.0, 0.7);
        std::vector<double> warmUp = testSignal(16, 10);
        section.processFrame(warmUp.data(), 16);
        // Two copies of the same warmed section, one for each form.
        Filter first = section, onePole = section;
        expectKernelMatchesProcessFrame<SectionTerms::kFirstOrder>(first);
        expectKernelMatchesProcessFrame<SectionTerms::kOnePole>(onePole);
    }
}

} // namespace
