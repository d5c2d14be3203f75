/*
 * Declares the base class a VST 2.4 effect derives from. It embeds the AEffect record handed to
 * the host, fills it in the constructor, and keeps it in step through its setters and setFlag.
 * Private static entries are what the record's function pointers name; they find the object
 * through the record's object field and call the public virtual members, which a subclass
 * overrides.
 */
#pragma once

#include "platform/vst2/VstInterface.h"

class AEffEditor;

// One VST 2.4 effect: owns the record the host holds and turns the record's
// function pointers into calls of the virtual members below. Every host call
// goes through callHost, which answers 0 when there is no host callback.
class AudioEffect {
public:
    AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
    virtual ~AudioEffect();

    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    // The pointer the host keeps; it is valid only while this object lives, which effClose ends.
    AEffect* getAeffect() { return &cEffect; }

    // Virtual so that a subclass can answer more opcodes and pass the rest to this one.
    virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}
    // Only stores the rate; a subclass that overrides it must store it too for getSampleRate to
    // see it.
    virtual void setSampleRate(float newSampleRate) { sampleRate = newSampleRate; }
    virtual void setBlockSize(VstInt32 newBlockSize) { blockSize = newBlockSize; }

    virtual void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames);
    virtual void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames);

    virtual void setParameter(VstInt32 index, float value);
    virtual float getParameter(VstInt32 index);

    virtual VstInt32 getProgram() { return 0; }
    virtual void setProgram(VstInt32 program);
    virtual void setProgramName(char* name);
    virtual void getProgramName(char* name) { *name = '\0'; }
    virtual void getParameterLabel(VstInt32 index, char* label);
    virtual void getParameterDisplay(VstInt32 index, char* text);
    virtual void getParameterName(VstInt32 index, char* text);
    virtual VstInt32 getChunk(void** data, bool isPreset);
    virtual VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset);

    void setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
    void setNumInputs(VstInt32 inputs) { cEffect.numInputs = inputs; }
    void setNumOutputs(VstInt32 outputs) { cEffect.numOutputs = outputs; }
    void setInitialDelay(VstInt32 delay) { cEffect.initialDelay = delay; }
    // Only a flag in the record: the processReplacing entry is set in the record either way.
    void canProcessReplacing(bool state) { setFlag(effFlagsCanReplacing, state); }
    void canDoubleReplacing(bool state) { setFlag(effFlagsCanDoubleReplacing, state); }
    void programsAreChunks(bool state) { setFlag(effFlagsProgramChunks, state); }

    // Installs the editor (null removes it) and announces it in the record.
    // The effect deletes the editor still installed when it is destroyed.
    void setEditor(AEffEditor* newEditor);
    AEffEditor* getEditor() const { return editor; }

    float getSampleRate() const { return sampleRate; }
    VstInt32 getBlockSize() const { return blockSize; }
    VstInt32 getNumParams() const { return cEffect.numParams; }

    VstInt32 getMasterVersion();

protected:
    // Callable with only an opcode; the other arguments default to zero or null.
    VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0.0f);
    void setFlag(VstInt32 flag, bool state);

    // Defaults until the host sends effSetSampleRate or effSetBlockSize.
    float sampleRate = 44100.0f;
    VstInt32 blockSize = 1024;
    // Owned by the effect while installed, and deleted with it.
    AEffEditor* editor = nullptr;

private:
    static AudioEffect* fromRecord(AEffect* effect);
    static VstIntPtr dispatchEffect(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                    float opt);
    // Installed as the record's process entry, and does nothing.
    static void processAccumulating(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
    static void processReplacingEffect(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
    static void processDoubleReplacingEffect(AEffect* effect, double** inputs, double** outputs,
                                             VstInt32 sampleFrames);
    static void setParameterEffect(AEffect* effect, VstInt32 index, float value);
    static float getParameterEffect(AEffect* effect, VstInt32 index);

    // Bounds every index from the host by the count given at construction.
    bool isParameterIndex(VstInt32 index) const { return index >= 0 && index < cEffect.numParams; }
    VstIntPtr dispatchEditor(VstInt32 opcode, void* ptr);

    // May be null; callHost then answers 0.
    audioMasterCallback audioMaster;
    // Embedded, so its address stays fixed for the object's life and the host can keep it.
    AEffect cEffect;
};
