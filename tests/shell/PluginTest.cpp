// The built plug-in as a host meets it: loaded with dlopen, created through
// VSTPluginMain, every call through the effect record.
#include <gtest/gtest.h>

#include <malloc.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "PluginLibrary.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace Edition;

class PluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.isLoaded()) << library.loadError();
        effect = open();
        ASSERT_NE(effect->record(), nullptr);
    }

    std::unique_ptr<HostedEffect> open() const
    {
        return std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
    }

    TemporaryConfigHome configHome;
    RecordingHost host;
    PluginLibrary library{VEK_PLUGIN};
    std::unique_ptr<HostedEffect> effect;
};

// What a host finds in each edition, written out rather than taken from the
// edition's configuration, so that a slip there shows.
struct HostFace {
    const char* product;
    char uniqueId[5];
    std::vector<std::string> parameterNames;
};

const HostFace kFullFace{"VEK K84",
                         "Vk84",
                         {"Power",   "BpsCh1",  "BpsCh2",  "Channel", "MS",      "TX14",    "2x",      "Link",
                          "DriveL",  "DriveR",  "HpfL",    "HpfR",    "OutputL", "OutputR", "28kL",    "28kR",
                          "PhaseL",  "PhaseR",  "TrfoDsL", "TrfoDsR", "AmpDsbL", "AmpDsbR", "ProcL",   "ProcR",
                          "LShelfL", "LShelfR", "LFreqL",  "LFreqR",  "LGainL",  "LGainR",  "MFreqL",  "MFreqR",
                          "MGainL",  "MGainR",  "HShelfL", "HShelfR", "HFreqL",  "HFreqR",  "HGainL",  "HGainR",
                          "ProcL2",  "ProcR2",  "LShlfL2", "LShlfR2", "LFreqL2", "LFreqR2", "LGainL2", "LGainR2",
                          "MFreqL2", "MFreqR2", "MGainL2", "MGainR2", "HShlfL2", "HShlfR2", "HFreqL2", "HFreqR2",
                          "HGainL2", "HGainR2"}};
const HostFace kStereoFace{"VEK K84se",
                           "Vk8s",
                           {"Power", "-", "2x", "Drive", "Hpf", "Output", "28k", "-", "Phase", "TrfoDs", "AmpDsb",
                            "Proc", "LShelf", "LFreq", "LGain", "MFreq", "MGain", "HShelf", "HFreq", "HGain"}};
const HostFace& kFace = kIsStereo ? kStereoFace : kFullFace;

TEST_F(PluginTest, AnnouncesItsIdentityAndCapabilities)
{
    const AEffect& record = *effect->record();
    EXPECT_EQ(record.magic, kEffectMagic);
    EXPECT_EQ(record.uniqueID, vstFourCharCode(kFace.uniqueId));
    EXPECT_EQ(record.numPrograms, 1);
    EXPECT_EQ(record.numParams, static_cast<VstInt32>(kFace.parameterNames.size()));
    EXPECT_EQ(record.numInputs, 2);
    EXPECT_EQ(record.numOutputs, 2);
    EXPECT_EQ(record.flags, effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsCanDoubleReplacing);
    EXPECT_EQ(record.initialDelay, 120);
    EXPECT_EQ(effect->text(effGetEffectName), kFace.product);
    EXPECT_EQ(effect->text(effGetProductString), kFace.product);
    EXPECT_EQ(effect->text(effGetVendorString), "Velmarin");
    EXPECT_EQ(effect->dispatch(effGetVendorVersion), 1500);
    EXPECT_EQ(effect->dispatch(effGetPlugCategory), kPlugCategMastering);
    EXPECT_EQ(effect->dispatch(effGetVstVersion), 2400);
    EXPECT_EQ(effect->dispatch(effGetTailSize), 1);
    EXPECT_EQ(effect->dispatch(effGetProgram), 0);
    for (size_t index = 0; index < kFace.parameterNames.size(); ++index)
        EXPECT_EQ(effect->text(effGetParamName, static_cast<VstInt32>(index)), kFace.parameterNames[index]);
}

