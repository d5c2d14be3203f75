/*
 * Drives a ProbeEffect through the AEffect record a host would see: each test calls the record's
 * dispatcher and function pointers directly, then checks both the answer and the lines the probe
 * appended to the CallLog. A wrong opcode, a misplaced argument or a missing call each shows up
 * there. The fixture owns one heap effect per test; effClose deletes it, and dispatch forgets the
 * pointer when it sends that opcode, so TearDown closes only an effect still open. The host-side
 * tests build their own effect around a RecordingHost, or around a null callback, and inspect the
 * calls made back to the host.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <set>

#include "ProbeEffect.h"
#include "RecordingHost.h"

namespace {

class AudioEffectTest : public ::testing::Test {
protected:
    // Frees the effect the way a host does, through effClose rather than delete; it is skipped
    // when the test already closed it.
    void TearDown() override
    {
        if (effect)
            dispatch(effClose);
    }

    // Defaults are zero or null, so a caller names only the arguments an opcode reads.
    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0)
    {
        AEffect* record = effect->getAeffect();
        VstIntPtr answer = record->dispatcher(record, opcode, index, value, ptr, opt);
        // effClose has deleted the object, so the pointer is cleared to keep TearDown from
        // dispatching to freed memory.
        if (opcode == effClose)
            effect = nullptr;
        return answer;
    }

    RecordingHost host;
    CallLog log;
    // Members are built in declaration order, so host and log exist before the effect; the effect
    // keeps a reference to log, and TearDown closes the effect before the members are destroyed.
    ProbeEffect* effect = new ProbeEffect(RecordingHost::callback, log);
};

TEST_F(AudioEffectTest, RecordStartsAsHostsExpect)
{
    effect->setUniqueID(vstFourCharCode("Vk84"));
    effect->canProcessReplacing(true);
    effect->programsAreChunks(true);
    effect->canDoubleReplacing(true);
    effect->setInitialDelay(120);
    const AEffect* record = effect->getAeffect();
    EXPECT_EQ(record->magic, 0x56737450);
    EXPECT_EQ(record->object, effect);
    EXPECT_EQ(record->user, nullptr);
    EXPECT_NE(record->process, nullptr);
    EXPECT_NE(record->processReplacing, nullptr);
    EXPECT_NE(record->processDoubleReplacing, nullptr);
    // Both counts come from the probe's constructor arguments (1, kParams), not from any setter.
    EXPECT_EQ(record->numPrograms, 1);
    EXPECT_EQ(record->numParams, ProbeEffect::kParams);
    // vstFourCharCode puts the first character in the top byte: 'V' 0x56, 'k' 0x6B, '8' 0x38, '4'
    // 0x34 give 0x566B3834.
    EXPECT_EQ(record->uniqueID, 0x566B3834);
    EXPECT_EQ(record->initialDelay, 120);
    // Each setter above adds one flag; no editor flag appears because no editor is installed.
    EXPECT_EQ(record->flags, effFlagsCanReplacing | effFlagsProgramChunks | effFlagsCanDoubleReplacing);
    EXPECT_EQ(record->resvd1, 0);
    EXPECT_EQ(record->resvd2, 0);
    const char zero[sizeof(record->future)] = {};
    EXPECT_EQ(std::memcmp(record->future, zero, sizeof(zero)), 0);
}

TEST_F(AudioEffectTest, TextOpcodesReachTheirMembers)
{
    struct Case {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr value;
        VstIntPtr answer;
        const char* text;
    };
    // Getters whose member returns void answer 0; the bool getters answer their member's true as
    // 1.
    const Case cases[] = {
        {effGetProgramName, 0, 0, 0, "prog"},
        {effGetParamLabel, 3, 0, 0, "lab3"},
        {effGetParamDisplay, 4, 0, 0, "dis4"},
        {effGetParamName, 1, 0, 0, "nam1"},
        {effGetProgramNameIndexed, 23, 2, 1, "indexed"},
        {effGetEffectName, 0, 0, 1, "effect"},
        {effGetVendorString, 0, 0, 1, "vendor"},
        {effGetProductString, 0, 0, 1, "product"},
    };
    for (const Case& c : cases) {
        // Prefilled so that a getter which wrote nothing would leave "untouched" and fail the
        // compare.
        char text[80] = "untouched";
        EXPECT_EQ(dispatch(c.opcode, c.index, c.value, text), c.answer) << c.opcode;
        EXPECT_STREQ(text, c.text) << c.opcode;
    }
    // Only getProgramNameIndexed logs; its line shows the category taken from value (2) and the
    // index from index (23).
    EXPECT_EQ(log.calls, (std::vector<std::string>{"getProgramNameIndexed 2 23"}));
}

TEST_F(AudioEffectTest, OpcodesReachTheirMembersWithTheirArguments)
{
    char name[] = "Renamed";
    VstSpeakerArrangement in{}, out{};
    in.numChannels = 1;
    out.numChannels = 2;
    VstPinProperties pin{};
    VstParameterProperties properties{};
    char yes[] = "yes";
    char no[] = "no";

    struct Case {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr value;
        void* ptr;
        float opt;
        VstIntPtr answer;
        const char* call;
    };
    // A row with no call expects no log line, and its answer alone shows the member was reached,
    // as effGetProgram returning the probe's fixed 7 does.
    const Case cases[] = {
        {effOpen, 0, 0, nullptr, 0, 0, "open"},
        {effSetProgram, 0, 3, nullptr, 0, 0, "setProgram 3"},
        {effGetProgram, 0, 0, nullptr, 0, 7, nullptr},
        {effSetProgramName, 0, 0, name, 0, 0, "setProgramName Renamed"},
        {effSetSampleRate, 0, 0, nullptr, 96000.0f, 0, "setSampleRate 96000.000000"},
        {effSetBlockSize, 0, 512, nullptr, 0, 0, "setBlockSize 512"},
        {effMainsChanged, 0, 0, nullptr, 0, 0, "suspend"},
        {effMainsChanged, 0, 1, nullptr, 0, 0, "resume"},
        {effSetChunk, 1, 48625, name, 0, 5, "setChunk 48625 preset"},
        {effSetChunk, 0, 16, name, 0, 5, "setChunk 16 bank"},
        {effCanBeAutomated, 2, 0, nullptr, 0, 1, nullptr},
        {effCanBeAutomated, 3, 0, nullptr, 0, 0, nullptr},
        {effGetInputProperties, 1, 0, &pin, 0, 1, "getInputProperties 1"},
        {effGetOutputProperties, 0, 0, &pin, 0, 1, "getOutputProperties 0"},
        {effGetPlugCategory, 0, 0, nullptr, 0, kPlugCategMastering, nullptr},
        {effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&in), &out, 0, 1, "setSpeakerArrangement 1 2"},
        {effGetVendorVersion, 0, 0, nullptr, 0, 1500, nullptr},
        {effCanDo, 0, 0, yes, 0, 1, nullptr},
        {effCanDo, 0, 0, no, 0, -1, nullptr},
        {effGetParameterProperties, 4, 0, &properties, 0, 1, "getParameterProperties 4"},
        {effGetVstVersion, 0, 0, nullptr, 0, 2400, nullptr},
        {effGetTailSize, 0, 0, nullptr, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so the log holds only that row's call.
        log.calls.clear();
        EXPECT_EQ(dispatch(c.opcode, c.index, c.value, c.ptr, c.opt), c.answer) << c.opcode;
        std::vector<std::string> expected;
        if (c.call)
            expected.push_back(c.call);
        EXPECT_EQ(log.calls, expected) << c.opcode;
    }
    // effGetTailSize answers 0 by default and 1 once noTail(true) is set.
    effect->noTail(true);
    EXPECT_EQ(dispatch(effGetTailSize), 1);
}

TEST_F(AudioEffectTest, GetChunkHandsOutTheEffectsBuffer)
{
    void* data = nullptr;
    // The answer is sizeof(chunk), 3, and data points at the probe's own array.
    EXPECT_EQ(dispatch(effGetChunk, 0, 0, &data), 3);
    EXPECT_EQ(data, effect->chunk);
    EXPECT_EQ(dispatch(effGetChunk, 1, 0, &data), 3);
    // Index 0 asks for the bank and index 1 for the preset, logged in call order.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"getChunk bank", "getChunk preset"}));
}

TEST_F(AudioEffectTest, MissingPointersAndBadSizesAreAnsweredWithoutACall)
{
    VstSpeakerArrangement arrangement{};
    const VstInt32 pointerOpcodes[] = {effSetProgramName, effGetProgramName,        effGetParamLabel,
                                       effGetParamDisplay, effGetParamName,         effGetChunk,
                                       effGetProgramNameIndexed, effGetInputProperties,
                                       effGetOutputProperties, effSetSpeakerArrangement, effGetEffectName,
                                       effGetVendorString, effGetProductString,     effCanDo,
                                       effGetParameterProperties};
    // With a null ptr, each of these answers 0 without calling its member, even though value is
    // nonzero.
    for (VstInt32 opcode : pointerOpcodes)
        EXPECT_EQ(dispatch(opcode, 0, 8), 0) << opcode;
    // The input arrangement comes from value, so value 0 is refused even with a valid output
    // pointer.
    EXPECT_EQ(dispatch(effSetSpeakerArrangement, 0, 0, &arrangement), 0);
    // A chunk that cannot be read is refused, never answered as applied.
    EXPECT_EQ(dispatch(effSetChunk, 0, 8), -1);
    // A negative size is refused.
    EXPECT_EQ(dispatch(effSetChunk, 0, -1, &arrangement), -1);
    // One past INT32_MAX does not fit the VstInt32 size setChunk takes, so it is refused rather
    // than narrowed.
    EXPECT_EQ(dispatch(effSetChunk, 0, VstIntPtr(INT32_MAX) + 1, &arrangement), -1);
    EXPECT_TRUE(log.calls.empty());
}

TEST_F(AudioEffectTest, UnusedOpcodesAnswerZeroAndChangeNothing)
{
    // Every opcode the dispatcher forwards; effClose is listed, so the loop never closes the
    // effect mid-test. Editor opcodes are left out because with no editor they too answer 0.
    const std::set<VstInt32> used = {
        effOpen, effClose, effSetProgram, effGetProgram, effSetProgramName, effGetProgramName, effGetParamLabel,
        effGetParamDisplay, effGetParamName, effSetSampleRate, effSetBlockSize, effMainsChanged, effGetChunk,
        effSetChunk, effCanBeAutomated, effGetProgramNameIndexed, effGetInputProperties, effGetOutputProperties,
        effGetPlugCategory, effSetSpeakerArrangement, effGetEffectName, effGetVendorString, effGetProductString,
        effGetVendorVersion, effCanDo, effGetTailSize, effGetParameterProperties, effGetVstVersion};
    AEffect before;
    // A byte-for-byte snapshot of the record, compared after the loop.
    std::memcpy(&before, effect->getAeffect(), sizeof(before));
    char buffer[1024] = {};
    for (VstInt32 opcode = -2; opcode < 200; ++opcode) {
        if (used.count(opcode))
            continue;
        // Every argument is nonzero and ptr is a real buffer, so no answer comes from a
        // missing-argument refusal.
        EXPECT_EQ(dispatch(opcode, 1, 1, buffer, 1.0f), 0) << opcode;
    }
    // A far-out opcode, beyond the -2 to 199 sweep.
    EXPECT_EQ(dispatch(INT32_MIN, 1, 1, buffer), 0);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(std::memcmp(&before, effect->getAeffect(), sizeof(before)), 0);
    for (char byte : buffer)
        ASSERT_EQ(byte, 0);
}

TEST_F(AudioEffectTest, CloseDeletesTheEffectAndItsEditorOnce)
{
    // The effect takes the editor; closing the effect deletes both.
    effect->setEditor(new ProbeEditor(effect, log));
    EXPECT_EQ(dispatch(effClose), 1);
    EXPECT_EQ(log.destroyed, 1);
    // close runs before the editor is destroyed, and destroyed 1 shows the effect's destructor ran
    // once.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"close", "~editor"}));
}

TEST_F(AudioEffectTest, ParameterCallsStayInsideTheAnnouncedRange)
{
    AEffect* record = effect->getAeffect();
    // Negative, one-past-the-end and extreme indices never reach the probe.
    for (VstInt32 index : {-1, ProbeEffect::kParams, INT32_MIN, INT32_MAX})
        record->setParameter(record, index, 0.5f);
    EXPECT_TRUE(log.calls.empty());
    // The probe would answer index times 0.25 (-0.25 for -1, 1.25 for 5), so 0.0 shows these reads
    // were answered without forwarding.
    EXPECT_EQ(record->getParameter(record, -1), 0.0f);
    EXPECT_EQ(record->getParameter(record, ProbeEffect::kParams), 0.0f);

    // Index 4 is the last valid one when kParams is 5.
    record->setParameter(record, ProbeEffect::kParams - 1, 0.5f);
    EXPECT_EQ(record->getParameter(record, 2), 0.5f);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"setParameter 4 0.500000"}));
}

TEST_F(AudioEffectTest, ProcessCallsNeedBuffersAndFrames)
{
    AEffect* record = effect->getAeffect();
    float left[4] = {1, 2, 3, 4};
    float* channels[] = {left, left};
    double leftDouble[4] = {};
    double* doubleChannels[] = {leftDouble, leftDouble};
    // Zero and negative frame counts, null input, null output and the process entry point are each
    // expected to reach no member.
    record->processReplacing(record, channels, channels, 0);
    record->processReplacing(record, channels, channels, -5);
    record->processReplacing(record, nullptr, channels, 4);
    record->processDoubleReplacing(record, doubleChannels, nullptr, 4);
    record->process(record, channels, channels, 4);
    EXPECT_TRUE(log.calls.empty());
    // The last sample keeps its value, 4.
    EXPECT_EQ(left[3], 4.0f);

    record->processReplacing(record, channels, channels, 4);
    record->processDoubleReplacing(record, doubleChannels, doubleChannels, 3);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"processReplacing 4", "processDoubleReplacing 3"}));
}

TEST_F(AudioEffectTest, EditorCallsReachTheInstalledEditor)
{
    // Without an editor, every editor opcode answers 0.
    for (VstInt32 opcode : {effEditGetRect, effEditOpen, effEditClose, effEditIdle, effEditKeyDown, effEditKeyUp,
                            effSetEditKnobMode})
        EXPECT_EQ(dispatch(opcode, 0, 0, nullptr), 0) << "no editor yet: " << opcode;
    EXPECT_EQ(dispatch(effVendorSpecific, kVendorSpecificWheelIndex, kVendorSpecificWheelValue, nullptr, 1.0f), 0);
    EXPECT_EQ(effect->getAeffect()->flags & effFlagsHasEditor, 0);

    auto* editor = new ProbeEditor(effect, log);
    effect->setEditor(editor);
    EXPECT_EQ(effect->getAeffect()->flags & effFlagsHasEditor, effFlagsHasEditor);

    ERect* rect = nullptr;
    // ptr receives a pointer to the editor's own area.
    EXPECT_EQ(dispatch(effEditGetRect, 0, 0, &rect), 1);
    EXPECT_EQ(rect, &editor->area);
    // ptr carries the parent handle, which AEffEditor::open keeps; the log prints 0x2a00007 as
    // decimal 44040199.
    EXPECT_EQ(dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(VstIntPtr(0x2a00007))), 1);
    EXPECT_EQ(editor->getSystemWindow(), reinterpret_cast<void*>(VstIntPtr(0x2a00007)));
    // Idle reaches the editor, as its log line shows, yet answers 0.
    EXPECT_EQ(dispatch(effEditIdle), 0);
    // index becomes the character, value the virtual key and opt the modifier, so 'a' logs as 97.
    EXPECT_EQ(dispatch(effEditKeyDown, 'a', VKEY_SPACE, nullptr, MODIFIER_SHIFT), 1);
    EXPECT_EQ(dispatch(effEditKeyUp, 0, VKEY_ESCAPE, nullptr, MODIFIER_CONTROL), 1);
    // Forwarded only when both index and value match the wheel constants, with opt as the
    // distance; value 0 is answered 0 without a call.
    EXPECT_EQ(dispatch(effVendorSpecific, kVendorSpecificWheelIndex, kVendorSpecificWheelValue, nullptr, -1.0f), 1);
    EXPECT_EQ(dispatch(effVendorSpecific, kVendorSpecificWheelIndex, 0, nullptr, -1.0f), 0);
    EXPECT_EQ(dispatch(effSetEditKnobMode, 0, 2), 1);
    // Close is logged but answers 0.
    EXPECT_EQ(dispatch(effEditClose), 0);
    // A null ptr is answered 0 and logs no getRect.
    EXPECT_EQ(dispatch(effEditGetRect, 0, 0, nullptr), 0);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"getRect", "open 44040199", "idle", "keyDown 97 7 1",
                                                    "keyUp 0 6 8", "wheel -1.000000", "knobMode 2", "close"}));

    // Removing the editor clears the flag, and the test then deletes the editor itself.
    effect->setEditor(nullptr);
    EXPECT_EQ(effect->getAeffect()->flags & effFlagsHasEditor, 0);
    delete editor;
}

TEST(AudioEffectHostTest, HostCallsAreSafeWithoutAHost)
{
    CallLog log;
    auto* effect = new ProbeEffect(nullptr, log);
    char product[kVstMaxProductStrLen + 1] = "stale";
    // With a null callback, the host calls do nothing: the version is 0 and the bool calls answer
    // false.
    EXPECT_EQ(effect->getMasterVersion(), 0);
    effect->hostAutomate(3, 0.5f);
    effect->hostBeginEdit(3);
    effect->hostEndEdit(3);
    EXPECT_FALSE(effect->updateDisplay());
    EXPECT_FALSE(effect->sizeWindow(644, 505));
    EXPECT_FALSE(effect->getHostProductString(product));
    // The stale text is cleared to an empty string even though no host answered.
    EXPECT_STREQ(product, "");
    AEffect* record = effect->getAeffect();
    // effClose answers 1 and frees the heap effect.
    EXPECT_EQ(record->dispatcher(record, effClose, 0, 0, nullptr, 0), 1);
}

TEST(AudioEffectHostTest, HostCallsCarryTheirArguments)
{
    RecordingHost host;
    CallLog log;
    auto* effect = new ProbeEffect(RecordingHost::callback, log);
    char product[kVstMaxProductStrLen + 1] = "stale";
    effect->getMasterVersion();
    effect->hostAutomate(12, 0.25f);
    effect->hostBeginEdit(28);
    effect->hostEndEdit(28);
    EXPECT_FALSE(effect->updateDisplay());
    EXPECT_FALSE(effect->sizeWindow(644, 479));
    EXPECT_FALSE(effect->getHostProductString(product));
    EXPECT_STREQ(product, "");
    const std::vector<HostCall> hostCalls = host.calls();
    ASSERT_EQ(hostCalls.size(), 7u);
    struct Expected {
        VstInt32 opcode;
        VstInt32 index;
        VstIntPtr value;
        float opt;
    };
    // sizeWindow sends the width as index and the height as value.
    const Expected expected[] = {{audioMasterVersion, 0, 0, 0.0f},       {audioMasterAutomate, 12, 0, 0.25f},
                                 {audioMasterBeginEdit, 28, 0, 0.0f},    {audioMasterEndEdit, 28, 0, 0.0f},
                                 {audioMasterUpdateDisplay, 0, 0, 0.0f}, {audioMasterSizeWindow, 644, 479, 0.0f},
                                 {audioMasterGetProductString, 0, 0, 0.0f}};
    for (size_t i = 0; i < hostCalls.size(); ++i) {
        EXPECT_EQ(hostCalls[i].opcode, expected[i].opcode) << i;
        EXPECT_EQ(hostCalls[i].index, expected[i].index) << i;
        EXPECT_EQ(hostCalls[i].value, expected[i].value) << i;
        EXPECT_EQ(hostCalls[i].opt, expected[i].opt) << i;
        // Every host call carries the effect's own record.
        EXPECT_EQ(hostCalls[i].effect, effect->getAeffect()) << i;
    }
    AEffect* record = effect->getAeffect();
    // Frees the heap effect.
    record->dispatcher(record, effClose, 0, 0, nullptr, 0);
}

TEST(AudioEffectHostTest, HostProductStringArrivesInTheCallersBuffer)
{
    RecordingHost host;
    host.setProductString("REAPER");
    CallLog log;
    ProbeEffect effect(RecordingHost::callback, log);
    char product[kVstMaxProductStrLen + 1] = "stale";
    // The buffer has room for kVstMaxProductStrLen characters plus the terminator.
    EXPECT_TRUE(effect.getHostProductString(product));
    EXPECT_STREQ(product, "REAPER");
}

TEST(AudioEffectHostTest, ARecordWithoutItsObjectIsIgnored)
{
    AEffect record{};
    CallLog log;
    ProbeEffect effect(nullptr, log);
    std::memcpy(&record, effect.getAeffect(), sizeof(record));
    // A copy of the record whose object is cleared; the dispatcher and parameter calls must then
    // do nothing.
    record.object = nullptr;
    EXPECT_EQ(record.dispatcher(&record, effGetVstVersion, 0, 0, nullptr, 0), 0);
    record.setParameter(&record, 0, 1.0f);
    EXPECT_EQ(record.getParameter(&record, 0), 0.0f);
    // A null record is answered 0 as well.
    EXPECT_EQ(record.dispatcher(nullptr, effGetVstVersion, 0, 0, nullptr, 0), 0);
    EXPECT_TRUE(log.calls.empty());
}

} // namespace
