/*
 * Checks where TemplateProcessor routes the signal by comparing whole output buffers from runs
 * that differ in one setting or in channel arrangement. runWith builds a fresh processor for every
 * run, sets its input and output width, applies the settings, resumes at 44100 Hz and feeds the
 * input through harness::run in fixed blocks, so every compared run starts from the same state.
 * The full edition's tests cover monitor modes, channel bypass, mid/side coding and a mono input
 * feeding the stereo path. The stereo edition skips those and checks only that a mono input runs
 * channel one alone. Most comparisons are exact, so any extra arithmetic in a compared path shows
 * up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ProcessorHarness.h"
#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"

namespace {

using harness::Setting;
using harness::Stereo;
using Velmarin::TemplateProcessor;

// Different settings on the two channels, so that their outputs differ.
const std::vector<Setting> kUnevenSettings = {
    {Edition::kIdTX14, 1.0f},    {Edition::kIdDriveL, 0.9f},  {Edition::kIdOutputR, 0.3f},
    {Edition::kIdLFreqL, 0.5f},  {Edition::kIdLGainL, 0.8f},  {Edition::kIdMFreqR, 0.4f},
    {Edition::kIdMGainR, 0.2f},  {Edition::kIdHFreqL, 0.3f},  {Edition::kIdHGainL, 0.1f},
};

// runWith turns each arrangement into two flags: kOneInOneOut clears both, kOneInTwoOut sets only
// stereoOut, and kTwoInTwoOut sets both.
enum Arrangement { kOneInOneOut, kOneInTwoOut, kTwoInTwoOut };

// The settings go in before resumeVEK, so each run starts from them instead of moving toward them
// while the output is being recorded.
Stereo<double> runWith(const std::vector<Setting>& settings, Arrangement arrangement, const Stereo<double>& input,
                       int block = 100)
{
    TemplateProcessor p;
    p.stereoIn = arrangement == kTwoInTwoOut;
    p.stereoOut = arrangement != kOneInOneOut;
    harness::apply(p, settings);
    p.resumeVEK(44100.0);
    return harness::run(p, input, block);
}

// Both vectors are taken by value, so the shared settings table is never modified and the extra
// entries come after it.
std::vector<Setting> plus(std::vector<Setting> settings, std::vector<Setting> more)
{
    settings.insert(settings.end(), more.begin(), more.end());
    return settings;
}

// The other channel's input is never read where only channel 1 comes in.
Stereo<double> withUnreadChannel2(const std::vector<double>& left)
{
    // Channel 2 is filled with NaN because one read of it would spread NaN into the output, and
    // the exact vector comparisons would then fail, since NaN never equals itself.
    return {left, std::vector<double>(left.size(), std::numeric_limits<double>::quiet_NaN())};
}

// Each channel value is checked against sums and differences of the plain stereo output. Value 0
// gives the sum, 0.25 the left channel, 0.5 stereo, 0.75 the right channel and 1 the difference,
// each on both outputs unless the mode is stereo.
TEST(TemplateProcessorPath, MonitorModesOnTheStereoPath)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition has no monitor modes";
    const Stereo<double> input = harness::stereoNoise(600, 3);
    // kIdChannel is not set here, and a fresh processor has channelMode 2, the same mode as value
    // 0.5, so lr is the plain stereo result.
    const Stereo<double> lr = runWith(kUnevenSettings, kTwoInTwoOut, input);
    // The sum is not halved, so mode 0 must output L+R at full scale.
    std::vector<double> sum(600), difference(600);
    for (int i = 0; i < 600; ++i) {
        sum[i] = lr.left[i] + lr.right[i];
        difference[i] = lr.left[i] - lr.right[i];
    }
    // The switch tests read the value as value×4 rounded half up, so 2.0 becomes 8, which is
    // outside 0..4.
    const struct {
        float value;
        std::vector<double> out1, out2;
    } cases[] = {
        {0.0f, sum, sum},
        {0.25f, lr.left, lr.left},
        {0.5f, lr.left, lr.right},
        {0.75f, lr.right, lr.right},
        {1.0f, difference, difference},
        {2.0f, lr.left, lr.right}, // outside 0..4 acts as "Stereo"
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Stereo<double> out = runWith(plus(kUnevenSettings, {{Edition::kIdChannel, c.value}}), kTwoInTwoOut, input);
        EXPECT_EQ(c.out1, out.left);
        EXPECT_EQ(c.out2, out.right);
    }

    // Power off passes both channels as they come out of the resamplers.
    const std::vector<Setting> off = {{Edition::kIdPower, 0.0f}};
    const Stereo<double> plain = runWith(off, kTwoInTwoOut, input);
    for (float mode : {0.0f, 1.0f}) {
        const Stereo<double> out = runWith(plus(off, {{Edition::kIdChannel, mode}}), kTwoInTwoOut, input);
        EXPECT_EQ(plain.left, out.left);
        EXPECT_EQ(plain.right, out.right);
    }
}

// Only TX14 and the difference mode are set, so both channels have equal settings. Exact zeros
// therefore require the two strips to give bit-identical output for identical input.
TEST(TemplateProcessorPath, SideOfIdenticalChannelsIsSilence)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition has no monitor modes";
    const std::vector<double> mono = harness::noise(300, 4);
    const Stereo<double> out =
        runWith({{Edition::kIdTX14, 1.0f}, {Edition::kIdChannel, 1.0f}}, kTwoInTwoOut, {mono, mono});
    EXPECT_EQ(std::vector<double>(300, 0.0), out.left);
    EXPECT_EQ(std::vector<double>(300, 0.0), out.right);
}

// With only one channel, sum mode gives 2×l, the left, stereo and right modes all give l, and
// difference mode gives zeros.
TEST(TemplateProcessorPath, MonitorModesOnTheMonoPath)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition has no monitor modes";
    const Stereo<double> input = withUnreadChannel2(harness::noise(600, 5));
    const std::vector<double> l = runWith(kUnevenSettings, kOneInOneOut, input).left;
    std::vector<double> doubled(600);
    for (int i = 0; i < 600; ++i)
        doubled[i] = 2.0 * l[i];
    const struct {
        float value;
        std::vector<double> out;
    } cases[] = {
        {0.0f, doubled}, {0.25f, l}, {0.5f, l}, {0.75f, l}, {1.0f, std::vector<double>(600, 0.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Stereo<double> out = runWith(plus(kUnevenSettings, {{Edition::kIdChannel, c.value}}), kOneInOneOut, input);
        EXPECT_EQ(c.out, out.left);
        EXPECT_EQ(std::vector<double>(600, -99.0), out.right); // out[1] is never written
    }
}

// The full edition runs its stereo path for one input and two outputs, with
// the one input on both channels.
TEST(TemplateProcessorPath, MonoInputFeedsBothChannelsOfTheStereoPath)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition runs the mono path here";
    const std::vector<double> mono = harness::noise(500, 6);
    const Stereo<double> twin = runWith(kUnevenSettings, kTwoInTwoOut, {mono, mono});
    const Stereo<double> out = runWith(kUnevenSettings, kOneInTwoOut, withUnreadChannel2(mono));
    EXPECT_EQ(twin.left, out.left);
    EXPECT_EQ(twin.right, out.right);
}

// A bypass value of 1 switches a channel off. That channel must then equal the power-off output,
// while the other channel stays fully processed.
TEST(TemplateProcessorPath, ChannelSwitchedOffIsOnlyResampled)
{
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition's channels are always on";
    const Stereo<double> input = harness::stereoNoise(600, 7);
    const Stereo<double> resampled = runWith({{Edition::kIdPower, 0.0f}}, kTwoInTwoOut, input);
    // The inverted run gives the reference for the channel that stays on. The switched-off channel
    // must still match the uninverted power-off output.
    const Stereo<double> processed = runWith(kUnevenSettings, kTwoInTwoOut, input);
    // Inverted polarities show that no polarity work touches the channel.
    const std::vector<Setting> inverted = plus(kUnevenSettings, {{Edition::kIdPhaseL, 1.0f}, {Edition::kIdPhaseR, 1.0f}});
    const Stereo<double> processedInverted = runWith(inverted, kTwoInTwoOut, input);

    const Stereo<double> oneOff = runWith(plus(inverted, {{Edition::kIdBpsCh1, 1.0f}}), kTwoInTwoOut, input);
    EXPECT_EQ(resampled.left, oneOff.left);
    EXPECT_EQ(processedInverted.right, oneOff.right);

    // Channel 2 is switched off without the polarity changes, so channel 1 must match the ordinary
    // processed run.
    const Stereo<double> twoOff = runWith(plus(kUnevenSettings, {{Edition::kIdBpsCh2, 1.0f}}), kTwoInTwoOut, input);
    EXPECT_EQ(processed.left, twoOff.left);
    EXPECT_EQ(resampled.right, twoOff.right);
}

// Mono mid/side drives the strips with twice the signal and halves the result.
TEST(TemplateProcessorPath, MonoMidSideIsTheHalvedOutputOfTwiceTheInput)
{
    // EXPECT_EQ can be exact here because scaling by 2 and by 0.5 only changes the binary exponent
    // and never rounds.
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition has no mid/side";
    const std::vector<double> x = harness::noise(800, 8);
    std::vector<double> twice(800);
    for (int i = 0; i < 800; ++i)
        twice[i] = 2.0 * x[i];
    const std::vector<double> hot = runWith(kUnevenSettings, kOneInOneOut, withUnreadChannel2(twice)).left;
    const std::vector<double> ms =
        runWith(plus(kUnevenSettings, {{Edition::kIdMS, 1.0f}}), kOneInOneOut, withUnreadChannel2(x)).left;
    for (int i = 0; i < 800; ++i)
        EXPECT_EQ(0.5 * hot[i], ms[i]) << i;
}

// Stereo mid/side runs channel 1 on the sum and channel 2 on the difference.
TEST(TemplateProcessorPath, StereoMidSideProcessesSumAndDifference)
{
    // The expected output is decoded as (L'+R')/2 and (L'−R')/2 from a run that is fed pre-coded
    // sum and difference input. A 1e-9 tolerance is allowed because the processor's coding and
    // decoding may round in a different order.
    if (Edition::kIsStereo)
        GTEST_SKIP() << "the stereo edition has no mid/side";
    const Stereo<double> input = harness::stereoNoise(800, 9);
    Stereo<double> coded = input;
    for (int i = 0; i < 800; ++i) {
        coded.left[i] = input.left[i] + input.right[i];
        coded.right[i] = input.left[i] - input.right[i];
    }
    const Stereo<double> twin = runWith(kUnevenSettings, kTwoInTwoOut, coded);
    const Stereo<double> ms = runWith(plus(kUnevenSettings, {{Edition::kIdMS, 1.0f}}), kTwoInTwoOut, input);
    for (int i = 0; i < 800; ++i) {
        EXPECT_NEAR((twin.left[i] + twin.right[i]) * 0.5, ms.left[i], 1e-9) << i;
        EXPECT_NEAR((twin.left[i] - twin.right[i]) * 0.5, ms.right[i], 1e-9) << i;
    }
}

TEST(TemplateProcessorPath, StereoEditionRunsChannelOneAloneForAMonoInput)
{
    // In the stereo edition kIdDriveL reaches both preamps, so after the change both have a new
    // target. Only a strip that runs moves its driveCur toward that target, so channel 2's
    // unchanged driveCur shows that it was skipped.
    if (!Edition::kIsStereo)
        GTEST_SKIP() << "the full edition runs the stereo path here";
    const std::vector<double> mono = harness::noise(500, 10);
    TemplateProcessor p;
    p.stereoIn = false;
    harness::apply(p, kUnevenSettings);
    p.resumeVEK(44100.0);
    harness::apply(p, {{Edition::kIdDriveL, 0.2f}});
    const double settledDrive = p.preampR.driveCur;
    const Stereo<double> both = harness::run(p, withUnreadChannel2(mono), 100);
    // Both outputs are equal, so channel 1's result is copied to the second output.
    EXPECT_EQ(both.left, both.right);
    EXPECT_NE(settledDrive, p.preampL.driveCur);
    EXPECT_EQ(settledDrive, p.preampR.driveCur); // channel 2's strips never ran

    // With one output only the left buffer is written. The right buffer keeps the -99 the harness
    // starts with, and the left differs from the input, which shows that processing took place.
    const Stereo<double> one = runWith(kUnevenSettings, kOneInOneOut, withUnreadChannel2(mono));
    EXPECT_EQ(std::vector<double>(500, -99.0), one.right);
    EXPECT_NE(one.left, mono);
}

} // namespace
