/*
 * Runs the processor as a component of the component model. process applies the last point of each
 * incoming parameter queue, renders the first bus at 32 or 64 bits, and posts any latency change
 * as an output parameter. A cache of the last value per identifier is what getState writes and
 * setState reads back, each value followed by a skipped gap. Buses accept mono to mono, mono to
 * stereo or stereo to stereo; any other pair falls back to the edition's default.
 */
#include "shell/TemplateEffect3.h"

#include <algorithm>
#include <cmath>

#include "shell/TemplateController3.h"

namespace Steinberg::Vst {

namespace {

// Each stored value is a raw double of 8 bytes, written as it sits in memory.
constexpr int32 kValueBytes = 8;
// Each stored value is followed by as many bytes that are skipped, not written.
constexpr int64 kGapBytes = 8;

const char* inputName(int32 channels)
{
    return channels == 1 ? "Mono In" : "Stereo In";
}

const char* outputName(int32 channels)
{
    return channels == 1 ? "Mono Out" : "Stereo Out";
}

// Accepted pairs are 1 to 1, 1 to 2 and 2 to 2; stereo in with mono out is refused, as is any
// other count.
bool isAcceptedPair(int32 inputChannels, int32 outputChannels)
{
    return (inputChannels == 1 && (outputChannels == 1 || outputChannels == 2))
           || (inputChannels == 2 && outputChannels == 2);
}

// A NaN fails both comparisons, so it counts as not normalised, and so does the -1 of a cache
// entry that was never set.
bool isNormalised(double value)
{
    return value >= 0.0 && value <= 1.0;
}

} // namespace

const FUID TemplateEffect3::cid{
    {Edition::kEffectClassId[0], Edition::kEffectClassId[1], Edition::kEffectClassId[2], Edition::kEffectClassId[3]}};

TemplateEffect3::TemplateEffect3()
{
    // Every identifier starts as never received, so setState skips any entry a stream does not
    // overwrite.
    std::fill(std::begin(cachedValues), std::end(cachedValues), -1.0);
    // Names the controller class a host pairs with this component.
    setControllerClass(TemplateController3::cid);
}

tresult TemplateEffect3::initialize(FUnknown* context)
{
    const tresult result = AudioEffect::initialize(context);
    if (result == kResultOk)
        setMainBuses("Stereo In", SpeakerArr::kStereo, "Stereo Out", SpeakerArr::kStereo);
    return result;
}

void TemplateEffect3::setMainBuses(const char* inputName, SpeakerArrangement input, const char* outputName,
                                   SpeakerArrangement output)
{
    removeAudioBusses();
    addAudioInput(inputName, input);
    addAudioOutput(outputName, output);
    // The flags follow the channel count: a mono arrangement leaves both false.
    stereoIn = SpeakerArr::getChannelCount(input) == 2;
    stereoOut = SpeakerArr::getChannelCount(output) == 2;
}

// The stereo edition falls back to mono, the full edition to stereo.
void TemplateEffect3::setFallbackBuses()
{
    if (Edition::kIsStereo)
        setMainBuses("Mono In", SpeakerArr::kMono, "Mono Out", SpeakerArr::kMono);
    else
        setMainBuses("Stereo In", SpeakerArr::kStereo, "Stereo Out", SpeakerArr::kStereo);
}

tresult TemplateEffect3::setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                            int32 numOuts)
{
    // Anything other than exactly one input and one output bus is refused, with the current buses
    // kept.
    if (numIns != 1 || numOuts != 1 || !inputs || !outputs)
        return kResultFalse;
    const int32 inputChannels = SpeakerArr::getChannelCount(inputs[0]);
    const int32 outputChannels = SpeakerArr::getChannelCount(outputs[0]);
    if (!isAcceptedPair(inputChannels, outputChannels)) {
        // A refused pair still replaces the buses with the edition's fallback before answering
        // false.
        setFallbackBuses();
        return kResultFalse;
    }
    // Names follow the counts: 1 in and 2 out gives "Mono In" and "Stereo Out".
    setMainBuses(inputName(inputChannels), inputs[0], outputName(outputChannels), outputs[0]);
    return kResultOk;
}

tresult TemplateEffect3::canProcessSampleSize(int32 symbolicSampleSize)
{
    if (symbolicSampleSize == kSample32)
        return kResultOk;
    // 64-bit samples are offered only when the processor can process doubles.
    if (symbolicSampleSize == kSample64 && canDoubleReplacingVEK())
        return kResultOk;
    return kResultFalse;
}

