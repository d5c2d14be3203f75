/*
 * Tests Filter, a two-pole section set by type, rate, frequency, Q and gain, and DryWetFilter,
 * which mixes such a section with its input. Most tests build a filter with makeOnFilter and run
 * deterministic noise or constants through processFrame in place. They then read the public
 * fields: the clamped parameters, the target coefficients destCoeffs, their factored form in
 * positions, the running history x1 to y2, and the glide counters. A filter fresh from
 * makeOnFilter applies a new target from the next sample. After suspend(false), it moves coeffs
 * towards destCoeffs over glideLength samples instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>
#include <vector>

#include "engine/DryWetFilter.h"
#include "engine/Filter.h"
#include "engine/HostSample.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The rate used by most tests, four times 44100.
constexpr double kRate = 176400.0;

// The constructor alone leaves the filter passing blocks unchanged, as the last test shows for the
// dry/wet variant, so setStatus(1) is what switches it on and computes the targets.
Filter makeOnFilter(int type, double rate, double freq, double q, double gain = 0.0)
{
    Filter f(rate, type, freq, q, gain);
    f.setStatus(1);
    return f;
}

// The same seed always gives the same block, so two filters fed copies of it can be compared bit
// for bit.
std::vector<double> noise(int n, unsigned seed = 7)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> d(-1.0, 1.0);
    std::vector<double> v(n);
    for (double& s : v)
        s = d(rng);
    return v;
}

// Turns decibels into a linear amplitude, for example 6 dB into 10^0.3, about 1.995.
double dB(double gain)
{
    return std::pow(10.0, gain / 20.0);
}

// Only rates from 20000 to 400000 inclusive are kept; anything outside, NaN and infinity become
// 44100.
TEST(Filter, SampleRateOutsideTheUsableRangeFallsBackTo44100)
{
    const struct {
        double requested;
        double stored;
    } cases[] = {
        {19999.0, 44100.0},
        {400001.0, 44100.0},
        {20000.0, 20000.0},
        {400000.0, 400000.0},
        {std::numeric_limits<double>::quiet_NaN(), 44100.0},
        {std::numeric_limits<double>::infinity(), 44100.0},
    };
    for (const auto& c : cases) {
        Filter f(48000.0, Filter::kPeak, 1000.0, 1.0, 0.0);
        f.setSampleRate(c.requested);
        EXPECT_EQ(c.stored, f.sampleRate) << c.requested;
        // glideLength is 150 ms of samples, truncated: 6615 at 44100, 60000 at 400000.
        EXPECT_EQ(static_cast<uint64_t>(c.stored * 150.0 / 1000.0), f.glideLength) << c.requested;
    }
}

// The limits are 0.001 to 0.499 times the rate for frequency, 0.0001 to 1000 for Q, and -1000 at
// the bottom for gain.
TEST(Filter, FrequencyQAndGainAreHeldToTheirRanges)
{
    Filter f(kRate, Filter::kPeak, 1000.0, 1.0, 0.0);
    f.setFreq(0.0);
    EXPECT_EQ(0.001, f.freq);
    f.setFreq(0.6 * kRate);
    EXPECT_EQ(0.499 * kRate, f.freq);
    f.setQ(0.0);
    EXPECT_EQ(0.0001, f.q);
    f.setQ(5000.0);
    EXPECT_EQ(1000.0, f.q);
    f.setGain(-2000.0);
    EXPECT_EQ(-1000.0, f.gain);

    // A frequency clamped at one rate stays clamped after re-rating.
    Filter g(44100.0, Filter::kLowPass2, 1000.0, 0.7, 0.0);
    // The clamp uses the rate at the time of setFreq: 30000 at 44100 becomes 22005.9, and raising
    // the rate to 176400 does not bring back 30000, though 0.499 × 176400 would allow it.
    g.setFreq(30000.0);
    g.setSampleRate(176400.0);
    EXPECT_EQ(0.499 * 44100.0, g.freq);
}

// Gains at DC, at the centre frequency and at Nyquist that define each type.
TEST(Filter, EachResponseTypeHasItsDefiningGains)
{
    // NaN in the centre column marks types without a defining centre gain, and their centre check
    // is skipped.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double gain = 6.0;
    const double freq = 1000.0;
    // The centre frequency in radians per sample, about 0.0356 for 1000 Hz at 176400.
    const double w0 = 2.0 * kPi * freq / kRate;
    const double t = 2.0 - std::cos(w0);
    // k is the smaller root of k² − 2tk + 1 = 0; the first-order low-pass does not reach zero at
    // Nyquist but (1 − k)/(1 + k).
    const double k = t - std::sqrt(t * t - 1.0);
    const struct {
        int type;
        double dc, centre, nyquist;
    } cases[] = {
        {Filter::kHighPass2, 0.0, nan, 1.0},
        {Filter::kHighPass1, 0.0, nan, 1.0},
        {Filter::kLowShelf, dB(gain), nan, 1.0},
        {Filter::kPeak, 1.0, dB(gain), 1.0},
        {Filter::kBandPass, 0.0, 1.0, 0.0},
        {Filter::kNotch, 1.0, 0.0, 1.0},
        {Filter::kHighShelf, 1.0, nan, dB(gain)},
        {Filter::kLowPass2, 1.0, nan, 0.0},
        {Filter::kLowPass1, 1.0, nan, (1.0 - k) / (1.0 + k)},
        {Filter::kAllPass, 1.0, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const Filter f = makeOnFilter(c.type, kRate, freq, 0.8, gain);
        // calcA is evaluated at 0 for DC and at π for Nyquist.
        EXPECT_NEAR(c.dc, f.calcA(0.0), 1e-9);
        if (!std::isnan(c.centre)) {
            EXPECT_NEAR(c.centre, f.calcA(w0), 1e-9);
        }
        EXPECT_NEAR(c.nyquist, f.calcA(kPi), 1e-9);
    }
}

TEST(Filter, ProcessingRunsTheTargetCoefficients)
{
    // A constant through a low-pass settles at its DC gain of 1, through a
    // high-pass at 0.
    for (int type : {Filter::kLowPass2, Filter::kHighPass2}) {
        // 20000 samples, over 0.1 s at this rate, give a 500 Hz section time to settle.
        Filter f = makeOnFilter(type, kRate, 500.0, 0.7);
        std::vector<double> x(20000, 1.0);
        f.processFrame(x.data(), static_cast<int>(x.size()));
        EXPECT_NEAR(type == Filter::kLowPass2 ? 1.0 : 0.0, x.back(), 1e-9) << type;
    }
}

TEST(Filter, PolesStayInsideTheUnitCircle)
{
    // The loop relies on the types from kHighPass2 to kAllPass being contiguous. A frequency equal
    // to the rate is clamped by setFreq to 0.499 times it, and column 1 of positions holds the
    // target poles.
    for (int type = Filter::kHighPass2; type <= Filter::kAllPass; ++type)
        for (double rate : {176400.0, 192000.0, 88200.0, 96000.0, 384000.0, 20000.0})
            for (double freq : {10.0, 20.0, 1000.0, 20000.0, rate})
                for (double q : {0.0001, 0.7, 10.0}) {
                    Filter f = makeOnFilter(type, rate, 1000.0, q, 10.0);
                    f.setFreq(freq);
                    const std::complex<double> p1(f.positions[Filter::kPole1Re][1], f.positions[Filter::kPole1Im][1]);
                    const std::complex<double> p2(f.positions[Filter::kPole2Re][1], f.positions[Filter::kPole2Im][1]);
                    EXPECT_LT(std::abs(p1), 1.0) << type << " " << rate << " " << freq << " " << q;
                    EXPECT_LT(std::abs(p2), 1.0) << type << " " << rate << " " << freq << " " << q;
                }
}

// The targets must equal k(1 − z1 z⁻¹)(1 − z2 z⁻¹) over (1 − p1 z⁻¹)(1 − p2 z⁻¹) multiplied out;
// only real parts are compared.
TEST(Filter, FactoredTargetRebuildsTheCoefficients)
{
    for (int type = Filter::kHighPass2; type <= Filter::kAllPass; ++type) {
        const Filter f = makeOnFilter(type, kRate, 3000.0, 0.7, -4.0);
        const double k = f.positions[Filter::kGainK][1];
        const std::complex<double> z1(f.positions[Filter::kZero1Re][1], f.positions[Filter::kZero1Im][1]);
        const std::complex<double> z2(f.positions[Filter::kZero2Re][1], f.positions[Filter::kZero2Im][1]);
        const std::complex<double> p1(f.positions[Filter::kPole1Re][1], f.positions[Filter::kPole1Im][1]);
        const std::complex<double> p2(f.positions[Filter::kPole2Re][1], f.positions[Filter::kPole2Im][1]);
        EXPECT_NEAR(f.destCoeffs[Filter::kB0], k, 1e-12) << type;
        EXPECT_NEAR(f.destCoeffs[Filter::kB1], (-(z1 + z2) * k).real(), 1e-12) << type;
        EXPECT_NEAR(f.destCoeffs[Filter::kB2], (z1 * z2 * k).real(), 1e-12) << type;
        EXPECT_NEAR(f.destCoeffs[Filter::kA1], (-(p1 + p2)).real(), 1e-12) << type;
        EXPECT_NEAR(f.destCoeffs[Filter::kA2], (p1 * p2).real(), 1e-12) << type;
    }
}

TEST(Filter, FirstOrderLowPassNearHalfTheRate)
{
    // This is the highest frequency setFreq accepts; the pole, −a1, is expected near 0.1716 within
    // 1e-3.
    const Filter f = makeOnFilter(Filter::kLowPass1, kRate, 0.499 * kRate, 1.0);
    EXPECT_NEAR(0.1716, -f.destCoeffs[Filter::kA1], 1e-3);
}

TEST(Filter, LongSilenceAfterAnImpulseLeavesNoSubnormals)
{
    // Two million samples are about 11.3 s of decay from one impulse through a 20 Hz low-pass.
    Filter f = makeOnFilter(Filter::kLowPass2, kRate, 20.0, 0.7);
    std::vector<double> x(2000000, 0.0);
    x[0] = 1.0;
    f.processFrame(x.data(), static_cast<int>(x.size()));
    for (double v : x)
        ASSERT_NE(FP_SUBNORMAL, std::fpclassify(v));
    // What is left is a tiny residue far above the subnormal range.
    EXPECT_LT(std::fabs(x.back()), 1e-40);
    // The feedback history must also stay out of the subnormal range, not only the block.
    EXPECT_NE(FP_SUBNORMAL, std::fpclassify(f.y1));
    EXPECT_NE(FP_SUBNORMAL, std::fpclassify(f.y2));
}

// Type kOff with status 1 leaves both the block and the seeded history untouched, whereas status
// 0, next test, clears the history.
TEST(Filter, TypeZeroChangesNeitherBlockNorState)
{
    Filter f(kRate, Filter::kOff, 1000.0, 1.0, 0.0);
    f.setStatus(1);
    f.x1 = 0.25;
    f.y2 = -0.5;
    const std::vector<double> in = noise(64);
    std::vector<double> x = in;
    f.processFrame(x.data(), 64);
    EXPECT_EQ(in, x);
    EXPECT_EQ(0.25, f.x1);
    EXPECT_EQ(-0.5, f.y2);
}

TEST(Filter, SwitchedOffPassesTheBlockAndClearsTheHistory)
{
    Filter f = makeOnFilter(Filter::kPeak, kRate, 1000.0, 1.0, 6.0);
    std::vector<double> x = noise(64);
    f.processFrame(x.data(), 64);
    f.setStatus(0);
    const std::vector<double> in = noise(64, 9);
    x = in;
    f.processFrame(x.data(), 64);
    EXPECT_EQ(in, x);
    EXPECT_EQ(0.0, f.x1);
    EXPECT_EQ(0.0, f.x2);
    EXPECT_EQ(0.0, f.y1);
    EXPECT_EQ(0.0, f.y2);
}

// freq is written directly, bypassing setFreq, so only the off-to-on transition of setStatus
// recomputes destCoeffs; repeating status 1 keeps the old targets.
TEST(Filter, UnchangedStatusDoesNotRecalculate)
{
    Filter f = makeOnFilter(Filter::kPeak, kRate, 1000.0, 1.0, 6.0);
    const double before = f.destCoeffs[Filter::kA1];
    f.freq = 5000.0;
    f.setStatus(1);
    EXPECT_EQ(before, f.destCoeffs[Filter::kA1]);
    f.setStatus(0);
    f.setStatus(1);
    EXPECT_NE(before, f.destCoeffs[Filter::kA1]);
}

// EXPECT_EQ needs the same grouping of sums as processFrame, since floating-point addition is not
// associative: b1·x1 + b0·x, then + b2·x2, then − a1·y1 − a2·y2.
TEST(Filter, NewSettingActsFromTheNextSampleOnTheRunningHistory)
{
    Filter f = makeOnFilter(Filter::kLowPass2, kRate, 1000.0, 0.7);
    std::vector<double> x = noise(32);
    f.processFrame(x.data(), 32);
    const double x1 = f.x1, x2 = f.x2, y1 = f.y1, y2 = f.y2;

    f.setFreq(3000.0);
    double sample = 0.5;
    f.processFrame(&sample, 1);

    const double* c = f.destCoeffs;
    const double expected = ((c[Filter::kB1] * x1 + c[Filter::kB0] * 0.5) + c[Filter::kB2] * x2)
                            - c[Filter::kA1] * y1 - c[Filter::kA2] * y2;
    EXPECT_EQ(expected, sample);
}

TEST(Filter, UnsuspendedFilterGlidesToItsTargetInOneGlideLength)
{
    // At 44100 the glide lasts 6615 samples. 3307 of them leave coeffs strictly between the start
    // and the target, and a further 6615 finish the glide exactly, with stepsLeft at 0.
    Filter f = makeOnFilter(Filter::kPeak, 44100.0, 1000.0, 1.0, 6.0);
    f.suspend(false);
    const double from = f.coeffs[Filter::kA1];
    f.setFreq(4000.0);
    ASSERT_EQ(f.glideLength, f.stepsLeft);

    std::vector<double> x(f.glideLength / 2, 0.0);
    f.processFrame(x.data(), static_cast<int>(x.size()));
    const double halfway = f.coeffs[Filter::kA1];
    EXPECT_GT(std::fabs(halfway - from), 0.0);
    EXPECT_GT(std::fabs(halfway - f.destCoeffs[Filter::kA1]), 0.0);

    x.assign(f.glideLength, 0.0);
    f.processFrame(x.data(), static_cast<int>(x.size()));
    EXPECT_EQ(0u, f.stepsLeft);
    // Only coefficient indices from kA1 up to kCoeffCount are checked.
    for (int c = Filter::kA1; c < Filter::kCoeffCount; ++c)
        EXPECT_EQ(f.destCoeffs[c], f.coeffs[c]);
}

TEST(Filter, SuspendKeepsAHistoryInputCanLeaveAndForgetsAnyOther)
{
    const double kInf = std::numeric_limits<double>::infinity();
    // Each bad value is NaN, infinite, or far beyond the loudest host sample.
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf, 1e30, -1e200}) {
        Filter f = makeOnFilter(Filter::kPeak, kRate, 1000.0, 1.0, 6.0);
        std::vector<double> x = noise(32);
        f.processFrame(x.data(), 32);
        // The loudest sample the engine takes in leaves a history that carries over.
        x.assign(1, -kLoudestHostSample);
        f.processFrame(x.data(), 1);
        const Filter finite = f;
        f.suspend(true);
        EXPECT_EQ(finite.x1, f.x1);
        EXPECT_EQ(finite.x2, f.x2);
        EXPECT_EQ(finite.y1, f.y1);
        EXPECT_EQ(finite.y2, f.y2);

        // Once one sample is not finite or beyond any input, every later
        // output stays far off until a suspend.
        x.assign(1, bad);
        f.processFrame(x.data(), 1);
        x = noise(32);
        f.processFrame(x.data(), 32);
        // Written as not below 1e20, so that a NaN output, for which every comparison is false,
        // also passes.
        EXPECT_FALSE(std::fabs(x.back()) < 1e20) << bad;
        // suspend(true) has to zero every history value, including x0 and y0, for the later output
        // to be finite again.
        f.suspend(true);
        for (double held : {f.x0, f.x1, f.x2, f.y0, f.y1, f.y2})
            EXPECT_EQ(0.0, held);
        x = noise(32);
        f.processFrame(x.data(), 32);
        for (double y : x)
            EXPECT_TRUE(std::isfinite(y)) << bad;
    }
}

// satK × satC is 1 in both states: 1000/30 × 0.03 on, 1000 × 0.001 off. satK doubles with the
// rate, from 33.3 at 44100 to 66.7 at 88200.
TEST(Filter, SaturationConstantsFollowAmountRateFrequencyAndQ)
{
    Filter f(44100.0, Filter::kLowPass2, 1000.0, 1.0, 0.0);
    f.setSaturation(1.0);
    EXPECT_EQ(1, f.satOn);
    EXPECT_NEAR(1000.0 / 30.0, f.satK, 1e-12);
    EXPECT_NEAR(0.03, f.satC, 1e-15);

    f.setSampleRate(88200.0);
    EXPECT_NEAR(1000.0 / 15.0, f.satK, 1e-12);

    f.setSaturation(0.0);
    EXPECT_EQ(0, f.satOn);
    EXPECT_EQ(1000.0, f.satK);
    EXPECT_EQ(0.001, f.satC);
}

TEST(Filter, SaturationBendsOnlyTheFeedback)
{
    Filter plain = makeOnFilter(Filter::kLowPass2, 44100.0, 1000.0, 1.0);
    // A copy made after switching on, so both start from the same targets and an empty history.
    Filter bent = plain;
    bent.setSaturation(5.0);
    std::vector<double> a = noise(64), b = a;
    plain.processFrame(a.data(), 64);
    bent.processFrame(b.data(), 64);
    // The first sample has no feedback yet; later ones differ.
    EXPECT_EQ(a[0], b[0]);
    EXPECT_NE(a[63], b[63]);
}

TEST(DryWetFilter, DryMixPassesInputWhileTheFilterRunsAndWetMatchesAPlainFilter)
{
    // Block lengths of 37 are not a power of two. With wet at 1, the outputs must match the plain
    // filter bit for bit, which shows the inner filter kept running through the dry blocks.
    DryWetFilter mixed(kRate, Filter::kBandPass, 2000.0, 0.7, 0.0);
    mixed.setStatus(1);
    mixed.setWet(0.0);
    Filter plain = makeOnFilter(Filter::kBandPass, kRate, 2000.0, 0.7);

    for (int block = 0; block < 4; ++block) {
        const std::vector<double> in = noise(37, block);
        std::vector<double> dry = in, reference = in;
        mixed.processFrame(dry.data(), 37);
        plain.processFrame(reference.data(), 37);
        EXPECT_EQ(in, dry);
    }

    mixed.setWet(1.0);
    const std::vector<double> in = noise(64, 99);
    std::vector<double> wet = in, reference = in;
    mixed.processFrame(wet.data(), 64);
    plain.processFrame(reference.data(), 64);
    EXPECT_EQ(reference, wet);
}

TEST(DryWetFilter, SwitchedOffPassesTheBlockWhateverTheMix)
{
    // setStatus(1) is never called here, so the block passes even at full wet.
    DryWetFilter mixed(kRate, Filter::kPeak, 2000.0, 0.7, 6.0);
    mixed.setWet(1.0);
    const std::vector<double> in = noise(16);
    std::vector<double> x = in;
    mixed.processFrame(x.data(), 16);
    EXPECT_EQ(in, x);
}

} // namespace
