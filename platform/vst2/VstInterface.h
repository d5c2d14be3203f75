/*
 * Declares the VST 2.4 records and opcode numbers that pass between effect and host through two
 * function-pointer entry points. The host calls the effect's dispatcher with an AEffectOpcodes
 * value, and the effect calls back through audioMasterCallback with an AudioMasterOpcodes value.
 * Both calls share one argument shape (index, value, ptr, opt), and the records below travel by
 * pointer in ptr or value. The closing static_asserts pin each size and offset for a 64-bit build,
 * so a retyped or reordered field stops compilation instead of shifting memory under a host.
 */
#pragma once

// The VST 2.4 binary interface as Linux hosts on x86-64 expect it: the effect
// record, the opcodes in both directions and the records passed through them.
// Layouts are checked below against the byte offsets hosts rely on.

#include <cstddef>
#include <cstdint>

#include "editions/FourCharCode.h"
#include "platform/vst2/VstKeyCode.h"

using VstInt16 = int16_t;
using VstInt32 = int32_t;
using VstIntPtr = intptr_t;

// Four-character codes such as 'VstP' are packed with the first character
// highest, as the editions' product tags are.
constexpr VstInt32 vstFourCharCode(const char (&code)[5])
{
    // The reference parameter accepts only a literal of exactly four characters plus its NUL; a
    // longer or shorter literal does not compile.
    return Edition::fourCharCode(code);
}

// The tag meant for AEffect::magic, the field at offset 0.
constexpr VstInt32 kEffectMagic = vstFourCharCode("VstP");
// AudioEffectX::dispatcher answers effGetVstVersion with this.
constexpr VstInt32 kVstVersion = 2400;

struct AEffect;

using audioMasterCallback = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                          void* ptr, float opt);
using AEffectDispatcherProc = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value,
                                            void* ptr, float opt);
