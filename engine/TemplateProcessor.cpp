/*
 * Prepares the processor to run and reports its latency. The constructor and resumeVEK both clear
 * the resampler buffers and filter states through resetResampling. resumeVEK picks the
 * oversampling factor from the host rate and resumes the six strips at the resulting internal
 * rate. It then publishes the latency in samples and milliseconds and raises outParamChanged. A
 * consumer drains that change by repeated takeLatencyChange calls, each of which asks
 * getOutParamChangeVEK for the latency in seconds.
 */
#include "engine/TemplateProcessor.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "editions/Edition.h"
#include "engine/ProcessorEdition.h"

namespace Velmarin {

namespace {

// Host rates below kTwiceFrom run fourfold, those below kNoneFrom twofold, and the rest at the
// host rate. For example, 48000 gives 192000 internally, 96000 gives 192000, and 192000 stays
// 192000.
constexpr double kDefaultRate = 44100.0;
constexpr double kTwiceFrom = 88200.0;
constexpr double kNoneFrom = 176400.0;
// Latency in host samples for no, twofold and fourfold oversampling.
constexpr int32_t kLatencyByIndex[] = {0, 96, 120};
// Bring the DC gain of the whole resampling chain to about 1.
constexpr double kGain4xTo2x = 0.5058975;
constexpr double kGain2xToHost = 0.50293942;

float latencyMillisecondsAt(int32_t samples, double rate)
{
    // For example, 120 samples at 44100 Hz give about 2.72 ms, and 96 samples at 96000 Hz give 1
    // ms.
    return static_cast<float>(samples / rate * 1000.0);
}

template <typename T, size_t N>
void clear(T (&buffer)[N])
{
    std::fill(std::begin(buffer), std::end(buffer), T{});
}

} // namespace

// The starting latency matches the default fourfold index and the 120 samples already held in
// latencySamples. updateExt is needed so that the strips' distortion switches follow preampOn from
// the start.
TemplateProcessor::TemplateProcessor()
    : preampOn(ProcessorEdition::kPreampOnAtStart),
      downStage4x(kGain4xTo2x),
      downStage2x(kGain2xToHost),
      latencyMs(latencyMillisecondsAt(kLatencyByIndex[2], kDefaultRate))
{
    updateExt();
    resetResampling();
}

void TemplateProcessor::resetResampling()
{
    clear(buf4xL);
    clear(buf4xR);
    clear(buf2xL);
    clear(buf2xR);
    clear(buf1xL);
    clear(buf1xR);
    upStage1.reset();
    upStage2.reset();
    downStage4x.reset();
    downStage2x.reset();
    // The histories were just cleared, so they carry no inverted sign, and alignUpHistory will
    // compare the next block's first sign against 1.
    upHistorySign[0] = upHistorySign[1] = 1.0;
}

void TemplateProcessor::resumeVEK(double sampleRate)
{
    // A host rate that is not finite and positive would poison every filter.
    if (!(std::isfinite(sampleRate) && sampleRate > 0.0))
        sampleRate = kDefaultRate;

    if (sampleRate < kTwiceFrom) {
        oversamplingIndex = 2;
        internalRate = 4.0 * sampleRate;
    } else if (sampleRate < kNoneFrom) {
        oversamplingIndex = 1;
        internalRate = 2.0 * sampleRate;
    } else {
        oversamplingIndex = 0;
        internalRate = sampleRate;
    }

    primaryL.resume(internalRate);
    primaryR.resume(internalRate);
    preampL.resume(internalRate);
    preampR.resume(internalRate);
    secondaryL.resume(internalRate);
    secondaryR.resume(internalRate);

    // The next block decides afresh whether polarity work runs at the host rate.
    hostRatePolarity = 0;
    resetResampling();

    const int32_t latency = kLatencyByIndex[oversamplingIndex];
    // Both latency values are stored before the flag is released, so a reader that acquires the
    // flag sees the new values.
    latencySamples.store(latency, std::memory_order_relaxed);
    latencyMs.store(latencyMillisecondsAt(latency, sampleRate), std::memory_order_relaxed);
    outParamChanged.store(true, std::memory_order_release);
}

double TemplateProcessor::takeLatencyChange()
{
    if (!outParamChanged.exchange(false, std::memory_order_acquire))
        return -1.0;
    const double latency = getOutParamChangeVEK(Edition::kIdLatency);
    // Whenever the poll still reports a value, the flag is raised again, so polling continues
    // until a poll answers -1. Starting from -1, the poll that counts to -10 is the ninth to
    // report a value; that poll also adopts the current value, and the tenth poll answers -1.
    if (latency != -1.0)
        outParamChanged.store(true, std::memory_order_relaxed);
    return latency;
}

double TemplateProcessor::getOutParamChangeVEK(long id)
{
    if (id != Edition::kIdLatency)
        return -1.0;
    const float current = latencyMs.load(std::memory_order_relaxed);
    // The comparison is exact, so any change in the stored float counts as news.
    if (current == lastLatencyMs)
        return -1.0;
    // From -1 the first polls count down to -10 before the value is taken,
    // so that a consumer that starts late still sees the latency.
    if (lastLatencyMs <= -1.0f) {
        lastLatencyMs -= 1.0f;
        if (lastLatencyMs <= -10.0f)
            lastLatencyMs = current;
    } else {
        lastLatencyMs = current;
    }
    // Milliseconds are converted to seconds, so 2.72 becomes 0.00272.
    return current * 0.001;
}

} // namespace Velmarin
