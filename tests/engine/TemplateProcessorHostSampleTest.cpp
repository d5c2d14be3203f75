#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "EngineScenarios.h"
#include "ProcessorHarness.h"
#include "editions/Edition.h"
#include "engine/HostSample.h"
#include "engine/TemplateProcessor.h"

namespace {

using harness::Stereo;
using Velmarin::TemplateProcessor;

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
const double kFloatMax = std::numeric_limits<float>::max();

// Everything working, with a polarity request waiting, so that the quietest
// sample of the first block is looked for among the bad ones too.
template <typename T>
Stereo<T> runHeaviest(const Stereo<T>& input, int block)
{
    TemplateProcessor p;
    scenarios::apply(p, scenarios::heaviest());
    p.resumeVEK(48000.0);
    scenarios::apply(p, {{Edition::kIdPhaseL, 1.0f}, {Edition::kIdPhaseR, 1.0f}});
    return harness::run(p, input, block);
}

template <typename T>
bool allFinite(const Stereo<T>& x)
{
    for (const std::vector<T>* channel : {&x.left, &x.right})
        for (T v : *channel)
            if (!std::isfinite(v))
                return false;
    return true;
}

// A host sample that is not finite, or louder than the loudest the engine
// takes in, counts as silence: the output is the one of the same input with
// zeros in its place, sample for sample. One at the bound is taken as it is.
template <typename T>
void checkBadInputCountsAsSilence()
{
    const T loudest = static_cast<T>(kLoudestHostSample);
    const struct {
        T sample;
        bool silence;
    } cases[] = {
        {T(kNaN), true},
        {T(kInf), true},
        {T(-kInf), true},
        {std::nextafter(loudest, T(kInf)), true},
        {T(-1e20), true},
        {-std::numeric_limits<T>::max(), true},
        {loudest, false},
        {-loudest, false},
    };
    const Stereo<double> noise = harness::stereoNoise(3000, 17);
    const Stereo<T> clean{harness::converted<T>(noise.left), harness::converted<T>(noise.right)};
    for (const auto& c : cases) {
        for (int length : {1, 512}) {
            for (int block : {16, 100}) {
                SCOPED_TRACE(testing::Message() << c.sample << " x" << length << " in blocks of " << block);
                Stereo<T> poisoned = clean, silenced = clean;
                for (int i = 700; i < 700 + length; ++i) {
                    poisoned.left[i] = c.sample;
                    silenced.left[i] = T(0);
                }
                poisoned.right[0] = c.sample;
                silenced.right[0] = T(0);
                const Stereo<T> expected = runHeaviest(silenced, block);
                const Stereo<T> out = runHeaviest(poisoned, block);
                ASSERT_TRUE(allFinite(expected));
                ASSERT_TRUE(allFinite(out));
                if (c.silence) {
                    EXPECT_EQ(expected.left, out.left);
                    EXPECT_EQ(expected.right, out.right);
                } else {
                    EXPECT_NE(expected.left, out.left);
                }
            }
        }
    }
}

TEST(TemplateProcessorHostSample, NonFiniteOrHugeDoubleInputCountsAsSilence)
{
    checkBadInputCountsAsSilence<double>();
}

TEST(TemplateProcessorHostSample, NonFiniteOrHugeFloatInputCountsAsSilence)
{
    checkBadInputCountsAsSilence<float>();
}

// A track whose upstream plug-in blew up: a 1 kHz sine at 0.1 through the
// factory Default at 48 kHz, with huge samples on the left from kHit on.
constexpr double kRate = 48000.0;
constexpr int kHit = 4800;
constexpr int kLength = kHit + 12000;
constexpr int kBlock = 512;
// One period of the sine: the window whose peak gives the level.
constexpr int kWindow = 48;
// Host samples a sample stays in the resamplers at fourfold oversampling: 64
// in the first up stage, 64 at twice the rate in the second, 64 at four times
// the rate in the first down stage and 256 at twice the rate in the second.
constexpr int kResamplerSpan = 64 + 32 + 16 + 128;

struct Blowup {
    double sample;
    int count;
};

template <typename T>
Stereo<T> sineWith(const Blowup& blowup)
{
    constexpr double kTwoPi = 6.283185307179586;
    Stereo<T> x{std::vector<T>(kLength), std::vector<T>(kLength)};
    for (int i = 0; i < kLength; ++i)
        x.left[i] = x.right[i] = static_cast<T>(0.1 * std::sin(kTwoPi * 1000.0 * i / kRate));
    for (int i = 0; i < blowup.count; ++i)
        x.left[kHit + i] = static_cast<T>(i % 2 ? -blowup.sample : blowup.sample);
    return x;
}

template <typename T>
Stereo<T> slice(const Stereo<T>& x, int from, int to)
{
    return {std::vector<T>(x.left.begin() + from, x.left.begin() + to),
            std::vector<T>(x.right.begin() + from, x.right.begin() + to)};
}

// Through a processor set up with the given settings, resumed once more
// before sample `resumeAt`.
template <typename T>
Stereo<T> runResumedAt(const std::vector<scenarios::Setting>& settings, const Stereo<T>& input, int resumeAt)
{
    TemplateProcessor p;
    scenarios::apply(p, settings);
    p.resumeVEK(kRate);
    Stereo<T> out = harness::run(p, slice(input, 0, resumeAt), kBlock);
    p.resumeVEK(kRate);
    const Stereo<T> tail = harness::run(p, slice(input, resumeAt, static_cast<int>(input.left.size())), kBlock);
    out.left.insert(out.left.end(), tail.left.begin(), tail.left.end());
    out.right.insert(out.right.end(), tail.right.begin(), tail.right.end());
    return out;
}

template <typename T>
double windowPeak(const std::vector<T>& x, int from)
{
    double peak = 0.0;
    for (int i = from; i < from + kWindow; ++i)
        peak = std::max(peak, std::fabs(static_cast<double>(x[i])));
    return peak;
}

// The start of the first window from `from` on whose peak is more than 1 dB
// off the reference's, in either channel; -1 when there is none.
template <typename T>
int firstWindowOffLevel(const Stereo<T>& reference, const Stereo<T>& out, int from)
{
    const int length = static_cast<int>(out.left.size());
    for (int at = from; at + kWindow <= length; at += kWindow) {
        for (const auto channel : {&Stereo<T>::left, &Stereo<T>::right}) {
            const double dB = 20.0 * std::log10(windowPeak(out.*channel, at) / windowPeak(reference.*channel, at));
            if (!(std::fabs(dB) <= 1.0))
                return at;
        }
    }
    return -1;
}

// Once the huge samples have left the resamplers the output is back at the
// clean sine's level, and so it is after a resume soon after them.
template <typename T>
void checkOutputRecoversFrom(const std::vector<Blowup>& blowups)
{
    const std::vector<scenarios::Setting> settings = scenarios::factoryDefault();
    const Stereo<T> clean = sineWith<T>({0.0, 0});
    for (const Blowup& blowup : blowups) {
        SCOPED_TRACE(testing::Message() << blowup.count << " x " << blowup.sample);
        const Stereo<T> input = sineWith<T>(blowup);
        const int gone = kHit + blowup.count + kResamplerSpan;
        const int resumeAt = kHit + blowup.count + 2400;
        EXPECT_EQ(-1, firstWindowOffLevel(runResumedAt(settings, clean, kLength),
                                          runResumedAt(settings, input, kLength), gone));
        EXPECT_EQ(-1, firstWindowOffLevel(runResumedAt(settings, clean, resumeAt),
                                          runResumedAt(settings, input, resumeAt), resumeAt + kResamplerSpan));
    }
}

TEST(TemplateProcessorHostSample, DoubleOutputRecoversFromHugeSamples)
{
    checkOutputRecoversFrom<double>({{1e15, 1}, {1e17, 1}, {1e20, 1}, {kFloatMax, 1}, {1e200, 1}, {1e300, 64}});
}

TEST(TemplateProcessorHostSample, FloatOutputRecoversFromHugeSamples)
{
    checkOutputRecoversFrom<float>({{1e15, 1}, {1e17, 1}, {1e20, 1}, {kFloatMax, 1}, {1e38, 64}});
}

// State that went bad all the same, here fed straight into every stage and
// set into the gains on their way, is forgotten at the next resume: from then
// on the output keeps the level of a twin that never went bad. Until then
// nothing that is not finite reaches the host.
TEST(TemplateProcessorHostSample, ResumeForgetsAPoisonedState)
{
    const std::vector<scenarios::Setting> settings = scenarios::heaviest();
    const Stereo<double> noise = harness::stereoNoise(1000, 4);
    for (double poison : {kNaN, 1e30, -1e200}) {
        SCOPED_TRACE(poison);
        TemplateProcessor p, twin;
        for (TemplateProcessor* each : {&p, &twin}) {
            scenarios::apply(*each, settings);
            each->resumeVEK(44100.0);
            harness::run(*each, noise, 128);
        }

        // Each stage works in place, so each takes a block of its own.
        const int n = TemplateProcessor::kSubBlock * 4;
        const auto bad = [n, poison] { return std::vector<double>(n, poison); };
        for (StripProcessorK84* strip : {&p.primaryL, &p.primaryR, &p.secondaryL, &p.secondaryR}) {
            strip->processFrame(bad().data(), n);
            strip->outCur = poison;
            strip->rampLeft = strip->rampLength;
        }
        for (StripProcessorTX9* strip : {&p.preampL, &p.preampR}) {
            strip->processFrameStep1(bad().data(), n);
            strip->driveCur = strip->compCur = strip->outputCur = poison;
        }
        std::vector<double> in = bad(), out = bad();
        p.upStage1.processStereo(in.data(), in.data(), out.data(), out.data(), TemplateProcessor::kSubBlock);
        p.downStage2x.processStereo(in.data(), in.data(), out.data(), out.data(), n);
        const Stereo<double> poisoned = harness::run(p, noise, 128);
        EXPECT_TRUE(allFinite(poisoned));
        ASSERT_NE(-1, firstWindowOffLevel(harness::run(twin, noise, 128), poisoned, kResamplerSpan));

        p.resumeVEK(44100.0);
        twin.resumeVEK(44100.0);
        EXPECT_EQ(-1, firstWindowOffLevel(harness::run(twin, noise, 128), harness::run(p, noise, 128), kResamplerSpan));
    }
}

// Random settings of every parameter, arrangement, rate and block lengths,
// and bursts of samples no real signal holds: each output is the one of the
// same input with the bursts silenced, and holds nothing that is not finite.
template <typename T>
void checkRandomBursts(unsigned seed)
{
    const T pool[] = {T(kNaN), T(kInf), std::nextafter(static_cast<T>(kLoudestHostSample), T(kInf)), T(1e20),
                      std::numeric_limits<T>::max()};
    const double rates[] = {44100.0, 48000.0, 96000.0, 192000.0};
    std::mt19937 draw(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const auto below = [&draw](int count) { return static_cast<int>(draw() % static_cast<unsigned>(count)); };
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const int length = 1024 + below(1024);
        const Stereo<double> noise = harness::stereoNoise(length, seed + round);
        Stereo<T> poisoned{harness::converted<T>(noise.left), harness::converted<T>(noise.right)};
        Stereo<T> silenced = poisoned;
        for (int bursts = 1 + below(3); bursts > 0; --bursts) {
            const int start = below(length - 64), count = 1 + below(64);
            std::vector<T>& channel = below(2) ? poisoned.left : poisoned.right;
            std::vector<T>& quiet = &channel == &poisoned.left ? silenced.left : silenced.right;
            for (int i = start; i < start + count; ++i) {
                channel[i] = below(2) ? pool[below(5)] : -pool[below(5)];
                quiet[i] = T(0);
            }
        }
        std::vector<int> blocks(8);
        for (int& block : blocks)
            block = 1 + below(512);

        std::vector<scenarios::Setting> settings;
        for (int id = 0; id < Edition::kNumParams; ++id)
            settings.push_back({id, unit(draw)});
        settings.push_back({Edition::kIdPower, 1.0f});
        const int arrangement = below(4);
        const double rate = rates[below(4)];
        TemplateProcessor p, twin;
        for (TemplateProcessor* each : {&p, &twin}) {
            scenarios::apply(*each, settings);
            each->stereoIn = (arrangement & 1) == 0;
            each->stereoOut = (arrangement & 2) == 0;
            each->resumeVEK(rate);
        }
        const Stereo<T> out = harness::run(p, poisoned, blocks);
        ASSERT_TRUE(allFinite(out));
        const Stereo<T> expected = harness::run(twin, silenced, blocks);
        ASSERT_EQ(expected.left, out.left);
        ASSERT_EQ(expected.right, out.right);
    }
}

TEST(TemplateProcessorHostSample, RandomDoubleBurstsCountAsSilence)
{
    checkRandomBursts<double>(5);
}

TEST(TemplateProcessorHostSample, RandomFloatBurstsCountAsSilence)
{
    checkRandomBursts<float>(6);
}

// Loud noise, then a tail that fades through the float subnormals: the float
// output is the double output rounded, with every subnormal made a zero of
// the same sign.
TEST(TemplateProcessorHostSample, FloatOutputHoldsNoSubnormals)
{
    const int loud = 20000, total = 180000;
    Stereo<double> noise = harness::stereoNoise(total, 23);
    for (std::vector<double>* channel : {&noise.left, &noise.right})
        std::fill(channel->begin() + loud, channel->end(), 0.0);
    const Stereo<float> narrow{harness::converted<float>(noise.left), harness::converted<float>(noise.right)};
    const Stereo<double> input{harness::converted<double>(narrow.left), harness::converted<double>(narrow.right)};

    TemplateProcessor single, twin;
    for (TemplateProcessor* p : {&single, &twin}) {
        scenarios::apply(*p, scenarios::factoryDefault());
        p->resumeVEK(44100.0);
    }
    const Stereo<float> out = harness::run(single, narrow, 512);
    const Stereo<double> wide = harness::run(twin, input, 512);

    int subnormalsRounded = 0;
    for (int c = 0; c < 2; ++c) {
        const std::vector<float>& got = c == 0 ? out.left : out.right;
        const std::vector<double>& exact = c == 0 ? wide.left : wide.right;
        for (int i = 0; i < total; ++i) {
            const float rounded = static_cast<float>(exact[i]);
            const bool subnormal = std::fpclassify(rounded) == FP_SUBNORMAL;
            subnormalsRounded += subnormal ? 1 : 0;
            ASSERT_NE(FP_SUBNORMAL, std::fpclassify(got[i])) << i;
            ASSERT_EQ(subnormal ? 0.0f : rounded, got[i]) << i;
            ASSERT_EQ(std::signbit(rounded), std::signbit(got[i])) << i;
        }
    }
    EXPECT_GT(subnormalsRounded, 0);
}

// Nothing that is not finite goes out, nor a double the conversion to float
// would make inf: each goes out as silence. Every other value goes out as it
// is, a float subnormal as a zero of its sign.
TEST(HostSample, OnlyFiniteSamplesGoOut)
{
    const struct {
        double engine, asFloat, asDouble;
    } cases[] = {
        {0.25, 0.25, 0.25},
        {-kLoudestHostSample, -kLoudestHostSample, -kLoudestHostSample},
        {kFloatMax, kFloatMax, kFloatMax},
        {-1e39, 0.0, -1e39},
        {std::numeric_limits<double>::max(), 0.0, std::numeric_limits<double>::max()},
        {kInf, 0.0, 0.0},
        {-kInf, 0.0, 0.0},
        {kNaN, 0.0, 0.0},
        {-1e-40, -0.0, -1e-40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine);
        const float narrow = toHost<float>(c.engine);
        const double wide = toHost<double>(c.engine);
        EXPECT_EQ(static_cast<float>(c.asFloat), narrow);
        EXPECT_EQ(std::signbit(c.asFloat), std::signbit(narrow));
        EXPECT_EQ(c.asDouble, wide);
        EXPECT_EQ(std::signbit(c.asDouble), std::signbit(wide));
    }
}

} // namespace