using AEffectProcessProc = void (*)(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
using AEffectProcessDoubleProc = void (*)(AEffect* effect, double** inputs, double** outputs,
                                          VstInt32 sampleFrames);
using AEffectSetParameterProc = void (*)(AEffect* effect, VstInt32 index, float parameter);
using AEffectGetParameterProc = float (*)(AEffect* effect, VstInt32 index);

// Field order and types here set every offset that the asserts at the end of the file check.
struct AEffect {
    VstInt32 magic;
    AEffectDispatcherProc dispatcher;
    AEffectProcessProc process;
    AEffectSetParameterProc setParameter;
    AEffectGetParameterProc getParameter;
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags;
    // resvd1 and resvd2 are pointer-sized, so after flags ends at 60 there are 4 bytes of padding
    // and resvd1 starts at 64; initialDelay then lands at 80, not 72.
    VstIntPtr resvd1;
    VstIntPtr resvd2;
    VstInt32 initialDelay;
    VstInt32 realQualities;
    VstInt32 offQualities;
    // realQualities and offQualities take 84 and 88, so ioRatio sits at 92 and object at 96 with
    // no gap; adding a 4-byte field before object would push it to 104, shifting every later
    // offset by 8.
    float ioRatio;
    void* object;
    void* user;
    VstInt32 uniqueID;
    VstInt32 version;
    AEffectProcessProc processReplacing;
    AEffectProcessDoubleProc processDoubleReplacing;
    // These 56 bytes carry the record from 136 to 192, the size the assert demands.
    char future[56];
};

// Bits of AEffect::flags; bits 1 to 3, 6, 7, 10 and 11 are left unnamed here.
enum VstAEffectFlags : VstInt32 {
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

// Host to plug-in.
enum AEffectOpcodes : VstInt32 {
    // Each value is written out because the numbering has gaps, for example none between 8 and 10,
    // or between 15 and 19.
    effOpen = 0,
    effClose = 1,
    effSetProgram = 2,
    effGetProgram = 3,
    effSetProgramName = 4,
    effGetProgramName = 5,
    effGetParamLabel = 6,
    effGetParamDisplay = 7,
    effGetParamName = 8,
    effSetSampleRate = 10,
    effSetBlockSize = 11,
    effMainsChanged = 12,
    effEditGetRect = 13,
    effEditOpen = 14,
    effEditClose = 15,
    effEditIdle = 19,
    effGetChunk = 23,
    effSetChunk = 24,
    effProcessEvents = 25,
    effCanBeAutomated = 26,
    effString2Parameter = 27,
    effGetProgramNameIndexed = 29,
    effGetInputProperties = 33,
    effGetOutputProperties = 34,
    effGetPlugCategory = 35,
    effSetSpeakerArrangement = 42,
    effSetBypass = 44,
    effGetEffectName = 45,
    effGetVendorString = 47,
    effGetProductString = 48,
    effGetVendorVersion = 49,
    // The mouse wheel arrives through this opcode, matched by kVendorSpecificWheelIndex and
    // kVendorSpecificWheelValue.
    effVendorSpecific = 50,
    effCanDo = 51,
    // AudioEffectX answers this with 1 or 0 from noTail, not with a count of samples.
    effGetTailSize = 52,
    effGetParameterProperties = 56,
    effGetVstVersion = 58,
    effEditKeyDown = 59,
    effEditKeyUp = 60,
    effSetEditKnobMode = 61,
    effGetSpeakerArrangement = 69,
    effStartProcess = 71,
    effStopProcess = 72,
    effSetProcessPrecision = 77,
};

// Plug-in to host.
enum AudioMasterOpcodes : VstInt32 {
    // Sent through audioMasterCallback; like the effect opcodes these are sparse, for example 13
    // follows 1.
    audioMasterAutomate = 0,
    audioMasterVersion = 1,
    audioMasterIOChanged = 13,
    audioMasterSizeWindow = 15,
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetVendorString = 32,
    audioMasterGetProductString = 33,
    audioMasterGetVendorVersion = 34,
    audioMasterCanDo = 37,
    audioMasterUpdateDisplay = 42,
    audioMasterBeginEdit = 43,
    audioMasterEndEdit = 44,
};

// The vendor-specific call by which hosts pass the mouse wheel to the editor.
constexpr VstInt32 kVendorSpecificWheelIndex = vstFourCharCode("stCA");
// Typed VstIntPtr so it compares directly with the dispatcher's value argument, as the index
// constant above matches the VstInt32 index.
constexpr VstIntPtr kVendorSpecificWheelValue = vstFourCharCode("Whee");

// Only the first value is explicit, so each later name's number is its position: kPlugCategEffect
// is 1 and kPlugCategGenerator is 11, and inserting a name would renumber everything after it.
enum VstPlugCategory : VstInt32 {
    kPlugCategUnknown = 0,
    kPlugCategEffect,
    kPlugCategSynth,
    kPlugCategAnalysis,
    kPlugCategMastering,
    kPlugCategSpacializer,
    kPlugCategRoomFx,
    kPlugSurroundFx,
    kPlugCategRestoration,
    kPlugCategOfflineProcess,
    kPlugCategShell,
    kPlugCategGenerator,
};

// Text limits, each without the terminating NUL.
constexpr int kVstMaxProgNameLen = 24;
constexpr int kVstMaxParamStrLen = 8;
// A buffer for one of these texts needs the limit plus one byte: copyVstText with maxChars 32 can
// write 32 characters and a NUL at index 32, 33 bytes in all.
constexpr int kVstMaxEffectNameLen = 32;
constexpr int kVstMaxVendorStrLen = 64;
constexpr int kVstMaxProductStrLen = 64;
constexpr int kVstMaxLabelLen = 64;
constexpr int kVstMaxShortLabelLen = 8;
constexpr int kVstMaxCategLabelLen = 24;

// Fields run top, left, bottom, right as 16-bit values, not origin and size; width is right minus
// left.
struct ERect {
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};

enum VstPinPropertiesFlags : VstInt32 {
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1,
    kVstPinUseSpeaker = 1 << 2,
};

// label fills 0 to 64, flags and arrangementType take 64 to 72, shortLabel 72 to 80 and future 80
// to 128.
struct VstPinProperties {
    char label[kVstMaxLabelLen];
    VstInt32 flags;
    VstInt32 arrangementType;
    char shortLabel[kVstMaxShortLabelLen];
    char future[48];
};

enum VstParameterFlags : VstInt32 {
    kVstParameterIsSwitch = 1 << 0,
    kVstParameterUsesIntegerMinMax = 1 << 1,
    kVstParameterUsesFloatStep = 1 << 2,
    kVstParameterUsesIntStep = 1 << 3,
    kVstParameterSupportsDisplayIndex = 1 << 4,
    kVstParameterSupportsDisplayCategory = 1 << 5,
    kVstParameterCanRamp = 1 << 6,
};

// Three floats put label at 12; the five integers after it end at 96, shortLabel takes 96 to 104,
// the four 16-bit fields fill 104 to 112, categoryLabel runs to 136 and future ends the record at
// 152.
struct VstParameterProperties {
    float stepFloat;
    float smallStepFloat;
    float largeStepFloat;
    char label[kVstMaxLabelLen];
    VstInt32 flags;
    VstInt32 minInteger;
    VstInt32 maxInteger;
    VstInt32 stepInteger;
    VstInt32 largeStepInteger;
    char shortLabel[kVstMaxShortLabelLen];
    VstInt16 displayIndex;
    VstInt16 category;
    VstInt16 numParametersInCategory;
    VstInt16 reserved;
    char categoryLabel[kVstMaxCategLabelLen];
    char future[16];
};

// Four floats put name at 16; name ends at 80, type takes 80 to 84 and future pads to 112.
struct VstSpeakerProperties {
    float azimuth;
    float elevation;
    float radius;
    float reserved;
    char name[kVstMaxLabelLen];
    VstInt32 type;
    char future[28];
};

enum VstSpeakerArrangementType : VstInt32 {
    kSpeakerArrMono = 0,
    kSpeakerArrStereo = 1,
};

struct VstSpeakerArrangement {
    VstInt32 type;
    VstInt32 numChannels;
    // The array is fixed at eight speakers: an 8-byte header plus 8 times 112 gives the 904 bytes
    // the assert checks.
    VstSpeakerProperties speakers[8];
};

// Hosts read these records by offset: any drift breaks every host at once.
static_assert(sizeof(void*) == 8, "the layouts below are those of LP64");
// The size and each offset below are checked at compile time against the offsets hosts use.
static_assert(sizeof(AEffect) == 192);
static_assert(offsetof(AEffect, dispatcher) == 8);
static_assert(offsetof(AEffect, process) == 16);
static_assert(offsetof(AEffect, setParameter) == 24);
static_assert(offsetof(AEffect, getParameter) == 32);
static_assert(offsetof(AEffect, numPrograms) == 40);
static_assert(offsetof(AEffect, numParams) == 44);
static_assert(offsetof(AEffect, numInputs) == 48);
static_assert(offsetof(AEffect, numOutputs) == 52);
static_assert(offsetof(AEffect, flags) == 56);
static_assert(offsetof(AEffect, resvd1) == 64);
static_assert(offsetof(AEffect, resvd2) == 72);
static_assert(offsetof(AEffect, initialDelay) == 80);
static_assert(offsetof(AEffect, ioRatio) == 92);
static_assert(offsetof(AEffect, object) == 96);
static_assert(offsetof(AEffect, user) == 104);
static_assert(offsetof(AEffect, uniqueID) == 112);
static_assert(offsetof(AEffect, version) == 116);
static_assert(offsetof(AEffect, processReplacing) == 120);
static_assert(offsetof(AEffect, processDoubleReplacing) == 128);
static_assert(offsetof(AEffect, future) == 136);
static_assert(sizeof(ERect) == 8);
static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, arrangementType) == 68);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(offsetof(VstPinProperties, future) == 80);
static_assert(sizeof(VstParameterProperties) == 152);
static_assert(offsetof(VstParameterProperties, label) == 12);
static_assert(offsetof(VstParameterProperties, flags) == 76);
static_assert(offsetof(VstParameterProperties, minInteger) == 80);
static_assert(offsetof(VstParameterProperties, largeStepInteger) == 92);
static_assert(offsetof(VstParameterProperties, shortLabel) == 96);
static_assert(offsetof(VstParameterProperties, displayIndex) == 104);
static_assert(offsetof(VstParameterProperties, category) == 106);
static_assert(offsetof(VstParameterProperties, numParametersInCategory) == 108);
static_assert(offsetof(VstParameterProperties, categoryLabel) == 112);
static_assert(offsetof(VstParameterProperties, future) == 136);
static_assert(sizeof(VstSpeakerProperties) == 112);
static_assert(offsetof(VstSpeakerProperties, name) == 16);
static_assert(offsetof(VstSpeakerProperties, type) == 80);
static_assert(sizeof(VstSpeakerArrangement) == 904);
static_assert(offsetof(VstSpeakerArrangement, speakers) == 8);
// A 4-byte character and two one-byte fields make 6 bytes, padded to 8 for the int32 alignment.
static_assert(sizeof(VstKeyCode) == 8);
