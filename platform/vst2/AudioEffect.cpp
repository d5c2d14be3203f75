/*
 * Fills the VST 2.4 record the host holds and routes its entries to this object. Each static entry
 * recovers the object through fromRecord, checks its arguments and calls the matching virtual
 * member. dispatcher turns opcodes into those calls and passes editor opcodes on to the installed
 * editor. The default members answer nothing or empty strings, for a subclass to override.
 */
#include "platform/vst2/AudioEffect.h"

#include <cstring>

#include "platform/vst2/AEffEditor.h"

AudioEffect::AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
    : audioMaster(audioMaster)
{
    // Zeroing first leaves every field not set below, flags included, at zero until the setters
    // change it.
    std::memset(&cEffect, 0, sizeof(cEffect));
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = dispatchEffect;
    cEffect.process = processAccumulating;
    cEffect.setParameter = setParameterEffect;
    cEffect.getParameter = getParameterEffect;
    cEffect.numPrograms = numPrograms;
    cEffect.numParams = numParams;
    cEffect.numInputs = 2;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.0f;
    // Every static entry finds the object through this field.
    cEffect.object = this;
    cEffect.version = 1;
    cEffect.processReplacing = processReplacingEffect;
    cEffect.processDoubleReplacing = processDoubleReplacingEffect;
}

AudioEffect::~AudioEffect()
{
    // Deletes only the editor installed at this time; setEditor itself deletes nothing.
    delete editor;
}

VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    switch (opcode) {
    case effOpen:
        open();
        return 0;
    case effClose:
        close();
        // The object deletes itself after close, so it must have been made with new and nothing
        // may touch it after this call; the 1 is returned without reading a member.
        delete this;
        return 1;
    case effSetProgram:
        setProgram(static_cast<VstInt32>(value));
        return 0;
    case effGetProgram:
        return getProgram();
    case effSetProgramName:
        // Each string request is skipped on a null buffer and answers 0 either way.
        if (ptr)
            setProgramName(static_cast<char*>(ptr));
        return 0;
    case effGetProgramName:
        if (ptr)
            getProgramName(static_cast<char*>(ptr));
        return 0;
    case effGetParamLabel:
        if (ptr)
            getParameterLabel(index, static_cast<char*>(ptr));
        return 0;
    case effGetParamDisplay:
        if (ptr)
            getParameterDisplay(index, static_cast<char*>(ptr));
        return 0;
    case effGetParamName:
        if (ptr)
            getParameterName(index, static_cast<char*>(ptr));
        return 0;
    case effSetSampleRate:
        setSampleRate(opt);
        return 0;
    case effSetBlockSize:
        setBlockSize(static_cast<VstInt32>(value));
        return 0;
    case effMainsChanged:
        // A value of 0 switches the effect off through suspend; any other value switches it on
        // through resume.
        if (value == 0)
            suspend();
        else
            resume();
        return 0;
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
    case effEditIdle:
        return dispatchEditor(opcode, ptr);
    case effGetChunk:
        // A nonzero index is passed as isPreset; a null ptr answers 0 without calling getChunk.
        return ptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
    // Answered as the effect answers a chunk it refuses: 0 would say it was applied.
    case effSetChunk:
        // The byte size must fit VstInt32: on a 64-bit host a value of 3000000000 answers -1
        // without calling setChunk.
        if (!ptr || value < 0 || value > INT32_MAX)
            return -1;
        return setChunk(ptr, static_cast<VstInt32>(value), index != 0);
    default:
        return 0;
    }
}

VstIntPtr AudioEffect::dispatchEditor(VstInt32 opcode, void* ptr)
{
    // With no editor installed, every editor opcode answers 0.
    if (!editor)
        return 0;
    switch (opcode) {
    case effEditGetRect:
        return ptr && editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    case effEditOpen:
        return editor->open(ptr) ? 1 : 0;
    case effEditClose:
        editor->close();
        return 0;
    case effEditIdle:
        editor->idle();
        return 0;
    default:
        return 0;
    }
}

void AudioEffect::processReplacing(float**, float**, VstInt32) {}

void AudioEffect::processDoubleReplacing(double**, double**, VstInt32) {}

void AudioEffect::setParameter(VstInt32, float) {}

float AudioEffect::getParameter(VstInt32)
{
    return 0.0f;
}

void AudioEffect::setProgram(VstInt32) {}

void AudioEffect::setProgramName(char*) {}

void AudioEffect::getParameterLabel(VstInt32, char* label)
{
    *label = '\0';
}

void AudioEffect::getParameterDisplay(VstInt32, char* text)
{
    *text = '\0';
}

void AudioEffect::getParameterName(VstInt32, char* text)
{
    *text = '\0';
}

VstInt32 AudioEffect::getChunk(void**, bool)
{
    return 0;
}

VstInt32 AudioEffect::setChunk(void*, VstInt32, bool)
{
    return 0;
}

void AudioEffect::setEditor(AEffEditor* newEditor)
{
    editor = newEditor;
    // The record's flag follows the pointer, so the host sees an editor flagged exactly while one
    // is installed.
    setFlag(effFlagsHasEditor, editor != nullptr);
}

VstInt32 AudioEffect::getMasterVersion()
{
    return static_cast<VstInt32>(callHost(audioMasterVersion));
}

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    // Without a host callback every host call answers 0, so getMasterVersion then answers 0 too.
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::setFlag(VstInt32 flag, bool state)
{
    if (state)
        cEffect.flags |= flag;
    else
        cEffect.flags &= ~flag;
}

AudioEffect* AudioEffect::fromRecord(AEffect* effect)
{
    // A null record gives null; otherwise the object field set in the constructor.
    return effect ? static_cast<AudioEffect*>(effect->object) : nullptr;
}

VstIntPtr AudioEffect::dispatchEffect(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                      float opt)
{
    AudioEffect* self = fromRecord(effect);
    return self ? self->dispatcher(opcode, index, value, ptr, opt) : 0;
}

// The old accumulating call has no use in a replacing effect; answering it
// with nothing leaves the host's output as it was.
void AudioEffect::processAccumulating(AEffect*, float**, float**, VstInt32) {}

void AudioEffect::processReplacingEffect(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames)
{
    AudioEffect* self = fromRecord(effect);
    // Null buffers or a frame count of zero or less never reach the member.
    if (self && inputs && outputs && sampleFrames > 0)
        self->processReplacing(inputs, outputs, sampleFrames);
}

void AudioEffect::processDoubleReplacingEffect(AEffect* effect, double** inputs, double** outputs,
                                               VstInt32 sampleFrames)
{
    AudioEffect* self = fromRecord(effect);
    if (self && inputs && outputs && sampleFrames > 0)
        self->processDoubleReplacing(inputs, outputs, sampleFrames);
}

// The host's index is signed: nothing outside the announced range gets through.
void AudioEffect::setParameterEffect(AEffect* effect, VstInt32 index, float value)
{
    AudioEffect* self = fromRecord(effect);
    if (self && self->isParameterIndex(index))
        self->setParameter(index, value);
}

float AudioEffect::getParameterEffect(AEffect* effect, VstInt32 index)
{
    AudioEffect* self = fromRecord(effect);
    // An index outside 0 to numParams - 1 reads as 0.0f: with 8 parameters, index 8 and index -1
    // both give 0.
    return self && self->isParameterIndex(index) ? self->getParameter(index) : 0.0f;
}
