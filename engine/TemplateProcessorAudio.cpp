/*
 * Runs host blocks through the oversampled chain. process reads the speaker arrangement once and
 * picks the stereo or mono path. Each path may first plan polarity signs for the whole block at
 * the host rate, then aligns the up-sampler histories with those signs. It then works in
 * sub-blocks of up to 16 host samples: up-sample with the signs, optional mid/side coding, the
 * strip chain, down-sampling, and output through the monitor mode. Polarity changes are made
 * either at the host rate or inside the chain for each sub-block, as selected by hostRatePolarity.
 * hostSigns1/2, upHistorySign and blockL/R carry state between these steps.
 */
#include "engine/TemplateProcessor.h"

#include <algorithm>

#include "engine/HostSample.h"
#include "engine/ProcessorEdition.h"

namespace Velmarin {

namespace {

// One channel's polarity work on a block: a pending request flips at the
// quietest sample, otherwise the polarity in force holds.
template <typename T>
SignSchedule takeChannelPolarity(StripProcessorTX9& strip, const T* x, int n)
{
    // A switched-off strip gets the default schedule, and its pending request is left untouched.
    if (strip.active == 0)
        return SignSchedule{};
    if (strip.flipPending == 0)
        return SignSchedule::steady(strip.polarity);
    // The flip lands at the block's quietest sample, and the request is consumed, so later blocks
    // hold the new polarity steadily.
    const SignSchedule signs = SignSchedule::flip(strip.polarity, quietestSample(x, n));
    strip.polarity = SignSchedule::toggled(strip.polarity);
    strip.flipPending = 0;
    return signs;
}

// Runs a step of both channels' strips, in lock-step when both are on.
struct ChannelsOn {
    // Lock-step runs only when both channels are on; with neither on, the step is skipped
    // entirely.
    bool first, second;

