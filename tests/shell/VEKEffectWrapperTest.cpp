// The wrapper in this process, so that a test can act as the editor does
// (the controller's edit calls) and look into the processor it feeds.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "FakeEditor.h"
#include "HostedEffect.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "shell/VEKEffectWrapper.h"

namespace {

using namespace Edition;
using Velmarin::VEKEffectWrapper;

// What the host heard, without the thread: opcode, index and value.
struct Heard {
    VstInt32 opcode;
    VstInt32 index;
    float value;

    bool operator==(const Heard& other) const
    {
        return opcode == other.opcode && index == other.index && value == other.value;
    }
};

std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "{" << heard.opcode << ", " << heard.index << ", " << heard.value << "}";
}

Heard automate(int index, float value)
{
    return {audioMasterAutomate, index, value};
}
Heard begin(int index)
{
    return {audioMasterBeginEdit, index, 0.0f};
}
Heard end(int index)
{
    return {audioMasterEndEdit, index, 0.0f};
}

std::vector<Heard> heard(const RecordingHost& host, AEffect* effect)
{
    std::vector<Heard> calls;
    for (const HostCall& call : host.calls()) {
        EXPECT_EQ(call.effect, effect) << "a call for another effect";
        calls.push_back({call.opcode, call.index, call.opcode == audioMasterAutomate ? call.opt : 0.0f});
    }
    return calls;
}

// What a host hears when preset n is switched to: every value in identifier
// order, each in a gesture of its own ("Link" held at 0), the store's gesture
// on 0, then "Link" with its own value and the wrapper's gesture on 0.
std::vector<Heard> presetSwitch(const float (&values)[kNumParams])
{
    std::vector<Heard> calls;
    auto edited = [&calls](int id, float value) {
        calls.insert(calls.end(), {begin(id), automate(id, value), end(id)});
    };
    for (int id = 0; id < kNumParams; ++id)
        edited(id, !kIsStereo && id == kIdLink ? 0.0f : values[id]);
    calls.push_back(begin(0));
    calls.push_back(end(0));
    if (!kIsStereo)
        edited(kIdLink, values[kIdLink]);
    calls.push_back(begin(0));
    calls.push_back(end(0));
    return calls;
}

class VEKEffectWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wrapper = VEKEffectWrapper::create(RecordingHost::callback, kProductTag);
        hosted = std::make_unique<HostedEffect>(wrapper->getAeffect());
    }

    // The host's chunk while preset n is current; preset 0 is current after.
    std::vector<char> chunkOfPreset(int preset)
    {
        wrapper->setPresetNo(preset);
        void* data = nullptr;
        const VstIntPtr size = hosted->dispatch(effGetChunk, 0, 0, &data);
        std::vector<char> chunk(static_cast<char*>(data), static_cast<char*>(data) + size);
        wrapper->setPresetNo(0);
        return chunk;
    }
    VstIntPtr setChunk(std::vector<char>& chunk)
    {
        return hosted->dispatch(effSetChunk, 0, static_cast<VstIntPtr>(chunk.size()), chunk.data());
    }

    void processBlock()
    {
        float left[32] = {}, right[32] = {};
        float* channels[] = {left, right};
        hosted->process(channels, channels, 32);
    }

    TemporaryConfigHome configHome;
    RecordingHost host;
    VEKEffectWrapper* wrapper = nullptr;
    std::unique_ptr<HostedEffect> hosted;
};