// One block of a tone through the factory default, as a host runs it first.
TEST_F(PluginTest, TheFirstBlockComesOutOnBothChannels)
{
    constexpr int kFrames = 512;
    std::vector<float> left(kFrames), right(kFrames), outLeft(kFrames, 9.0f), outRight(kFrames, 9.0f);
    for (int i = 0; i < kFrames; ++i) {
        left[i] = 0.5f * static_cast<float>(std::sin(0.05 * i));
        right[i] = 0.25f * static_cast<float>(std::sin(0.03 * i));
    }
    effect->dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    effect->dispatch(effMainsChanged, 0, 1);
    float* inputs[] = {left.data(), right.data()};
    float* outputs[] = {outLeft.data(), outRight.data()};
    effect->process(inputs, outputs, kFrames);

    auto energyAfterTheDelay = [](const std::vector<float>& samples) {
        double sum = 0.0;
        for (size_t i = 200; i < samples.size(); ++i) {
            EXPECT_TRUE(std::isfinite(samples[i])) << i;
            sum += static_cast<double>(samples[i]) * samples[i];
        }
        return sum;
    };
    const double leftEnergy = energyAfterTheDelay(outLeft);
    const double rightEnergy = energyAfterTheDelay(outRight);
    // The left input is twice as loud: neither swapped nor mixed.
    EXPECT_GT(rightEnergy, 0.0);
    EXPECT_NEAR(leftEnergy / rightEnergy, 4.0, 1.0);
}

TEST_F(PluginTest, CanDoAnswersItsFiveCapabilitiesOnly)
{
    const std::pair<const char*, VstIntPtr> cases[] = {
        {"offline", 1}, {"1in1out", 1}, {"1in2out", 1}, {"2in2out", 1}, {"plugAsChannelInsert", 1},
        {"receiveVstEvents", 0}, {"2in2ou", 0}, {"2in2out ", 0}, {"", 0}, {"bypass", 0}};
    for (auto [text, answer] : cases) {
        char buffer[64];
        std::strcpy(buffer, text);
        EXPECT_EQ(effect->dispatch(effCanDo, 0, 0, buffer), answer) << text;
    }
}

TEST_F(PluginTest, PinsAreLabelledStereoPairs)
{
    struct Case {
        VstInt32 opcode;
        VstInt32 index;
        const char* label;
    };
    const Case cases[] = {{effGetInputProperties, 0, "VEK K84 1 In"},
                          {effGetInputProperties, 1, "VEK K84 2 In"},
                          {effGetOutputProperties, 0, "VEK K84 1 Out"},
                          {effGetOutputProperties, 1, "VEK K84 2 Out"},
                          {effGetInputProperties, 2, nullptr},
                          {effGetOutputProperties, -1, nullptr}};
    for (const Case& c : cases) {
        VstPinProperties pin;
        std::memset(&pin, 0x5a, sizeof(pin));
        const VstPinProperties untouched = pin;
        const VstIntPtr answer = effect->dispatch(c.opcode, c.index, 0, &pin);
        if (!c.label) {
            EXPECT_EQ(answer, 0) << c.index;
            EXPECT_EQ(std::memcmp(&pin, &untouched, sizeof(pin)), 0);
            continue;
        }
        EXPECT_EQ(answer, 1);
        EXPECT_STREQ(pin.label, c.label);
        EXPECT_EQ(pin.flags, kVstPinIsActive | kVstPinIsStereo);
        EXPECT_EQ(std::memcmp(pin.shortLabel, untouched.shortLabel, sizeof(pin.shortLabel)), 0);
    }
}

TEST_F(PluginTest, NamesLabelsAndAutomationFollowTheParameterTable)
{
    for (int index = 0; index < kNumParams; ++index) {
        EXPECT_EQ(effect->text(effGetParamName, index), std::string(kParameterTable[index].title).substr(0, 8));
        EXPECT_EQ(effect->text(effGetParamLabel, index), "  ");
        EXPECT_EQ(effect->dispatch(effCanBeAutomated, index), 1) << index;
    }
    EXPECT_EQ(effect->text(effGetParamName, kNumParams), "Latency");
    EXPECT_EQ(effect->text(effGetParamName, kNumParams + 1), "");
    EXPECT_EQ(effect->text(effGetParamName, -1), "");
    for (int index : {-1, kNumParams, kNumParams + 1, 1000})
        EXPECT_EQ(effect->dispatch(effCanBeAutomated, index), 0) << index;
}

