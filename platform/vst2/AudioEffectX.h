#pragma once

#include "platform/vst2/AudioEffect.h"

// The VST 2.x additions: identity, capabilities, pins, parameter properties,
// the extended editor calls, and the host calls an effect makes itself.
class AudioEffectX : public AudioEffect {
public:
    AudioEffectX(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
        : AudioEffect(audioMaster, numPrograms, numParams)
    {
    }

    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

    virtual bool canParameterBeAutomated(VstInt32) { return false; }
    virtual bool getParameterProperties(VstInt32, VstParameterProperties*) { return false; }
    virtual bool getProgramNameIndexed(VstInt32, VstInt32, char*) { return false; }
    virtual bool getInputProperties(VstInt32, VstPinProperties*) { return false; }
    virtual bool getOutputProperties(VstInt32, VstPinProperties*) { return false; }
    virtual bool setSpeakerArrangement(VstSpeakerArrangement*, VstSpeakerArrangement*) { return false; }
    virtual bool getEffectName(char*) { return false; }
    virtual bool getVendorString(char*) { return false; }
    virtual bool getProductString(char*) { return false; }
    virtual VstInt32 getVendorVersion() { return 0; }
    virtual VstInt32 canDo(char*) { return 0; }
    virtual VstPlugCategory getPlugCategory() { return kPlugCategUnknown; }

    void noTail(bool state) { tailless = state; }

    // Host calls; each answers false (or does nothing) when the host says 0.
    void hostAutomate(VstInt32 index, float value);
    void hostBeginEdit(VstInt32 index);
    void hostEndEdit(VstInt32 index);
    // Asks the host to read the parameters and program names again.
    bool updateDisplay();
    bool sizeWindow(VstInt32 width, VstInt32 height);
    // text must hold kVstMaxProductStrLen + 1 bytes; it is cleared first.
    bool getHostProductString(char* text);

private:
    VstIntPtr dispatchEditorX(VstInt32 opcode, VstInt32 index, VstIntPtr value, float opt);

    bool tailless = false;
};
