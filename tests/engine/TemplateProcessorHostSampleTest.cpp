#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "EngineScenarios.h"
#include "ProcessorHarness.h"
#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"

namespace {

using harness::Stereo;
using Velmarin::TemplateProcessor;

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

// A host sample that is not finite counts as silence: the output is the one
// of the same input with zeros in its place, sample for sample.
template <typename T>
void checkNonFiniteInputCountsAsSilence()
{
    const T kInf = std::numeric_limits<T>::infinity();
    const Stereo<double> noise = harness::stereoNoise(3000, 17);
    const Stereo<T> clean{harness::converted<T>(noise.left), harness::converted<T>(noise.right)};
    for (T bad : {std::numeric_limits<T>::quiet_NaN(), kInf, -kInf}) {
        for (int length : {1, 512}) {
            for (int block : {16, 100}) {
                SCOPED_TRACE(testing::Message() << bad << " x" << length << " in blocks of " << block);
                Stereo<T> poisoned = clean, silenced = clean;
                for (int i = 700; i < 700 + length; ++i) {
                    poisoned.left[i] = bad;
                    silenced.left[i] = T(0);
                }
                poisoned.right[0] = bad;
                silenced.right[0] = T(0);
                const Stereo<T> expected = runHeaviest(silenced, block);
                const Stereo<T> out = runHeaviest(poisoned, block);
                ASSERT_TRUE(allFinite(expected));
                EXPECT_EQ(expected.left, out.left);
                EXPECT_EQ(expected.right, out.right);
            }
        }
    }
}

TEST(TemplateProcessorHostSample, NonFiniteDoubleInputCountsAsSilence)
{
    checkNonFiniteInputCountsAsSilence<double>();
}

TEST(TemplateProcessorHostSample, NonFiniteFloatInputCountsAsSilence)
{
    checkNonFiniteInputCountsAsSilence<float>();
}

// State that went bad all the same, here fed straight into every stage, is
// forgotten at the next resume.
TEST(TemplateProcessorHostSample, ResumeForgetsAPoisonedState)
{
    TemplateProcessor p;
    scenarios::apply(p, scenarios::heaviest());
    p.resumeVEK(44100.0);
    const Stereo<double> noise = harness::stereoNoise(1000, 4);
    harness::run(p, noise, 128);

    std::vector<double> nan(TemplateProcessor::kSubBlock * 4, std::numeric_limits<double>::quiet_NaN());
    const int n = static_cast<int>(nan.size());
    for (StripProcessorK84* strip : {&p.primaryL, &p.primaryR, &p.secondaryL, &p.secondaryR})
        strip->processFrame(nan.data(), n);
    for (StripProcessorTX9* strip : {&p.preampL, &p.preampR})
        strip->processFrameStep1(nan.data(), n);
    p.upStage1.processStereo(nan.data(), nan.data(), nan.data(), nan.data(), TemplateProcessor::kSubBlock);
    p.downStage2x.processStereo(nan.data(), nan.data(), nan.data(), nan.data(), n);
    ASSERT_FALSE(allFinite(harness::run(p, noise, 128)));

    p.resumeVEK(44100.0);
    EXPECT_TRUE(allFinite(harness::run(p, noise, 128)));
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

} // namespace
