/*
 * Checks TemplateProcessor's rate handling, latency reporting, resampling, independence from block
 * sizes, float and double entry points, polarity requests and the rejection of non-finite values.
 * Each test builds a processor, applies settings through harness::apply, resumes at a rate and
 * feeds input through harness::run. The rate given to resumeVEK picks the oversampling index, the
 * internal rate and the latency. The polarity tests compare a processor that receives a flip
 * request with a twin whose input has its sign pre-flipped at the quietest sample, and they check
 * when a request must wait.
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

// These settings reach the preamplifiers, both equaliser pairs (kId2x turns on the secondary
// strips) and a polarity flip, so the bit-identity tests exercise most of the chain.
const std::vector<Setting> kBusySettings = {
    {Edition::kIdTX14, 1.0f},     {Edition::kId2x, 1.0f},       {Edition::kIdDriveL, 0.9f},
    {Edition::kIdDriveR, 0.7f},   {Edition::kIdHpfL, 0.4f},     {Edition::kIdHpfR, 0.6f},
    {Edition::kIdOutputL, 0.45f}, {Edition::kIdOutputR, 0.55f}, {Edition::kId28kL, 1.0f},
    {Edition::kIdPhaseL, 1.0f},   {Edition::kIdLFreqL, 0.5f},   {Edition::kIdLGainL, 0.7f},
    {Edition::kIdMFreqL, 0.4f},   {Edition::kIdMGainL, 0.3f},   {Edition::kIdHFreqL, 0.3f},
    {Edition::kIdHGainL, 0.8f},   {Edition::kIdLShelfR, 1.0f},  {Edition::kIdLFreqR, 0.6f},
    {Edition::kIdLGainR, 0.2f},   {Edition::kIdMFreqR, 0.7f},   {Edition::kIdMGainR, 0.6f},
    {Edition::kIdHShelfR, 1.0f},  {Edition::kIdHFreqR, 0.2f},   {Edition::kIdHGainR, 0.35f},
    {Edition::kIdLFreqL2, 0.8f},  {Edition::kIdLGainL2, 0.6f},  {Edition::kIdMFreqR2, 0.5f},
    {Edition::kIdMGainR2, 0.4f},
};

// Changes made after the resume, so that gains and ramps are still moving.
const std::vector<Setting> kMovingSettings = {
    {Edition::kIdDriveL, 0.3f}, {Edition::kIdOutputR, 0.9f}, {Edition::kIdLGainL, 0.1f}, {Edition::kIdHGainR, 0.9f},
};

// A NaN sample rate, which resume must replace with the 44100 Hz default.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Before any resume the processor acts as if set to 44100 Hz with fourfold oversampling. For
// example, 120 samples of latency at 44100 Hz gives 120/44100×1000 ≈ 2.7210884 ms. Only the stereo
// edition starts with the preamplifier section on.
TEST(TemplateProcessor, ConstructedForFourfoldOversamplingAt44100)
{
    TemplateProcessor p;
    EXPECT_EQ(120, p.getLatencySamplesVEK());
    EXPECT_EQ(0, p.getTailSamplesVEK());
    EXPECT_TRUE(p.canDoubleReplacingVEK());
    EXPECT_EQ(2, p.oversamplingIndex);
    EXPECT_EQ(176400.0, p.internalRate);
    EXPECT_FLOAT_EQ(2.7210884f, p.latencyMs.load());
    EXPECT_FALSE(p.outParamChanged.load());
    EXPECT_EQ(Edition::kIsStereo ? 1 : 0, p.preampOn);
    EXPECT_EQ(2, p.channelMode);
}

TEST(TemplateProcessor, RateChoosesOversamplingAndLatency)
{
    // Rates below 88200 Hz get index 2, with ×4 oversampling and 120 samples of latency. Rates
    // from 88200 up to below 176400 Hz get index 1, with ×2 and 96 samples. From 176400 Hz up
    // there is no oversampling and no latency. For example, 96/96000 Hz gives 1 ms.
    const struct {
        double rate;
        int index;
        double internalRate;
        int latency;
        float ms;
    } cases[] = {
        {44100.0, 2, 176400.0, 120, float(120 / 44100.0 * 1000.0)},
        {48000.0, 2, 192000.0, 120, 2.5f},
        {88199.99, 2, 4 * 88199.99, 120, float(120 / 88199.99 * 1000.0)},
        {88200.0, 1, 176400.0, 96, float(96 / 88200.0 * 1000.0)},
        {96000.0, 1, 192000.0, 96, 1.0f},
        {176399.0, 1, 352798.0, 96, float(96 / 176399.0 * 1000.0)},
        {176400.0, 0, 176400.0, 0, 0.0f},
        {192000.0, 0, 192000.0, 0, 0.0f},
        // Rates that are not finite and positive count as 44100 Hz.
        {kNaN, 2, 176400.0, 120, float(120 / 44100.0 * 1000.0)},
        {std::numeric_limits<double>::infinity(), 2, 176400.0, 120, float(120 / 44100.0 * 1000.0)},
        {0.0, 2, 176400.0, 120, float(120 / 44100.0 * 1000.0)},
        {-48000.0, 2, 176400.0, 120, float(120 / 44100.0 * 1000.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        TemplateProcessor p;
        p.resumeVEK(c.rate);
        EXPECT_EQ(c.index, p.oversamplingIndex);
        EXPECT_EQ(c.internalRate, p.internalRate);
        EXPECT_EQ(c.latency, p.getLatencySamplesVEK());
        // The comparison is exact, so the stored float must equal the double quotient rounded to
        // float.
        EXPECT_EQ(c.ms, p.latencyMs.load());
        // The strips are set to the internal rate, so they run at the oversampled rate.
        EXPECT_EQ(c.internalRate, p.preampL.sampleRate);
        // A fresh processor leaves outParamChanged false, but every resume sets it.
        EXPECT_TRUE(p.outParamChanged.load());
    }
}

TEST(TemplateProcessor, LatencyOutputIsReportedUnderItsOwnIdOnly)
{
    TemplateProcessor p;
    // The latency is reported in seconds, taken from the float millisecond value. A fresh
    // processor answers the latency id nine times and then returns -1.
    const double at44100 = 2.7210884f * 0.001;
    for (int poll = 0; poll < 9; ++poll)
        EXPECT_DOUBLE_EQ(at44100, p.getOutParamChangeVEK(Edition::kIdLatency)) << poll;
    EXPECT_EQ(-1.0, p.getOutParamChangeVEK(Edition::kIdLatency));

    p.resumeVEK(48000.0);
    EXPECT_DOUBLE_EQ(0.0025, p.getOutParamChangeVEK(Edition::kIdLatency));
    EXPECT_EQ(-1.0, p.getOutParamChangeVEK(Edition::kIdLatency));
    // A resume at an unchanged rate has nothing new to report. The move to 192000 Hz reports a
    // latency of 0.
    p.resumeVEK(48000.0);
    EXPECT_EQ(-1.0, p.getOutParamChangeVEK(Edition::kIdLatency));
    p.resumeVEK(192000.0);
    EXPECT_EQ(0.0, p.getOutParamChangeVEK(Edition::kIdLatency));

    p.resumeVEK(96000.0);
    // The if skips kIdLatency should it appear in the list, so polling the other ids returns -1
    // and leaves the pending report for the last check.
    for (long id : {-1L, 0L, 58L, 59L, 21L, 60L, 1000L}) {
        if (id != Edition::kIdLatency) {
            EXPECT_EQ(-1.0, p.getOutParamChangeVEK(id)) << id;
        }
    }
    EXPECT_DOUBLE_EQ(0.001, p.getOutParamChangeVEK(Edition::kIdLatency));
}

// With power off only the resamplers act: an impulse comes out after the
// latency with the kernels' ringing around it, and DC settles close to 1.
TEST(TemplateProcessor, ResamplingAloneDelaysAndBarelyColours)
{
    // The peak comes out at the latency in host samples. At 192000 Hz nothing is resampled, so the
    // impulse passes unchanged.
    const struct {
        double rate;
        int peakAt;
        double peak, next, dc;
    } cases[] = {
        {44100.0, 120, 0.987869, 0.0121, 1.0000094},
        {96000.0, 96, 0.987869, 0.0121, 1.0000018},
        {192000.0, 0, 1.0, 0.0, 1.0},
    };
    for (bool stereoOut : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.rate);
            SCOPED_TRACE(stereoOut);
            TemplateProcessor p;
            p.stereoOut = stereoOut;
            // stereoIn follows stereoOut, so the mono case has one input and one output.
            p.stereoIn = stereoOut;
            harness::apply(p, {{Edition::kIdPower, 0.0f}});
            p.resumeVEK(c.rate);
            Stereo<double> impulse{std::vector<double>(400, 0.0), std::vector<double>(400, 0.0)};
            impulse.left[0] = 1.0;
            impulse.right[1] = -1.0; // the channels stay apart
            const Stereo<double> out = harness::run(p, impulse, 64);
            EXPECT_NEAR(c.peak, out.left[c.peakAt], 1e-6);
            EXPECT_NEAR(c.next, out.left[c.peakAt + 1], 1e-4);
            // Around a delayed peak the kernels' ringing changes sign from sample to sample for at
            // least five samples on each side.
            if (c.peakAt > 0) {
                EXPECT_NEAR(c.next, out.left[c.peakAt - 1], 1e-4);
                for (int k = 1; k <= 5; ++k) {
                    const double sign = k % 2 ? 1.0 : -1.0;
                    EXPECT_GT(sign * out.left[c.peakAt + k], 0.0) << k;
                    EXPECT_GT(sign * out.left[c.peakAt - k], 0.0) << k;
                }
            } else {
                EXPECT_EQ(impulse.left, out.left);
            }
            if (stereoOut) {
                // The right impulse is -1 at sample 1, so its peak must appear one sample later
                // with the opposite sign. This shows that the left input does not leak into it.
                EXPECT_NEAR(-c.peak, out.right[c.peakAt + 1], 1e-6);
            }

            const Stereo<double> ones{std::vector<double>(8000, 1.0), std::vector<double>(8000, 1.0)};
            // The same processor keeps running without a resume. After 8000 samples of constant
            // input the last sample has settled to the DC gain.
            EXPECT_NEAR(c.dc, harness::run(p, ones, 512).left.back(), 1e-7);
        }
    }
}

// After noise has passed through, a second resume must clear the filter history, so silence
// afterwards gives exact zeros.
TEST(TemplateProcessor, ResumeSilencesTheResamplers)
{
    TemplateProcessor p;
    harness::apply(p, {{Edition::kIdPower, 0.0f}});
    p.resumeVEK(44100.0);
    harness::run(p, harness::stereoNoise(500, 3), 100);
    p.resumeVEK(44100.0);
    const Stereo<double> silence{std::vector<double>(300, 0.0), std::vector<double>(300, 0.0)};
    const Stereo<double> out = harness::run(p, silence, 100);
    EXPECT_EQ(silence.left, out.left);
    EXPECT_EQ(silence.right, out.right);
}

// kMovingSettings comes after the resume, so the gains are still moving during the run. The blocks
// argument gives the block sizes that harness::run cuts the input into.
Stereo<double> busyRun(double rate, bool midSide, std::vector<int> blocks, const Stereo<double>& input)
{
    TemplateProcessor p;
    harness::apply(p, kBusySettings);
    harness::apply(p, {{Edition::kIdMS, midSide ? 1.0f : 0.0f}});
    p.resumeVEK(rate);
    harness::apply(p, kMovingSettings);
    return harness::run(p, input, blocks);
}

// Sub-blocks, host-rate polarity and the per-block tables must not leave any
// trace of where the host cut its blocks.
TEST(TemplateProcessor, BlockSizesGiveBitIdenticalOutput)
{
    // Sizes 16 and 17 fall on either side of the length at which a polarity request switches to
    // host-rate handling. The mixed list makes block boundaries land at irregular places.
    const Stereo<double> input = harness::stereoNoise(3000, 21);
    for (double rate : {44100.0, 96000.0, 192000.0}) {
        for (bool midSide : {false, true}) {
            SCOPED_TRACE(rate);
            SCOPED_TRACE(midSide);
            const Stereo<double> reference = busyRun(rate, midSide, {64}, input);
            for (const std::vector<int>& blocks :
                 std::vector<std::vector<int>>{{1}, {5}, {16}, {17}, {1000}, {3, 512, 16, 17, 1, 100}}) {
                const Stereo<double> out = busyRun(rate, midSide, blocks, input);
                EXPECT_EQ(reference.left, out.left) << blocks[0];
                EXPECT_EQ(reference.right, out.right) << blocks[0];
            }
        }
    }
}

TEST(TemplateProcessor, FloatEntryEqualsDoubleEntryRounded)
{
    const Stereo<float> input{harness::converted<float>(harness::noise(2000, 8)),
                              harness::converted<float>(harness::noise(2000, 9))};
    // Widening float to double is exact, so both processors see the same samples. The float entry
    // must then equal the double path's output rounded once to float.
    const Stereo<double> widened{std::vector<double>(input.left.begin(), input.left.end()),
                                 std::vector<double>(input.right.begin(), input.right.end())};
    for (bool stereoOut : {true, false}) {
        TemplateProcessor single, twin;
        for (TemplateProcessor* p : {&single, &twin}) {
            p->stereoOut = p->stereoIn = stereoOut;
            harness::apply(*p, kBusySettings);
            p->resumeVEK(48000.0);
        }
        const Stereo<float> out = harness::run(single, input, 100);
        const Stereo<double> wide = harness::run(twin, widened, 100);
        EXPECT_EQ(harness::converted<float>(wide.left), out.left);
        if (stereoOut) {
            EXPECT_EQ(harness::converted<float>(wide.right), out.right);
        }
    }
}

// Returns the index of the sample with the smallest magnitude. The comparison is strict, so on a
// tie the earliest index wins.
int quietest(const std::vector<double>& x)
{
    int e = 0;
    for (int i = 1; i < static_cast<int>(x.size()); ++i)
        if (std::fabs(x[i]) < std::fabs(x[e]))
            e = i;
    return e;
}

// When both channels flip, the quietest point is the one with the smallest sum of the two
// magnitudes.
int quietestPair(const std::vector<double>& a, const std::vector<double>& b)
{
    int e = 0;
    for (int i = 1; i < static_cast<int>(a.size()); ++i)
        if (std::fabs(a[i]) + std::fabs(b[i]) < std::fabs(a[e]) + std::fabs(b[e]))
            e = i;
    return e;
}

// Negates every sample from index e to the end. With e equal to the size, nothing changes.
void negateFrom(std::vector<double>& x, int e)
{
    for (size_t i = e; i < x.size(); ++i)
        x[i] = -x[i];
}

// ids are the polarity requests to send. flip1 and flip2 say which channels must end up inverted,
// and stereoIn sets the input width of the requesting processor.
struct PolarityCase {
    std::vector<int> ids;
    bool flip1, flip2;
    bool stereoIn;
};

// A polarity request on a long block is the same as feeding the processor
// input whose sign changes at the quietest host sample of that block.
TEST(TemplateProcessor, PolarityRequestEqualsAPreSignedTwin)
{
    const std::vector<PolarityCase> cases = Edition::kIsStereo
        ? std::vector<PolarityCase>{
              {{Edition::kIdPhaseL}, true, true, true},
              {{Edition::kIdPhaseL}, true, false, false}, // the mono path runs channel 1 alone
          }
        : std::vector<PolarityCase>{
              {{Edition::kIdPhaseL}, true, false, true},
              {{Edition::kIdPhaseR}, false, true, true},
              {{Edition::kIdPhaseL, Edition::kIdPhaseR}, true, true, true},
              // A mono input feeds both channels, each with its own polarity.
              {{Edition::kIdPhaseR}, false, true, false},
              {{Edition::kIdPhaseL}, true, false, false},
              {{Edition::kIdPhaseL, Edition::kIdPhaseR}, true, true, false},
          };
    const bool monoPath = Edition::kIsStereo;
    for (const PolarityCase& c : cases) {
        SCOPED_TRACE(c.ids.size());
        SCOPED_TRACE(c.stereoIn);
        std::vector<Stereo<double>> segments;
        for (unsigned s = 0; s < 3; ++s)
            segments.push_back(harness::stereoNoise(64, 40 + 2 * s));

        TemplateProcessor requested, twin;
        requested.stereoIn = c.stereoIn;
        // In the full edition the twin always takes stereo input, with the left input copied to
        // the right, because a mono input feeds both channels there. In the stereo edition the
        // twin stays on the mono path.
        twin.stereoIn = c.stereoIn || !monoPath;
        for (TemplateProcessor* p : {&requested, &twin}) {
            harness::apply(*p, kBusySettings);
            // Both polarities are reset before the resume, so each flip starts from normal
            // polarity.
            harness::apply(*p, {{Edition::kIdPhaseL, 0.0f}, {Edition::kIdPhaseR, 0.0f}});
            p->resumeVEK(44100.0);
        }
        Stereo<double> expected, got;
        auto append = [](Stereo<double>& all, const Stereo<double>& part) {
            all.left.insert(all.left.end(), part.left.begin(), part.left.end());
            all.right.insert(all.right.end(), part.right.begin(), part.right.end());
        };
        for (int s = 0; s < 3; ++s) {
            // The request is sent only before the second segment, so that segment holds the switch
            // point.
            if (s == 1)
                for (int id : c.ids)
                    requested.setParameterVEK(id, 1.0f);
            append(got, harness::run(requested, segments[s], 64));

            Stereo<double> signedInput = segments[s];
            if (!c.stereoIn)
                signedInput.right = signedInput.left;
            const int e = c.flip1 && c.flip2 ? quietestPair(signedInput.left, signedInput.right)
                                             : quietest(c.flip1 ? signedInput.left : signedInput.right);
            // Segment 0 is left as it is, because starting at 64 negates nothing. Segment 1 is
            // negated from the quietest sample onward. Segment 2 is negated whole, because the
            // polarity stays inverted.
            const int from = s == 0 ? 64 : (s == 1 ? e : 0);
            if (c.flip1)
                negateFrom(signedInput.left, from);
            if (c.flip2)
                negateFrom(signedInput.right, from);
            append(expected, harness::run(twin, signedInput, 64));
        }
        EXPECT_EQ(expected.left, got.left);
        EXPECT_EQ(expected.right, got.right);
        // The flip has been carried out, so no request is left pending.
        EXPECT_EQ(c.flip1 ? 1 : 0, requested.preampL.polarity);
        EXPECT_EQ(c.flip2 ? 1 : 0, requested.preampR.polarity);
        EXPECT_EQ(0, requested.preampL.flipPending);
    }
}

TEST(TemplateProcessor, ShortBlocksAndMidSideLeavePolarityToTheChain)
{
    // Without mid/side, a 16-sample block leaves the flip to the chain (hostRatePolarity 0), while
    // 17 and 1000 samples handle it at host rate. With mid/side the chain always handles it.
    const struct {
        int n;
        bool midSide;
        int hostRate;
    } cases[] = {{16, false, 0}, {17, false, 1}, {1000, false, 1}, {17, true, 0}, {1000, true, 0}};
    for (const auto& c : cases) {
        if (Edition::kIsStereo && c.midSide)
            continue;
        SCOPED_TRACE(c.n);
        TemplateProcessor p;
        harness::apply(p, {{Edition::kIdTX14, 1.0f}, {Edition::kIdMS, c.midSide ? 1.0f : 0.0f}});
        p.resumeVEK(44100.0);
        harness::apply(p, {{Edition::kIdPhaseL, 1.0f}});
        harness::run(p, harness::stereoNoise(c.n, 5), c.n);
        EXPECT_EQ(c.hostRate, p.hostRatePolarity);
        // Either way the request is carried out in this block.
        EXPECT_EQ(1, p.preampL.polarity);
        EXPECT_EQ(0, p.preampL.flipPending);
    }
}

TEST(TemplateProcessor, PolarityRequestWaitsForPowerAndPreamplifier)
{
    std::vector<std::vector<Setting>> blockers = {{{Edition::kIdPower, 0.0f}}};
    if (!Edition::kIsStereo)
        blockers.push_back({{Edition::kIdTX14, 0.0f}});
    for (const auto& blocker : blockers) {
        for (int n : {16, 100}) {
            TemplateProcessor p;
            harness::apply(p, {{Edition::kIdTX14, 1.0f}});
            harness::apply(p, blocker);
            p.resumeVEK(44100.0);
            harness::apply(p, {{Edition::kIdPhaseL, 1.0f}});
            harness::run(p, harness::stereoNoise(n, 5), n);
            EXPECT_EQ(0, p.preampL.polarity) << n;
            EXPECT_EQ(1, p.preampL.flipPending) << n;
            // A resume carries it out at once.
            p.resumeVEK(44100.0);
            EXPECT_EQ(1, p.preampL.polarity);
            EXPECT_EQ(0, p.preampL.flipPending);
        }
    }
}

TEST(TemplateProcessor, NonFiniteParameterValuesAreIgnored)
{
    TemplateProcessor p;
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                      -std::numeric_limits<float>::infinity()}) {
        p.setParameterVEK(Edition::kIdPower, bad);
        p.setParameterVEK(Edition::kIdDriveL, bad);
        p.setParameterVEK(Edition::kIdLGainL, bad);
    }
    EXPECT_EQ(1, p.power);
    EXPECT_EQ(1.0, p.preampL.driveDest);
    EXPECT_EQ(0.0, p.primaryL.lowGain);
}

} // namespace
