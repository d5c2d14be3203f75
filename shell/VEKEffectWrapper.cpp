/*
 * Adapts one plug-in instance to the VST 2.4 host interface. Each request is answered from the
 * controller's parameters and preset store, or passed to the processor's VEK methods. Values set
 * by the host or the editor reach the audio thread through paramQueue, which both process calls
 * drain before the block. A sample-rate change resumes the processor and reports latency and tail
 * again. The start-up presets and chunk loads run under setByHost, so this thread does not report
 * them back as automation.
 */
#include "shell/VEKEffectWrapper.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/vst2/AEffEditor.h"
#include "platform/vst2/VstText.h"
#include "shell/ParameterProperties.h"
#include "shell/RunningHostCall.h"
#include "shell/VEKEditorWrapper.h"

namespace Velmarin {

namespace {

constexpr char kVendor[] = "Velmarin";
// Used by setSampleRate when the host gives no usable rate.
constexpr float kDefaultSampleRate = 44100.0f;

// A display request whose buffer starts with this tag carries the value to show.
constexpr VstInt32 kDisplayValueTag = vstFourCharCode("DAE1");

// canDo answers 1 only for an exact, case-sensitive match with one of these; any other string
// answers 0.
const char* const kCanDo[] = {"offline", "1in1out", "1in2out", "2in2out", "plugAsChannelInsert"};

} // namespace

VEKEffectWrapper* VEKEffectWrapper::create(audioMasterCallback audioMaster, VstInt32 uniqueId)
{
    return new VEKEffectWrapper(audioMaster, uniqueId);
}

// The start-up presets are applied inside initialize and already queue their
// values, so the queue is emptied before. The host hears nothing of them: it
// does not hold this effect yet, and reads every value once it does.
VEKEffectWrapper::VEKEffectWrapper(audioMasterCallback audioMaster, VstInt32 uniqueId)
    : AudioEffectX(audioMaster, 1, Edition::kNumParams)
{
    setUniqueID(uniqueId);
    canProcessReplacing(true);
    programsAreChunks(true);
    paramQueue.clear();
    setByHost([this] { return TemplateController3::initialize(nullptr); });
    setNumInputs(2);
    setNumOutputs(2);
    // Double-precision processing is offered only when the processor says it supports it.
    canDoubleReplacing(canDoubleReplacingVEK());
    // Announced only after initialize has applied the start-up presets, so the first delay and
    // tail come from that state.
    announceLatency();
    // The controller handed to the editor adapter is this object itself, through its
    // TemplateController3 base.
    setEditor(new VEKEditorWrapper(this, this));
}

// The editor goes first and only here, so the base cannot delete it again.
VEKEffectWrapper::~VEKEffectWrapper()
{
    AEffEditor* adapter = getEditor();
    setEditor(nullptr);
    delete adapter;
    TemplateController3::terminate();
}

// A host may call again from inside any callback: what a running call uses
// stays until the outermost one returns. effClose deletes the effect inside;
// nothing of it is touched after.
VstIntPtr VEKEffectWrapper::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    const RunningHostCall call;
    return AudioEffectX::dispatcher(opcode, index, value, ptr, opt);
}

void VEKEffectWrapper::resume()
{
    // Uses the rate last stored through setSampleRate.
    resumeVEK(getSampleRate());
}

void VEKEffectWrapper::setSampleRate(float sampleRate)
{
    // For example, NaN, infinity, 0 or -48000 all become 44100 before anything stores them.
    if (!std::isfinite(sampleRate) || sampleRate <= 0.0f)
        sampleRate = kDefaultSampleRate;
    AudioEffectX::setSampleRate(sampleRate);
    resumeVEK(sampleRate);
    // Latency and tail are read again only after the processor has resumed at the new rate.
    announceLatency();
}

void VEKEffectWrapper::announceLatency()
{
    setInitialDelay(getLatencySamplesVEK());
    // Reports no tail only when the processor's tail is exactly zero samples.
    noTail(getTailSamplesVEK() == 0);
}

void VEKEffectWrapper::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames)
{
    // Values queued since the last block are applied before any sample of this block is processed.
    drainParameterQueue();
    processReplacingVEK(inputs, outputs, sampleFrames);
}

void VEKEffectWrapper::processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames)
{
    drainParameterQueue();
    processDoubleReplacingVEK(inputs, outputs, sampleFrames);
}

void VEKEffectWrapper::drainParameterQueue()
{
    paramQueue.drain([this](int id, float value) { setParameterVEK(id, value); });
}

float VEKEffectWrapper::getParameter(VstInt32 index)
{
    // The VST 2 index is used directly as the parameter identifier, and the double value is
    // narrowed to float.
    return static_cast<float>(getParamNormalized(static_cast<ParamID>(index)));
}

void VEKEffectWrapper::setProgramName(char* name)
{
    setPresetName(name);
    setParamNormalized(Edition::kIdPresetNamesChanged, 0.0);
}

void VEKEffectWrapper::getProgramName(char* name)
{
    // getPresetName writes the record's name plus a NUL, so name must have room for both.
    getPresetName(name);
}

bool VEKEffectWrapper::getProgramNameIndexed(VstInt32, VstInt32 index, char* text)
{
    // The category is ignored; an out-of-range index answers false and leaves text untouched.
    if (index < 0 || index >= Edition::kPresetCount)
        return false;
    getPresetName(text, index);
    return true;
}