uint32 TemplateEffect3::getLatencySamples()
{
    return static_cast<uint32>(getLatencySamplesVEK());
}

tresult TemplateEffect3::setupProcessing(ProcessSetup& setup)
{
    processMode = setup.processMode;
    return AudioEffect::setupProcessing(setup);
}

// Deactivation resets the processor too, at the rate of the last setup.
tresult TemplateEffect3::setActive(TBool state)
{
    resumeVEK(processSetup.sampleRate);
    return AudioEffect::setActive(state);
}

tresult TemplateEffect3::process(ProcessData& data)
{
    if (data.inputParameterChanges)
        applyParameterChanges(*data.inputParameterChanges);
    // Without buses or buffers, parameters are still applied and the block still answers ok.
    if (data.numInputs > 0 && data.numOutputs > 0 && data.inputs && data.outputs)
        processAudio(data);
    if (data.outputParameterChanges)
        reportLatency(*data.outputParameterChanges);
    return kResultOk;
}

void TemplateEffect3::applyParameterChanges(IParameterChanges& changes)
{
    const int32 count = changes.getParameterCount();
    for (int32 i = 0; i < count; ++i)
        if (IParamValueQueue* queue = changes.getParameterData(i))
            applyParameterChange(*queue);
}

// Only the last point of the block counts; a NaN is ignored and a value
// outside 0..1 clamped, so that no saved state carries it.
void TemplateEffect3::applyParameterChange(IParamValueQueue& queue)
{
    int32 offset = 0;
    ParamValue value = 0.0;
    // A point that cannot be read leaves the parameter as it was.
    if (queue.getPoint(queue.getPointCount() - 1, offset, value) != kResultOk || std::isnan(value))
        return;
    // For example, 1.2 becomes 1.0 and -0.1 becomes 0.0.
    value = std::clamp(value, 0.0, 1.0);
    const ParamID id = queue.getParameterId();
    setParameterVEK(static_cast<long>(id), static_cast<float>(value));
    // Identifiers from kNumParams on reach the processor but are not cached, so they are not
    // saved.
    if (id < static_cast<ParamID>(Edition::kNumParams))
        cachedValues[id] = value;
}

void TemplateEffect3::processAudio(ProcessData& data)
{
    // Only the first input and output bus are rendered.
    if (data.symbolicSampleSize == kSample64)
        processDoubleReplacingVEK(data.inputs[0].channelBuffers64, data.outputs[0].channelBuffers64, data.numSamples);
    else
        processReplacingVEK(data.inputs[0].channelBuffers32, data.outputs[0].channelBuffers32, data.numSamples);
}

void TemplateEffect3::reportLatency(IParameterChanges& changes)
{
    const double latency = takeLatencyChange();
    // -1 from takeLatencyChange means nothing new to report.
    if (latency == -1.0)
        return;
    int32 queueIndex = 0;
    int32 pointIndex = 0;
    // If the host gives no queue, the change is not reported.
    if (IParamValueQueue* queue = changes.addParameterData(Edition::kIdLatency, queueIndex))
        queue->addPoint(0, latency, pointIndex);
}

tresult TemplateEffect3::setState(IBStream* state)
{
    if (!state)
        return kResultFalse;
    for (double& cached : cachedValues) {
        double value = 0.0;
        int32 numRead = 0;
        // A value that reads short keeps its cached entry, yet the gap is still skipped.
        if (state->read(&value, kValueBytes, &numRead) == kResultOk && numRead == kValueBytes)
            cached = value;
        state->seek(kGapBytes, IBStream::kIBSeekCur);
    }
    // Values are applied only after the whole read, in identifier order, and only those within
    // 0..1.
    for (int id = 0; id < Edition::kNumParams; ++id)
        if (isNormalised(cachedValues[id]))
            setParameterVEK(id, static_cast<float>(cachedValues[id]));
    // A short or empty stream still answers ok.
    return kResultOk;
}

tresult TemplateEffect3::getState(IBStream* state)
{
    if (!state)
        return kResultFalse;
    for (const double& cached : cachedValues) {
        // Unset entries are written as -1; the gap after each value is sought over, not filled.
        state->write(&cached, kValueBytes);
        state->seek(kGapBytes, IBStream::kIBSeekCur);
    }
    return kResultOk;
}

} // namespace Steinberg::Vst