TEST_F(PluginTest, DisplaysShowValueTextsCutToEightCharacters)
{
    struct Case {
        int id;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {kIdOutputL, 0.0f, "-16.00"}, {kIdOutputL, 0.5f, "0.00"},    {kIdOutputL, 1.0f, "16.00"},
        {kIdOutputL, 0.503125f, "0.10"}, {kIdHpfL, 0.0f, "Off"},     {kIdHpfL, 1.0f, "800.00"},
        {kIdLFreqL, 1.0f, "33.00"},   {kIdHFreqL, 1.0f / 9, "28000.00"}, {kIdPower, 0.5f, "Off"},
        {kIdPower, 0.51f, "On"},      {kIdDriveL, 0.5f, "0.00"},
    };
    for (const Case& c : cases) {
        effect->setParameter(c.id, c.value);
        EXPECT_EQ(effect->text(effGetParamDisplay, c.id), c.text) << c.id << " at " << c.value;
    }
    for (int index : {-1, kNumParams, kNumParams + 1})
        EXPECT_EQ(effect->text(effGetParamDisplay, index), "") << index;
}

// A host may ask for the text of a value the parameter does not hold: the
// buffer then starts with 'DAE1' and that value.
TEST_F(PluginTest, DisplayOfARequestedValue)
{
    struct Case {
        int index;
        float value;
        const char* text;
    };
    const Case cases[] = {{kIdLGainL, 2.0f, "16.00"}, {kIdLGainL, 0.5f, "0.00"}, {kIdLGainL, -3.0f, "-16.00"},
                          {kIdLGainL, NAN, "0.00"},   {kNumParams, 0.5f, ""}};
    for (const Case& c : cases) {
        char buffer[32] = {};
        const VstInt32 tag = vstFourCharCode("DAE1");
        std::memcpy(buffer, &tag, 4);
        std::memcpy(buffer + 4, &c.value, 4);
        effect->dispatch(effGetParamDisplay, c.index, 0, buffer);
        EXPECT_STREQ(buffer, c.text) << c.index << " " << c.value;
    }
    EXPECT_EQ(effect->getParameter(kIdLGainL), 0.5f);
}

TEST_F(PluginTest, ParameterPropertiesGoThroughTheDispatcher)
{
    VstParameterProperties properties{};
    ASSERT_EQ(effect->dispatch(effGetParameterProperties, kIdPower, 0, &properties), 1);
    EXPECT_EQ(properties.flags, kVstParameterIsSwitch | kVstParameterUsesFloatStep);
    EXPECT_STREQ(properties.label, "Power");
    EXPECT_STREQ(properties.shortLabel, "Power");
    ASSERT_EQ(effect->dispatch(effGetParameterProperties, kIdLGainL, 0, &properties), 1);
    EXPECT_EQ(properties.smallStepFloat, 1.0f / 320);
    EXPECT_EQ(effect->dispatch(effGetParameterProperties, kIdLFreqL, 0, &properties), 0);
}

TEST_F(PluginTest, HostValuesAreHeldToTheRangeAndOutOfRangeIndexesIgnored)
{
    effect->setParameter(kIdOutputL, 1.5f);
    EXPECT_EQ(effect->getParameter(kIdOutputL), 1.0f);
    effect->setParameter(kIdOutputL, -0.5f);
    EXPECT_EQ(effect->getParameter(kIdOutputL), 0.0f);
    effect->setParameter(kIdOutputL, 0.25f);
    effect->setParameter(kIdOutputL, NAN);
    EXPECT_EQ(effect->getParameter(kIdOutputL), 0.25f);
    for (int index : {-1, kNumParams, INT32_MIN}) {
        effect->setParameter(index, 0.0f);
        EXPECT_EQ(effect->getParameter(index), 0.0f);
    }
}