// The start-up presets are the plug-in's own doing, not the user's: the host,
// which reads every value once it holds the effect, hears nothing of them,
// also when a stored default bank and default preset are applied.
TEST_F(VEKEffectWrapperTest, StartUpAppliesItsPresetsWithoutAWordToTheHost)
{
    EXPECT_TRUE(host.calls().empty());
    for (int id = 0; id < kNumParams; ++id)
        EXPECT_EQ(hosted->getParameter(id), wrapper->getPrograms()[0].value[id]) << id;

    hosted->setParameter(kIdOutputL, 0.3f);
    ASSERT_TRUE(wrapper->saveDefaultBank());
    hosted->setParameter(kIdOutputL, 0.7f);
    ASSERT_TRUE(wrapper->saveDefaultPreset());
    host.clear();
    HostedEffect withDefaults(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
    EXPECT_EQ(withDefaults.getParameter(kIdOutputL), 0.7f);
    EXPECT_TRUE(host.calls().empty());
}

TEST_F(VEKEffectWrapperTest, TheFirstBlockRunsWithTheStartUpPreset)
{
    wrapper->power = 7;
    processBlock();
    EXPECT_EQ(wrapper->power, 1);
}

// The stored default preset is applied at start-up, before the first block:
// an instance that starts with it sounds like one the host set the same way
// before its first block. (The stereo edition's preamplifier always runs and
// has no switch the host could set.)
TEST_F(VEKEffectWrapperTest, TheFirstBlockAlreadyUsesTheStoredDefaultPreset)
{
    hosted->setParameter(kIdTX14, 1.0f);
    hosted->setParameter(kIdOutputL, 0.3f);
    ASSERT_TRUE(wrapper->saveDefaultPreset());

    auto firstBlock = [](HostedEffect& effect) {
        std::vector<float> in(256), left(256), right(256);
        for (size_t i = 0; i < in.size(); ++i)
            in[i] = i % 32 == 0 ? 0.5f : 0.0f;
        float* inputs[] = {in.data(), in.data()};
        float* outputs[] = {left.data(), right.data()};
        effect.process(inputs, outputs, 256);
        return left;
    };
    HostedEffect withDefault(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
    EXPECT_EQ(withDefault.getParameter(kIdOutputL), 0.3f);
    const std::vector<float> started = firstBlock(withDefault);

    ASSERT_TRUE(wrapper->resetDefaultPreset());
    HostedEffect setByHost(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
    HostedEffect untouched(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
    setByHost.setParameter(kIdTX14, 1.0f);
    setByHost.setParameter(kIdOutputL, 0.3f);
    EXPECT_EQ(firstBlock(setByHost), started);
    EXPECT_NE(firstBlock(untouched), started);
}

TEST_F(VEKEffectWrapperTest, HostAutomationTakesEffectAtTheNextBlock)
{
    processBlock();
    hosted->setParameter(kIdPower, 0.0f);
    EXPECT_EQ(wrapper->power, 1);
    processBlock();
    EXPECT_EQ(wrapper->power, 0);
    hosted->setParameter(kIdPower, 1.0f);
    double left[8] = {}, right[8] = {};
    double* channels[] = {left, right};
    hosted->process(channels, channels, 8);
    EXPECT_EQ(wrapper->power, 1);
}

// A host thread automates while the audio thread runs blocks: nobody waits,
// and the last value always arrives.
TEST_F(VEKEffectWrapperTest, TheLastValueArrivesWhileAnotherThreadAutomates)
{
    std::atomic<bool> automating{true};
    std::thread automation([&] {
        for (int i = 0; i < 20000; ++i)
            hosted->setParameter(kIdPower, static_cast<float>(i % 2));
        hosted->setParameter(kIdPower, 0.0f);
        automating = false;
    });
    while (automating)
        processBlock();
    automation.join();
    processBlock();
    EXPECT_EQ(wrapper->power, 0);
}

// The adapter holds a reference on the controller part of the effect: it
// must go first, and only once (the sanitizer run sees a second delete).
TEST_F(VEKEffectWrapperTest, TheInstalledEditorGoesOnceAndBeforeTheController)
{
    EXPECT_NE(wrapper->getEditor(), nullptr);
    EXPECT_EQ(wrapper->getAeffect()->flags & effFlagsHasEditor, effFlagsHasEditor);
    EXPECT_EQ(wrapper->getRefCount(), 2u);
    hosted->close();
}

TEST(VEKEffectWrapperWithoutHostTest, EverythingWorksWithoutAHostCallback)
{
    TemporaryConfigHome configHome;
    VEKEffectWrapper* wrapper = VEKEffectWrapper::create(nullptr, kProductTag);
    HostedEffect hosted(wrapper->getAeffect());
    wrapper->setPresetNo(1);
    wrapper->beginEdit(kIdPower);
    wrapper->performEdit(kIdPower, 0.0);
    wrapper->endEdit(kIdPower);
    hosted.setParameter(kIdPower, 0.0f);
    float samples[16] = {};
    float* channels[] = {samples, samples};
    hosted.process(channels, channels, 16);
    EXPECT_EQ(wrapper->power, 0);
}

TEST_F(VEKEffectWrapperTest, SpeakerArrangementsSetTheProcessorsWidths)
{
    struct Case {
        VstInt32 in, out;
        VstIntPtr answer;
        bool stereoIn, stereoOut;
    };
    const Case cases[] = {{1, 1, 1, false, false}, {1, 2, 1, false, true}, {2, 2, 1, true, true},
                          {2, 1, 0, true, true},   {0, 2, 0, true, true},  {6, 6, 0, true, true}};
    for (const Case& c : cases) {
        wrapper->stereoIn = !c.stereoIn;
        wrapper->stereoOut = !c.stereoOut;
        VstSpeakerArrangement in{}, out{};
        in.numChannels = c.in;
        out.numChannels = c.out;
        EXPECT_EQ(hosted->dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&in), &out), c.answer);
        EXPECT_EQ(wrapper->stereoIn, c.stereoIn) << c.in << " in " << c.out << " out";
        EXPECT_EQ(wrapper->stereoOut, c.stereoOut) << c.in << " in " << c.out << " out";
    }
}

// Every tag above the parameters, the latency, the notices and the tags of
// identifiers this edition does not register, is neither heard by the host
// nor kept in a preset.
TEST_F(VEKEffectWrapperTest, TagsAboveTheParametersNeverReachTheHostOrThePreset)
{
    std::vector<int> tags;
    for (int tag = kNumParams; tag < kParamQueueSize; ++tag)
        tags.push_back(tag);
    for (int tag = kIdPresetBarFirst; tag <= kIdPresetBarLast; ++tag)
        tags.push_back(tag);
    const std::vector<char> bankBefore = wrapper->BankToBuffer();
    host.clear();
    for (int tag : tags) {
        wrapper->setParamNormalized(tag, 1.0);
        wrapper->beginEdit(tag);
        wrapper->performEdit(tag, 1.0);
        wrapper->endEdit(tag);
    }
    EXPECT_TRUE(heard(host, wrapper->getAeffect()).empty());
    EXPECT_EQ(wrapper->BankToBuffer(), bankBefore);
}

// What the user switches to in the editor, from the bank or from a memory,
// is an edit the host hears.
TEST_F(VEKEffectWrapperTest, APresetTheUserSwitchesToIsHeardAsAutomationOfEveryParameter)
{
    float values[kNumParams];
    for (int id = 0; id < kNumParams; ++id)
        values[id] = wrapper->getPrograms()[2].value[id];
    host.clear();
    wrapper->setPresetNo(2);
    EXPECT_EQ(heard(host, wrapper->getAeffect()), presetSwitch(values));

    ASSERT_TRUE(wrapper->storeA());
    wrapper->setPresetNo(0);
    host.clear();
    ASSERT_TRUE(wrapper->recallA());
    EXPECT_EQ(heard(host, wrapper->getAeffect()), presetSwitch(values));
}

// A restored chunk is heard as one request to read the values again; a
// refused one is not heard at all.
TEST_F(VEKEffectWrapperTest, AChunkTheHostSetsIsNoEditButARequestToReadTheValuesAgain)
{
    std::vector<char> chunk = chunkOfPreset(2);
    host.clear();
    ASSERT_EQ(setChunk(chunk), 0);
    EXPECT_EQ(hosted->getParameter(kIdOutputL), wrapper->getPrograms()[2].value[kIdOutputL]);
    EXPECT_EQ(heard(host, wrapper->getAeffect()), (std::vector<Heard>{{audioMasterUpdateDisplay, 0, 0.0f}}));

    host.clear();
    chunk[4] ^= 1;
    EXPECT_EQ(setChunk(chunk), -1);
    EXPECT_TRUE(heard(host, wrapper->getAeffect()).empty());
}

// While the host sets a chunk, another thread acts midway (an open editor
// hears of the chunk's values and starts it): the user letting go of a knob
// is still heard, or the host would wait for the end of the gesture for ever;
// the host setting a value stays unheard, and so does the rest of the chunk.
TEST_F(VEKEffectWrapperTest, WhileTheHostSetsAChunkAnotherThreadIsHeardAsItWouldBe)
{
    struct ActingEditor : FakeEditor {
        using FakeEditor::FakeEditor;
        void setParameter(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override
        {
            FakeEditor::setParameter(id, value);
            if (id == static_cast<Steinberg::Vst::ParamID>(kIdOutputL) && act) {
                std::thread(act).join();
                act = nullptr;
            }
        }
        std::function<void()> act;
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Heard> expected;
    };
    const Case cases[] = {
        {"the user ends a gesture", [&] { wrapper->endEdit(kIdOutputL); },
         {end(kIdOutputL), {audioMasterUpdateDisplay, 0, 0.0f}}},
        {"the host sets a value", [&] { hosted->setParameter(kIdOutputR, 0.3f); },
         {{audioMasterUpdateDisplay, 0, 0.0f}}},
    };
    std::vector<char> chunk = chunkOfPreset(2);
    ActingEditor editor(wrapper);
    editor.open();
    for (const Case& c : cases) {
        editor.act = c.act;
        host.clear();
        ASSERT_EQ(setChunk(chunk), 0);
        EXPECT_FALSE(editor.act) << c.what;
        EXPECT_EQ(heard(host, wrapper->getAeffect()), c.expected) << c.what;
    }
    editor.close();
}

#if defined(VEK_EDITION_FULL)
TEST_F(VEKEffectWrapperTest, HostCallSequencesWithTheLinkOn)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<Heard> expected;
    };
    const Case cases[] = {
        {"an editor gesture on LGainL",
         [&] {
             wrapper->beginEdit(kIdLGainL);
             wrapper->setParamNormalized(kIdLGainL, 0.75);
             wrapper->performEdit(kIdLGainL, 0.75);
             wrapper->setParamNormalized(kIdLGainL, 0.25);
             wrapper->performEdit(kIdLGainL, 0.25);
             wrapper->endEdit(kIdLGainL);
         },
         {begin(kIdLGainL), automate(kIdLGainR, 0.75f), automate(kIdLGainL, 0.75f), automate(kIdLGainR, 0.25f),
          automate(kIdLGainL, 0.25f), end(kIdLGainL)}},
        {"host automation of ProcR", [&] { hosted->setParameter(kIdProcR, 0.0f); }, {}},
        {"host automation of Power", [&] { hosted->setParameter(kIdPower, 0.0f); }, {}},
        {"host automation of Link", [&] { hosted->setParameter(kIdLink, 0.0f); }, {}},
        {"host automation with the link off", [&] { hosted->setParameter(kIdProcR, 1.0f); }, {}},
    };
    for (const Case& c : cases) {
        host.clear();
        c.act();
        EXPECT_EQ(heard(host, wrapper->getAeffect()), c.expected) << c.what;
    }
}

// A host restoring its values one by one, with the link on, makes no edit:
// the partner the link moves still follows, into the processor too, but the
// host hears nothing of it.
TEST_F(VEKEffectWrapperTest, APartnerTheHostsValueMovesFollowsWithoutAWord)
{
    ASSERT_EQ(wrapper->getLinkState(), 1);
    host.clear();
    hosted->setParameter(kIdLGainL, 0.75f);
    EXPECT_TRUE(heard(host, wrapper->getAeffect()).empty());
    EXPECT_EQ(hosted->getParameter(kIdLGainR), 0.75f);
    processBlock();
    EXPECT_EQ(wrapper->primaryR.lowGainNorm, 0.75);
}

#endif

} // namespace