    template <class Strip>
    void run(void (Strip::*alone)(double*, int), void (*together)(Strip&, double*, Strip&, double*, int), Strip& s1,
             double* ch1, Strip& s2, double* ch2, int c) const
    {
        if (first && second)
            together(s1, ch1, s2, ch2, c);
        else if (first)
            (s1.*alone)(ch1, c);
        else if (second)
            (s2.*alone)(ch2, c);
    }
};

} // namespace

void TemplateProcessor::processReplacingVEK(float** in, float** out, int n)
{
    process(in, out, n);
}

void TemplateProcessor::processDoubleReplacingVEK(double** in, double** out, int n)
{
    process(in, out, n);
}

template <typename T>
void TemplateProcessor::process(T** in, T** out, int n)
{
    // The arrangement is read once, so that it holds for the whole block.
    const bool twoIn = stereoIn.load(std::memory_order_relaxed);
    const bool twoOut = stereoOut.load(std::memory_order_relaxed);
    // When only one input exists, processAudio reads in[0] for both channels.
    if (ProcessorEdition::runsStereoPath(twoIn, twoOut))
        processAudio(in, out, n, !twoIn);
    else
        processAudioMono(in, out, n, twoOut);
}

// Long blocks without mid/side take their polarity work at the host rate,
// where a change lands on the quietest host sample.
bool TemplateProcessor::hostRatePolarityFor(int n) const
{
    // For example, a 512-sample block with mid/side off takes its flips at the host rate, while a
    // 16-sample block, or any block with mid/side on, takes them in the chain, where they act on
    // the coded signal.
    return msOn == 0 && n > kSubBlock;
}

bool TemplateProcessor::linkedFlipPending() const
{
    // A linked flip needs both channels on and both requests pending; otherwise each channel is
    // handled alone.
    return ch1On && ch2On && preampL.flipPending && preampR.flipPending;
}

template <typename T>
void TemplateProcessor::processAudio(T** in, T** out, int n, bool monoInput)
{
    const T* in1 = in[0];
    const T* in2 = monoInput ? in[0] : in[1];
    // The signs are reset on every block, so blocks without host-rate work multiply by the default
    // schedule in upsample.
    hostSigns1 = hostSigns2 = SignSchedule{};
    hostRatePolarity = hostRatePolarityFor(n) ? 1 : 0;
    // An empty block returns before touching the up-sampler histories or pending requests.
    if (n <= 0)
        return;
    if (hostRatePolarity && polarityWorkOn())
        planHostRatePolarity(in1, in2, n);
    // This must run before the first sub-block so that the history samples carry the same sign as
    // the block's first new sample.
    alignUpHistory(0, hostSigns1);
    alignUpHistory(1, hostSigns2);

    // For example, with n = 40 the sub-blocks are 16, 16 and 8 host samples, which at fourfold
    // oversampling become 64, 64 and 32 internal samples and fit the 4 * kSubBlock buffers.
    for (int offset = 0; offset < n; offset += kSubBlock) {
        const int m = std::min(kSubBlock, n - offset);
        const int c = upsample<true>(in1, in2, offset, m);
        if (msOn)
            encodeMidSide(c);
        processFrameStereo(blockL, blockR, c);
        if (msOn)
            decodeMidSide(c);
        downsample<true>(c);
        writeStereoOutput(out[0] + offset, out[1] + offset, m);
    }
}

template <typename T>
void TemplateProcessor::processAudioMono(T** in, T** out, int n, bool bothOutputs)
{
    const T* in1 = in[0];
    hostSigns1 = hostSigns2 = SignSchedule{};
    hostRatePolarity = hostRatePolarityFor(n) ? 1 : 0;
    if (n <= 0)
        return;
    if (hostRatePolarity && polarityWorkOn() && ch1On)
        hostSigns1 = takeChannelPolarity(preampL, in1, n);
    alignUpHistory(0, hostSigns1);

    for (int offset = 0; offset < n; offset += kSubBlock) {
        const int m = std::min(kSubBlock, n - offset);
        // With Stereo false, only in1 is read; the second pointer is a placeholder.
        const int c = upsample<false>(in1, in1, offset, m);
        if (msOn) {
            // The mid of a mono signal is twice the signal.
            for (int i = 0; i < c; ++i)
                blockL[i] = blockL[i] + blockL[i];
            processFrameMono(blockL, c);
            for (int i = 0; i < c; ++i)
                blockL[i] = blockL[i] * 0.5;
        } else {
            processFrameMono(blockL, c);
        }
        downsample<false>(c);
        writeMonoOutput(out[0] + offset, bothOutputs ? out[1] + offset : nullptr, m);
    }
}

// The host's buffers are read only: the signs are applied as the samples are
// taken in, which gives the same values as negating them in place.
template <typename T>
void TemplateProcessor::planHostRatePolarity(const T* ch1, const T* ch2, int n)
{
    // The linked plan runs on preampL with both strips' polarities and writes both sign schedules.
    // Both requests are then cleared together.
    if (linkedFlipPending()) {
        preampL.planLinkedFlip(ch1, ch2, preampL.polarity, preampR.polarity, n, hostSigns1, hostSigns2);
        preampL.flipPending = preampR.flipPending = 0;
        return;
    }
    if (ch1On)
        hostSigns1 = takeChannelPolarity(preampL, ch1, n);
    if (ch2On)
        hostSigns2 = takeChannelPolarity(preampR, ch2, n);
}

// Where the polarity work moves between the host rate and the chain, as block
// lengths cross 16 samples or power comes back on, the samples already in the
// up-samplers carry the wrong sign for the new place; turning them round is
// exact and keeps the resampled signal as if the work had never moved.
void TemplateProcessor::alignUpHistory(int channel, const SignSchedule& signs)
{
    // When the sign the history carries differs from the sign of this block's first sample, both
    // up-sampler stages negate that channel's history.
    if (upHistorySign[channel] != signs.before) {
        upStage1.negateChannel(channel);
        upStage2.negateChannel(channel);
    }
    // The sign of the block's last sample becomes the sign the history carries into the next
    // block.
    upHistorySign[channel] = signs.after;
}

void TemplateProcessor::applyChainPolarity(double* ch1, double* ch2, int c)
{
    // The same linked flip as at the host rate, applied in place on the c internal samples of this
    // sub-block.
    if (linkedFlipPending()) {
        preampL.processFrameStep0_Lnk(ch1, ch2, preampL.polarity, preampR.polarity, c);
        preampL.flipPending = preampR.flipPending = 0;
        return;
    }
    if (ch1On)
        takeChannelPolarity(preampL, ch1, c).apply(ch1, c);
    if (ch2On)
        takeChannelPolarity(preampR, ch2, c).apply(ch2, c);
}

void TemplateProcessor::processFrameStereo(double* ch1, double* ch2, int c)
{
    // With power off, the resampled signal passes unprocessed, and no host-rate signs were planned
    // because polarityWorkOn is false.
    if (!power)
        return;
    const ChannelsOn on{ch1On != 0, ch2On != 0};
    if (preampOn) {
        // The chain applies polarity only when the host-rate step did not, so a flip is never
        // applied twice.
        if (!hostRatePolarity)
            applyChainPolarity(ch1, ch2, c);
        // The two preamp steps bracket the equaliser strips: step 1 before the primary and
        // secondary strips, step 2 after them.
        on.run(&StripProcessorTX9::processFrameStep1, &StripProcessorTX9::processFrameStep1, preampL, ch1, preampR, ch2,
               c);
    }
    on.run(&StripProcessorK84::processFrame, &StripProcessorK84::processFramePair, primaryL, ch1, primaryR, ch2, c);
    if (secondaryOn)
        on.run(&StripProcessorK84::processFrame, &StripProcessorK84::processFramePair, secondaryL, ch1, secondaryR, ch2,
               c);
    if (preampOn)
        on.run(&StripProcessorTX9::processFrameStep2, &StripProcessorTX9::processFrameStep2, preampL, ch1, preampR, ch2,
               c);
}

void TemplateProcessor::processFrameMono(double* ch1, int c)
{
    if (!power || !ch1On)
        return;
    if (preampOn) {
        if (!hostRatePolarity)
            takeChannelPolarity(preampL, ch1, c).apply(ch1, c);
        preampL.processFrameStep1(ch1, c);
    }
    primaryL.processFrame(ch1, c);
    if (secondaryOn)
        secondaryL.processFrame(ch1, c);
    if (preampOn)
        preampL.processFrameStep2(ch1, c);
}

template <bool Stereo, typename T>
int TemplateProcessor::upsample(const T* in1, const T* in2, int offset, int m)
{
    for (int i = 0; i < m; ++i)
        buf1xL[i] = fromHost(in1[offset + i]) * hostSigns1.at(offset + i);
    if constexpr (Stereo) {
        for (int i = 0; i < m; ++i)
            buf1xR[i] = fromHost(in2[offset + i]) * hostSigns2.at(offset + i);
    }
    switch (oversamplingIndex) {
    case 2:
        // Each stage doubles the count, so m = 16 host samples become 32 and then 64.
        runStage<Stereo>(upStage1, buf1xL, buf1xR, buf2xL, buf2xR, m);
        runStage<Stereo>(upStage2, buf2xL, buf2xR, buf4xL, buf4xR, 2 * m);
        blockL = buf4xL;
        blockR = buf4xR;
        return 4 * m;
    case 1:
        runStage<Stereo>(upStage1, buf1xL, buf1xR, buf2xL, buf2xR, m);
        blockL = buf2xL;
        blockR = buf2xR;
        return 2 * m;
    default:
        // Without oversampling, the strips work directly in buf1x. downsample then does nothing,
        // and the output reads the processed samples.
        blockL = buf1xL;
        blockR = buf1xR;
        return m;
    }
}

template <bool Stereo, typename Stage>
void TemplateProcessor::runStage(Stage& stage, const double* in1, const double* in2, double* out1, double* out2, int count)
{
    if constexpr (Stereo)
        stage.processStereo(in1, in2, out1, out2, count);
    else
        stage.processMono(in1, out1, count);
}

template <bool Stereo>
void TemplateProcessor::downsample(int c)
{
    switch (oversamplingIndex) {
    case 2:
        // The counts given are input counts: 64 internal samples become 32, then 16 host samples.
        runStage<Stereo>(downStage4x, buf4xL, buf4xR, buf2xL, buf2xR, c);
        runStage<Stereo>(downStage2x, buf2xL, buf2xR, buf1xL, buf1xR, c / 2);
        break;
    case 1:
        runStage<Stereo>(downStage2x, buf2xL, buf2xR, buf1xL, buf1xR, c);
        break;
    default:
        break;
    }
}

void TemplateProcessor::encodeMidSide(int c)
{
    for (int i = 0; i < c; ++i) {
        // The sum and difference are left unscaled; decodeMidSide halves them. For example, L = 1
        // and R = 0.5 give M = 1.5 and S = 0.5, which decode back to (2 / 2, 1 / 2) = (1, 0.5).
        const double a = blockL[i], b = blockR[i];
        blockL[i] = a + b;
        blockR[i] = a - b;
    }
}

void TemplateProcessor::decodeMidSide(int c)
{
    for (int i = 0; i < c; ++i) {
        const double a = blockL[i], b = blockR[i];
        blockL[i] = (a + b) * 0.5;
        blockR[i] = (a - b) * 0.5;
    }
}

template <typename T>
void TemplateProcessor::writeStereoOutput(T* out1, T* out2, int m) const
{
    // With power off, the monitor mode is ignored and both channels pass as they are.
    const int mode = power ? channelMode : kStereo;
    for (int i = 0; i < m; ++i) {
        const double l = buf1xL[i], r = buf1xR[i];
        double a = l, b = r;
        switch (mode) {
        // The middle and side monitors write l + r and l - r to both outputs, matching the
        // unscaled coding above.
        case kMiddle: a = b = l + r; break;
        case kLeft: a = b = l; break;
        case kRight: a = b = r; break;
        case kSide: a = b = l - r; break;
        default: break;
        }
        out1[i] = toHost<T>(a);
        out2[i] = toHost<T>(b);
    }
}

template <typename T>
void TemplateProcessor::writeMonoOutput(T* out1, T* out2, int m) const
{
    const int mode = power ? channelMode : kStereo;
    for (int i = 0; i < m; ++i) {
        const double l = buf1xL[i];
        // A mono signal has twice its sample as the middle, no side, and itself for the left,
        // right and stereo monitors.
        const double y = mode == kMiddle ? 2.0 * l : (mode == kSide ? 0.0 : l);
        out1[i] = toHost<T>(y);
        if (out2)
            out2[i] = toHost<T>(y);
    }
}

} // namespace Velmarin