TEST_F(PluginTest, ProgramNamesAreThePresetNames)
{
    EXPECT_EQ(effect->text(effGetProgramName), "Default");
    char indexed[64];
    std::memset(indexed, 'x', sizeof(indexed));
    EXPECT_EQ(effect->dispatch(effGetProgramNameIndexed, kPresetCount - 1, 0, indexed), 1);
    EXPECT_STREQ(indexed, "Init");
    for (int index : {-1, kPresetCount}) {
        std::memset(indexed, 'x', sizeof(indexed));
        EXPECT_EQ(effect->dispatch(effGetProgramNameIndexed, index, 0, indexed), 0);
        EXPECT_EQ(indexed[0], 'x');
    }

    host.clear();
    char name[] = "A name far longer than twenty-three characters";
    effect->dispatch(effSetProgramName, 0, 0, name);
    EXPECT_EQ(effect->text(effGetProgramName), "A name far longer than ");
    EXPECT_EQ(effect->text(effGetProgramNameIndexed, 0), "A name far longer than ");
    EXPECT_TRUE(host.calls().empty());
}

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// A name longer than the 23 bytes a preset keeps loses the character the
// cut would split, whatever its length; bytes that are no UTF-8 are kept as
// before. The host reads back what the bank keeps, and the chunk carries it.
TEST_F(PluginTest, AHostsLongNameIsCutAtTheLastWholeCharacter)
{
    const struct {
        const char* what;
        std::string given;
        std::string kept;
    } cases[] = {
        {"fourteen two-byte letters", repeated("\xC3\xA9", 14), repeated("\xC3\xA9", 11)},
        {"three-byte characters", repeated("\xE2\x82\xAC", 8), repeated("\xE2\x82\xAC", 7)},
        {"four-byte characters", repeated("\xF0\x9F\x8E\xB8", 6), repeated("\xF0\x9F\x8E\xB8", 5)},
        {"a four-byte character ending on byte 23", "abc" + repeated("\xF0\x9F\x8E\xB8", 6),
         "abc" + repeated("\xF0\x9F\x8E\xB8", 5)},
        {"Latin-1", std::string(30, '\xE9'), std::string(23, '\xE9')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string given = c.given;
        effect->dispatch(effSetProgramName, 0, 0, given.data());
        EXPECT_EQ(effect->text(effGetProgramName), c.kept);
        EXPECT_EQ(effect->text(effGetProgramNameIndexed, 0), c.kept);
        std::unique_ptr<HostedEffect> restored = open();
        ASSERT_EQ(setChunk(*restored, chunkOf(*effect)), 0);
        EXPECT_EQ(restored->text(effGetProgramName), c.kept);
    }

    // A chunk's name is kept as the chunk stores it, even cut inside a character.
    std::vector<char> chunk = chunkOf(*effect);
    const std::string stored = repeated("\xC3\xA9", 11) + "\xC3";
    // Preset 0's name follows the record's type, size and preset index.
    std::memcpy(chunk.data() + kChunkPrefixBytes + kBufferHeaderBytes + 12, stored.c_str(), stored.size() + 1);
    ASSERT_EQ(setChunk(*effect, chunk), 0);
    EXPECT_EQ(effect->text(effGetProgramName), stored);
}

TEST_F(PluginTest, TheChunkIsTheWholeBankWhicheverTheHostAsksFor)
{
    const std::vector<char> bank = chunkOf(*effect, 0);
    ASSERT_EQ(bank.size(), static_cast<size_t>(kChunkBytes));
    EXPECT_EQ(chunkOf(*effect, 1), bank);
    int32_t prefix = 0, magic = 0;
    std::memcpy(&prefix, bank.data(), 4);
    std::memcpy(&magic, bank.data() + 4, 4);
    EXPECT_EQ(prefix, 0x02000000);
    EXPECT_EQ(magic, kProductTag);
}

// A value the host pushed out of range is stored held to 0..1, so the state
// saved after it loads again.
TEST_F(PluginTest, TheChunkRestoresEveryValueInAFreshInstance)
{
    effect->setParameter(kIdOutputL, 0.3f);
    effect->setParameter(kIdHpfL, 1.5f);
    effect->setParameter(kIdPower, 0.0f);
    char name[] = "Saved";
    effect->dispatch(effSetProgramName, 0, 0, name);
    const std::vector<char> saved = chunkOf(*effect);

    std::unique_ptr<HostedEffect> fresh = open();
    EXPECT_EQ(setChunk(*fresh, saved), 0);
    for (int id = 0; id < kNumParams; ++id)
        EXPECT_EQ(fresh->getParameter(id), effect->getParameter(id)) << id;
    EXPECT_EQ(fresh->getParameter(kIdHpfL), 1.0f);
    EXPECT_EQ(fresh->text(effGetProgramName), "Saved");
    EXPECT_EQ(chunkOf(*fresh), saved);
}

// A host reopening a session makes the effect and sets its chunk: neither is
// an edit, so the host hears no automation and no gesture, only the request
// to read the restored values again.
TEST_F(PluginTest, ReopeningASessionIsHeardAsNoEdit)
{
    effect->setParameter(kIdOutputL, 0.3f);
    const std::vector<char> saved = chunkOf(*effect);
    host.clear();
    std::unique_ptr<HostedEffect> reopened = open();
    ASSERT_EQ(setChunk(*reopened, saved), 0);
    std::vector<VstInt32> heard;
    for (const HostCall& call : host.calls())
        heard.push_back(call.opcode);
    EXPECT_EQ(heard, (std::vector<VstInt32>{audioMasterVersion, audioMasterUpdateDisplay}));
    EXPECT_EQ(reopened->getParameter(kIdOutputL), 0.3f);
}

TEST_F(PluginTest, AChunkOfTheOtherEditionChangesNothing)
{
    effect->setParameter(kIdOutputL, 0.3f);
    std::vector<char> foreign = chunkOf(*effect);
    const int32_t otherTag = kIsStereo ? fourCharCode("Vk84") : fourCharCode("Vk8s");
    std::memcpy(foreign.data() + 4, &otherTag, 4);
    std::memcpy(foreign.data() + 8, &otherTag, 4);

    std::unique_ptr<HostedEffect> fresh = open();
    const std::vector<char> before = chunkOf(*fresh);
    EXPECT_NE(setChunk(*fresh, foreign), 0);
    EXPECT_EQ(chunkOf(*fresh), before);
    EXPECT_EQ(fresh->getParameter(kIdOutputL), 0.5f);
    EXPECT_EQ(fresh->dispatch(effSetChunk, 0, kChunkBytes, nullptr), -1) << "no data is refused too";
}

// The full edition also reads its older chunk, with 16 bytes before today's
// layout; the stereo edition never wrote one and reads every chunk from its
// start, so the same bytes are no chunk of its own.
TEST_F(PluginTest, OnlyTheFullEditionReadsTheOlderChunkWithSixteenLeadingBytes)
{
    effect->setParameter(kIdOutputL, 0.3f);
    std::vector<char> older(16, '\x7f');
    const std::vector<char> saved = chunkOf(*effect);
    older.insert(older.end(), saved.begin(), saved.end());
    ASSERT_EQ(older.size(), kIsStereo ? 19457u : 48641u);

    std::unique_ptr<HostedEffect> fresh = open();
    const std::vector<char> before = chunkOf(*fresh);
    EXPECT_EQ(setChunk(*fresh, older), kIsStereo ? -1 : 0);
    EXPECT_EQ(fresh->getParameter(kIdOutputL), kIsStereo ? 0.5f : 0.3f);
    if (kIsStereo) {
        EXPECT_EQ(chunkOf(*fresh), before);
    }
}

// A chunk of the full edition's older size gets no special treatment in the
// stereo edition: it is read from its start like any other.
TEST_F(PluginTest, AStereoChunkOfTheOlderFullSizeIsReadFromItsStart)
{
    if (!kIsStereo)
        GTEST_SKIP() << "the full edition reads that size as its older chunk";
    effect->setParameter(kIdOutputL, 0.3f);
    std::vector<char> padded = chunkOf(*effect);
    padded.resize(48641, '\x7f');

    std::unique_ptr<HostedEffect> fresh = open();
    EXPECT_EQ(setChunk(*fresh, padded), 0);
    EXPECT_EQ(fresh->getParameter(kIdOutputL), 0.3f);
}

TEST_F(PluginTest, InitialDelayFollowsTheSampleRate)
{
    const std::pair<float, VstInt32> rates[] = {{96000.0f, 96}, {192000.0f, 0}, {48000.0f, 120},
                                                {176400.0f, 0}, {88200.0f, 96},  {NAN, 120},
                                                {0.0f, 120},    {-44100.0f, 120}, {INFINITY, 120}};
    for (auto [rate, delay] : rates) {
        effect->dispatch(effSetSampleRate, 0, 0, nullptr, rate);
        EXPECT_EQ(effect->record()->initialDelay, delay) << rate;
        EXPECT_EQ(effect->dispatch(effGetTailSize), 1);
    }
}

// An impulse through the bypassed signal path comes out after exactly the
// delay the plug-in announces, in both precisions.
TEST_F(PluginTest, WithPowerOffAnImpulseComesOutAfterTheAnnouncedDelay)
{
    const std::pair<float, int> rates[] = {{44100.0f, 120}, {48000.0f, 120}, {96000.0f, 96}, {192000.0f, 0}};
    constexpr int kFrames = 400;
    for (auto [rate, delay] : rates) {
        effect->dispatch(effSetSampleRate, 0, 0, nullptr, rate);
        effect->dispatch(effMainsChanged, 0, 1);
        effect->setParameter(kIdPower, 0.0f);
        ASSERT_EQ(effect->record()->initialDelay, delay);

        std::vector<float> in(kFrames, 0.0f), left(kFrames), right(kFrames);
        in[0] = 1.0f;
        float* inputs[] = {in.data(), in.data()};
        float* outputs[] = {left.data(), right.data()};
        effect->process(inputs, outputs, kFrames);

        effect->dispatch(effMainsChanged, 0, 1);
        std::vector<double> inDouble(kFrames, 0.0), leftDouble(kFrames), rightDouble(kFrames);
        inDouble[0] = 1.0;
        double* doubleInputs[] = {inDouble.data(), inDouble.data()};
        double* doubleOutputs[] = {leftDouble.data(), rightDouble.data()};
        effect->process(doubleInputs, doubleOutputs, kFrames);

        auto peakOf = [](const auto& samples) {
            size_t peak = 0;
            for (size_t i = 1; i < samples.size(); ++i)
                if (std::fabs(samples[i]) > std::fabs(samples[peak]))
                    peak = i;
            return static_cast<int>(peak);
        };
        EXPECT_EQ(peakOf(left), delay) << rate;
        EXPECT_EQ(peakOf(right), delay) << rate;
        EXPECT_EQ(peakOf(leftDouble), delay) << rate;
        for (int i = 0; i < kFrames; ++i)
            ASSERT_EQ(left[i], static_cast<float>(leftDouble[i])) << rate << " at " << i;
    }
}

// Mono hosts hand over exactly as many channels as they announced.
TEST_F(PluginTest, MonoArrangementsTouchNoChannelBeyondTheirOwn)
{
    const std::pair<int, int> arrangements[] = {{1, 1}, {1, 2}};
    constexpr int kFrames = 64;
    for (auto [inCount, outCount] : arrangements) {
        VstSpeakerArrangement in{}, out{};
        in.numChannels = inCount;
        out.numChannels = outCount;
        ASSERT_EQ(effect->dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&in), &out), 1);
        std::vector<std::vector<float>> inputs(inCount, std::vector<float>(kFrames, 0.25f));
        std::vector<std::vector<float>> outputs(outCount, std::vector<float>(kFrames, 9.0f));
        auto inputPointers = std::make_unique<float*[]>(inCount);
        auto outputPointers = std::make_unique<float*[]>(outCount);
        for (int c = 0; c < inCount; ++c)
            inputPointers[c] = inputs[c].data();
        for (int c = 0; c < outCount; ++c)
            outputPointers[c] = outputs[c].data();
        effect->process(inputPointers.get(), outputPointers.get(), kFrames);
        for (const std::vector<float>& channel : outputs)
            for (float sample : channel)
                ASSERT_TRUE(std::isfinite(sample) && sample != 9.0f);
    }
}

