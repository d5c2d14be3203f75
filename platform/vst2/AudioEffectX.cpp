/*
 * Routes the VST 2.x host opcodes that the base AudioEffect dispatcher does not handle to virtual
 * hooks, and wraps the calls an effect makes back to the host. dispatcher checks each pointer
 * argument before casting it and folds most hook answers to 1 or 0. The editor key, knob and
 * vendor-specific opcodes go to dispatchEditorX, which answers 0 unless an editor is set. Every
 * other opcode falls through to AudioEffect::dispatcher unchanged.
 */
#include "platform/vst2/AudioEffectX.h"

#include "platform/vst2/AEffEditor.h"

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    switch (opcode) {
    case effCanBeAutomated:
        return canParameterBeAutomated(index) ? 1 : 0;
    case effGetProgramNameIndexed:
        // value is passed as the hook's first argument and index as its second; a null ptr answers
        // 0 without calling the hook.
        return ptr && getProgramNameIndexed(static_cast<VstInt32>(value), index, static_cast<char*>(ptr)) ? 1 : 0;
    case effGetInputProperties:
        return ptr && getInputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0;
    case effGetOutputProperties:
        return ptr && getOutputProperties(index, static_cast<VstPinProperties*>(ptr)) ? 1 : 0;
    case effGetPlugCategory:
        return getPlugCategory();
    case effSetSpeakerArrangement: {
        // This opcode carries the input arrangement as a pointer packed into value and the output
        // arrangement in ptr; if either is null the answer is 0 and the hook is never called.
        auto* input = reinterpret_cast<VstSpeakerArrangement*>(value);
        auto* output = static_cast<VstSpeakerArrangement*>(ptr);
        return input && output && setSpeakerArrangement(input, output) ? 1 : 0;
    }
    case effGetEffectName:
        return ptr && getEffectName(static_cast<char*>(ptr)) ? 1 : 0;
    case effGetVendorString:
        return ptr && getVendorString(static_cast<char*>(ptr)) ? 1 : 0;
    case effGetProductString:
        return ptr && getProductString(static_cast<char*>(ptr)) ? 1 : 0;
    case effGetVendorVersion:
        return getVendorVersion();
    case effCanDo:
        // canDo's answer is passed on as it is rather than folded to 1 or 0, so a hook can return
        // values other than 1.
        return ptr ? canDo(static_cast<char*>(ptr)) : 0;
    case effGetTailSize:
        // tailless starts false, so this answers 0 until noTail(true) is called.
        return tailless ? 1 : 0;
    case effGetParameterProperties:
        return ptr && getParameterProperties(index, static_cast<VstParameterProperties*>(ptr)) ? 1 : 0;
    case effGetVstVersion:
        return kVstVersion;
    case effVendorSpecific:
    case effEditKeyDown:
    case effEditKeyUp:
    case effSetEditKnobMode:
        // None of these four uses ptr, so it is not forwarded.
        return dispatchEditorX(opcode, index, value, opt);
    default:
        return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

VstIntPtr AudioEffectX::dispatchEditorX(VstInt32 opcode, VstInt32 index, VstIntPtr value, float opt)
{
    if (!editor)
        return 0;
    // Built for every opcode, though only the key opcodes read it: index becomes the character,
    // while value and opt are each narrowed to one byte for the virtual key and the modifier.
    VstKeyCode key{index, static_cast<unsigned char>(value), static_cast<unsigned char>(opt)};
    switch (opcode) {
    case effVendorSpecific:
        // Only the exact wheel pair of index and value is handled, with the wheel amount in opt;
        // any other vendor-specific call answers 0.
        if (index == kVendorSpecificWheelIndex && value == kVendorSpecificWheelValue)
            return editor->onWheel(opt) ? 1 : 0;
        return 0;
    case effEditKeyDown:
        return editor->onKeyDown(key) ? 1 : 0;
    case effEditKeyUp:
        return editor->onKeyUp(key) ? 1 : 0;
    case effSetEditKnobMode:
        return editor->setKnobMode(static_cast<VstInt32>(value)) ? 1 : 0;
    default:
        return 0;
    }
}

void AudioEffectX::hostAutomate(VstInt32 index, float value)
{
    // The new value travels in opt, the float slot of the host callback.
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

void AudioEffectX::hostBeginEdit(VstInt32 index)
{
    callHost(audioMasterBeginEdit, index);
}

void AudioEffectX::hostEndEdit(VstInt32 index)
{
    callHost(audioMasterEndEdit, index);
}

bool AudioEffectX::updateDisplay()
{
    return callHost(audioMasterUpdateDisplay) != 0;
}

bool AudioEffectX::sizeWindow(VstInt32 width, VstInt32 height)
{
    return callHost(audioMasterSizeWindow, width, height) != 0;
}

bool AudioEffectX::getHostProductString(char* text)
{
    // Clearing first leaves an empty string in text if the host writes nothing.
    text[0] = '\0';
    return callHost(audioMasterGetProductString, 0, 0, text) != 0;
}