void VEKEffectWrapper::getParameterLabel(VstInt32, char* label)
{
    copyVstText(label, "  ", kVstMaxParamStrLen);
}

void VEKEffectWrapper::getParameterDisplay(VstInt32 index, char* text)
{
    double value = getParamNormalized(static_cast<ParamID>(index));
    VstInt32 tag = 0;
    // The first four bytes of the host's buffer are read before it is overwritten, to check for
    // the tag.
    std::memcpy(&tag, text, sizeof(tag));
    if (tag == kDisplayValueTag) {
        float requested = 0.0f;
        std::memcpy(&requested, text + sizeof(tag), sizeof(requested));
        // A tagged value is shown rather than the current one, held to 0..1. For example, 1.7
        // shows as 1.0, and a NaN falls back to the current value.
        if (!std::isnan(requested))
            value = std::fmin(std::fmax(requested, 0.0f), 1.0f);
    }
    Steinberg::Vst::String128 display = {};
    // Identifiers at or above kNumParams get the empty display string.
    if (isHostParameter(static_cast<ParamID>(index)))
        getParamStringByValue(static_cast<ParamID>(index), value, display);
    copyVstText(text, display, kVstMaxParamStrLen);
}

void VEKEffectWrapper::getParameterName(VstInt32 index, char* text)
{
    vst2ParameterName(index, text);
}

void VEKEffectWrapper::vst2ParameterName(VstInt32 index, char* text)
{
    const Steinberg::Vst::Parameter* parameter = parameters.getParameterByIndex(index);
    // An index without a parameter gives an empty name.
    copyVstText(text, parameter ? parameter->getInfo().title : "", kVstMaxParamStrLen);
}

bool VEKEffectWrapper::canParameterBeAutomated(VstInt32 index)
{
    const Steinberg::Vst::Parameter* parameter = parameters.getParameterByIndex(index);
    return parameter && (parameter->getInfo().flags & Steinberg::Vst::ParameterInfo::kCanAutomate);
}

bool VEKEffectWrapper::getParameterProperties(VstInt32 index, VstParameterProperties* properties)
{
    // One byte beyond the longest name VST 2 allows.
    char name[kVstMaxParamStrLen + 1];
    vst2ParameterName(index, name);
    return fillParameterProperties(index, name, *properties);
}

VstInt32 VEKEffectWrapper::getChunk(void** data, bool isPreset)
{
    return getVEKChunk(data, isPreset);
}

// A restored session is no edit: rather than hear every value as automation,
// the host is asked to read them again.
VstInt32 VEKEffectWrapper::setChunk(void* data, VstInt32 byteSize, bool isPreset)
{
    const VstInt32 result = setByHost([&] {
        // Groups the notices from the whole chunk load into one batch.
        const auto batch = noticeBatch();
        return TemplateController3::setVEKChunk(data, byteSize, isPreset);
    });
    // The display is refreshed only when the chunk was applied; a refused chunk changed nothing.
    if (result == 0)
        updateDisplay();
    return result;
}

bool VEKEffectWrapper::getInputProperties(VstInt32 index, VstPinProperties* properties)
{
    return getPinProperties(index, "VEK K84 %1d In", properties);
}

bool VEKEffectWrapper::getOutputProperties(VstInt32 index, VstPinProperties* properties)
{
    return getPinProperties(index, "VEK K84 %1d Out", properties);
}

// Both editions label their pins with the full edition's name.
bool VEKEffectWrapper::getPinProperties(VstInt32 index, const char* format, VstPinProperties* properties)
{
    // Only pins 0 and 1 exist, and labels count from 1. For example, input index 0 is labelled
    // "VEK K84 1 In".
    if (index < 0 || index > 1)
        return false;
    std::snprintf(properties->label, sizeof(properties->label), format, index + 1);
    properties->flags = kVstPinIsActive | kVstPinIsStereo;
    return true;
}

bool VEKEffectWrapper::setSpeakerArrangement(VstSpeakerArrangement* input, VstSpeakerArrangement* output)
{
    const VstInt32 in = input->numChannels;
    const VstInt32 out = output->numChannels;
    // Accepts 1→1, 1→2 and 2→2. Any other request answers false and falls back to stereo on both
    // sides. For example, 2→1 sets stereoIn and stereoOut true, while 1→2 sets stereoIn false and
    // stereoOut true.
    const bool supported = (in == 1 && (out == 1 || out == 2)) || (in == 2 && out == 2);
    stereoIn = !supported || in == 2;
    stereoOut = !supported || out == 2;
    return supported;
}

bool VEKEffectWrapper::getEffectName(char* text)
{
    copyVstText(text, Edition::kProductName, kVstMaxEffectNameLen);
    return true;
}

bool VEKEffectWrapper::getVendorString(char* text)
{
    copyVstText(text, kVendor, kVstMaxVendorStrLen);
    return true;
}

bool VEKEffectWrapper::getProductString(char* text)
{
    copyVstText(text, Edition::kProductName, kVstMaxProductStrLen);
    return true;
}

VstInt32 VEKEffectWrapper::canDo(char* text)
{
    for (const char* capability : kCanDo)
        if (std::strcmp(text, capability) == 0)
            return 1;
    return 0;
}

} // namespace Velmarin