TEST_F(PluginTest, NoEffectForAHostWithoutAVersionOrWithoutACallback)
{
    EXPECT_EQ(library.createEffect(nullptr), nullptr);
    host.answer(audioMasterVersion, 0);
    EXPECT_EQ(library.createEffect(RecordingHost::callback), nullptr);
}

TEST_F(PluginTest, ExportsOnlyTheEntryPoint)
{
    EXPECT_EQ(PluginLibrary::definedDynamicSymbols(VEK_PLUGIN), std::vector<std::string>{"VSTPluginMain"});
}

struct Allocations {
    long news;
    long mallocBytes;
};

// What malloc holds in all its arenas; the other threads are idle meanwhile.
long mallocBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

// The calling thread's first calls into the effects: every value set again.
Allocations setEveryValueOnce(const std::vector<AEffect*>& effects)
{
    const long heldBefore = mallocBytesInUse();
    AllocationCounter::arm();
    for (AEffect* effect : effects)
        for (VstInt32 id = 0; id < effect->numParams; ++id)
            effect->setParameter(effect, id, effect->getParameter(effect, id));
    AllocationCounter::disarm();
    return {AllocationCounter::count(), mallocBytesInUse() - heldBefore};
}

// Both editions loaded side by side, as in a host holding both: a host
// thread's first values allocate nothing in either, whether the thread is
// older than the plug-ins or younger, for any such thread may be the audio
// thread.
TEST(PluginThreadsTest, AThreadsFirstValuesAllocateNothingWithBothEditionsLoaded)
{
    TemporaryConfigHome configHome;
    RecordingHost host;
    std::vector<AEffect*> effects;
    std::atomic<bool> loaded{false};
    Allocations older{}, younger{};
    std::thread olderThread([&] {
        while (!loaded)
            std::this_thread::yield();
        older = setEveryValueOnce(effects);
    });
    PluginLibrary own(VEK_PLUGIN), other(VEK_OTHER_PLUGIN);
    std::vector<std::unique_ptr<HostedEffect>> hosted;
    for (const PluginLibrary* library : {&own, &other}) {
        EXPECT_TRUE(library->isLoaded()) << library->loadError();
        hosted.push_back(std::make_unique<HostedEffect>(library->createEffect(RecordingHost::callback)));
        if (hosted.back()->record())
            effects.push_back(hosted.back()->record());
    }
    loaded = true;
    olderThread.join();
    ASSERT_EQ(effects.size(), 2u);
    std::thread([&] { younger = setEveryValueOnce(effects); }).join();

    EXPECT_EQ(older.news, 0);
    EXPECT_EQ(older.mallocBytes, 0);
    EXPECT_EQ(younger.news, 0);
    EXPECT_EQ(younger.mallocBytes, 0);
}

// Scanners load, query and close a plug-in over and over; under the address
// sanitizer this also shows that nothing leaks.
TEST(PluginLifetimeTest, LoadingAndClosingAThousandTimesLeavesNothingBehind)
{
    TemporaryConfigHome configHome;
    RecordingHost host;
    for (int i = 0; i < 1000; ++i) {
        PluginLibrary library(VEK_PLUGIN);
        ASSERT_TRUE(library.isLoaded()) << library.loadError();
        AEffect* effect = library.createEffect(RecordingHost::callback);
        ASSERT_NE(effect, nullptr);
        char name[64] = {};
        effect->dispatcher(effect, effGetEffectName, 0, 0, name, 0.0f);
        ASSERT_STREQ(name, kProductName);
        ASSERT_EQ(effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.0f), 1);
        host.clear();
    }
}

// A host that opens both editions and closes them in the order it opened them,
// session after session: each edition's thread storage comes from glibc's
// static reserve, which a library closed out of order would never give back.
TEST(PluginLifetimeTest, BothEditionsOpenedAndClosedInOpeningOrderStillLoadAfterAThousandRounds)
{
    for (int round = 0; round < 1000; ++round) {
        auto first = std::make_unique<PluginLibrary>(VEK_PLUGIN);
        auto second = std::make_unique<PluginLibrary>(VEK_OTHER_PLUGIN);
        ASSERT_TRUE(first->isLoaded()) << "round " << round << ": " << first->loadError();
        ASSERT_TRUE(second->isLoaded()) << "round " << round << ": " << second->loadError();
        first.reset();
        second.reset();
    }
}

} // namespace
