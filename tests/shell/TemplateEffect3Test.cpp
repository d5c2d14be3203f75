/*
 * Tests TemplateEffect3 as a host drives it: bus setup and rebuild by channel count, which sample
 * sizes it takes, the rate it runs at after activation, parameter changes, the latency report and
 * the saved state. Output checks run the same tone through a bare TemplateProcessor given the
 * expected values directly (Reference) and require bit-identical results, so any difference in how
 * a value was applied shows. Audio holds the tone; blockData wires it into ProcessData for either
 * precision; processEffect adds the changes and runs one block. The state is read as 16-byte
 * entries, each with a double at its start, one per identifier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "editions/Edition.h"
#include "platform/vst3/MemoryStream.h"
#include "platform/vst3/ParameterChanges.h"
#include "shell/TemplateController3.h"
#include "shell/TemplateEffect3.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Velmarin::TemplateProcessor;

// The length of every block run here, by the effect and by the reference alike.
constexpr int kBlock = 256;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Change {
    ParamID id;
    std::vector<double> points;
};

// Two channels of a test tone in and room for two channels out, in either precision.
template <typename T>
struct Audio {
    Audio()
    {
        for (int i = 0; i < kBlock; ++i) {
            in1[i] = static_cast<T>(0.5 * std::sin(0.05 * i));
            in2[i] = static_cast<T>(0.3 * std::sin(0.11 * i + 1.0));
        }
    }
    // Outputs start zeroed, so both runs that are compared begin from the same bytes.
    T in1[kBlock], in2[kBlock], out1[kBlock] = {}, out2[kBlock] = {};
    T* in[2] = {in1, in2};
    T* out[2] = {out1, out2};
};

// The overloads pick the 32-bit or 64-bit pointer field by element type, so blockData stays one
// template.
void setBuffers(AudioBusBuffers& bus, float** channels) { bus.channelBuffers32 = channels; }
void setBuffers(AudioBusBuffers& bus, double** channels) { bus.channelBuffers64 = channels; }

template <typename T>
ProcessData blockData(Audio<T>& audio, AudioBusBuffers& input, AudioBusBuffers& output)
{
    input.numChannels = output.numChannels = 2;
    setBuffers(input, audio.in);
    setBuffers(output, audio.out);
    ProcessData data;
    // The sample size follows T: doubles are kSample64, anything else kSample32.
    data.symbolicSampleSize = sizeof(T) == sizeof(double) ? kSample64 : kSample32;
    data.numSamples = kBlock;
    data.numInputs = data.numOutputs = 1;
    data.inputs = &input;
    data.outputs = &output;
    return data;
}

class TemplateEffect3Test : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(effect->initialize(nullptr), kResultOk); }
    void TearDown() override { effect->terminate(); }

    void activateAt(double rate)
    {
        ProcessSetup setup;
        setup.sampleRate = rate;
        ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
        ASSERT_EQ(effect->setActive(true), kResultOk);
    }

    // Runs one block with the given changes through the effect.
    template <typename T>
    void processEffect(Audio<T>& audio, const std::vector<Change>& changes, ParameterChanges* output = nullptr)
    {
        ParameterChanges input(8, 8);
        for (const Change& change : changes) {
            int32 index = 0;
            IParamValueQueue* queue = input.addParameterData(change.id, index);
            // Every point sits at offset 0, so only their order tells which one is last.
            for (double value : change.points)
                queue->addPoint(0, value, index);
        }
        AudioBusBuffers inBus, outBus;
        ProcessData data = blockData(audio, inBus, outBus);
        data.inputParameterChanges = &input;
        // Null by default, leaving the effect nowhere to report latency.
        data.outputParameterChanges = output;
        ASSERT_EQ(effect->process(data), kResultOk);
    }

    std::vector<uint8> state()
    {
        MemoryStream stream;
        EXPECT_EQ(effect->getState(&stream), kResultOk);
        return stream.getData();
    }

    // Held by pointer so a test can swap in a new effect; TearDown terminates whichever one is
    // held last.
    std::unique_ptr<TemplateEffect3> effect = std::make_unique<TemplateEffect3>();
};

// A plain processor at 44100 Hz given the values directly, for comparison.
struct Reference {
    explicit Reference(const std::vector<std::pair<int, float>>& values)
    {
        // Resumed at 44100 before any value is set, the rate the effect tests activate at.
        processor->resumeVEK(44100.0);
        for (const auto& [id, value] : values)
            processor->setParameterVEK(id, value);
    }
    template <typename T>
    void process(Audio<T>& audio);
    std::unique_ptr<TemplateProcessor> processor = std::make_unique<TemplateProcessor>();
};

// Single precision goes through processReplacingVEK and double through processDoubleReplacingVEK,
// matching the effect's two paths.
template <>
void Reference::process(Audio<float>& audio) { processor->processReplacingVEK(audio.in, audio.out, kBlock); }
template <>
void Reference::process(Audio<double>& audio) { processor->processDoubleReplacingVEK(audio.in, audio.out, kBlock); }

template <typename T>
bool sameOutput(const Audio<T>& a, const Audio<T>& b)
{
    // memcmp compares bits, so even a last-bit rounding difference counts as a mismatch.
    return std::memcmp(a.out1, b.out1, sizeof a.out1) == 0 && std::memcmp(a.out2, b.out2, sizeof a.out2) == 0;
}

TEST_F(TemplateEffect3Test, InitializeMakesOneActiveStereoMainBusEachWayAndNamesTheController)
{
    ASSERT_EQ(effect->getBusCount(kAudio, kInput), 1);
    ASSERT_EQ(effect->getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(effect->getBusCount(kEvent, kInput), 0);
    const AudioBus* in = effect->getAudioBus(kInput, 0);
    const AudioBus* out = effect->getAudioBus(kOutput, 0);
    EXPECT_EQ(in->getName(), "Stereo In");
    EXPECT_EQ(out->getName(), "Stereo Out");
    for (const AudioBus* bus : {in, out}) {
        EXPECT_EQ(bus->getArrangement(), SpeakerArr::kStereo);
        EXPECT_EQ(bus->getBusType(), kMain);
        EXPECT_TRUE(bus->isDefaultActive());
    }
    EXPECT_TRUE(effect->stereoIn);
    EXPECT_TRUE(effect->stereoOut);

    // Each word of the stereo edition's identifiers is one above the full edition's.
    const FUID controllerId = Edition::kIsStereo ? FUID{{0xB9123C36, 0x0FFD404D, 0x826774E1, 0x00819A0D}}
                                                 : FUID{{0xB9123C35, 0x0FFD404C, 0x826774E0, 0x00819A0C}};
    const FUID effectId = Edition::kIsStereo ? FUID{{0x32ECDB18, 0xD0894B23, 0xAF9759F9, 0xF5D58DD5}}
                                             : FUID{{0x32ECDB17, 0xD0894B22, 0xAF9759F8, 0xF5D58DD4}};
    FUID controller{};
    EXPECT_EQ(effect->getControllerClassId(controller), kResultOk);
    EXPECT_EQ(controller, controllerId);
    EXPECT_EQ(TemplateController3::cid, controllerId);
    EXPECT_EQ(TemplateEffect3::cid, effectId);
}

TEST_F(TemplateEffect3Test, OneBusEachWayIsRebuiltByItsChannelCounts)
{
    // A one-speaker arrangement other than kMono, so a mono bus is shown to follow the channel
    // count rather than that one value.
    constexpr SpeakerArrangement kCentre = SpeakerArrangement(1) << 2;
    const char* fallbackIn = Edition::kIsStereo ? "Mono In" : "Stereo In";
    const char* fallbackOut = Edition::kIsStereo ? "Mono Out" : "Stereo Out";
    // A refused request leaves the edition's default bus: mono in the stereo edition, stereo in
    // the full one.
    const SpeakerArrangement fallback = Edition::kIsStereo ? SpeakerArr::kMono : SpeakerArr::kStereo;
    struct Case {
        SpeakerArrangement in, out;
        tresult answer;
        const char *inName, *outName;
        SpeakerArrangement inBus, outBus;
        bool stereoIn, stereoOut;
    } cases[] = {
        {SpeakerArr::kMono, SpeakerArr::kMono, kResultOk, "Mono In", "Mono Out", SpeakerArr::kMono, SpeakerArr::kMono, false, false},
        {kCentre, SpeakerArr::kStereo, kResultOk, "Mono In", "Stereo Out", kCentre, SpeakerArr::kStereo, false, true},
        {SpeakerArr::kStereo, SpeakerArr::kStereo, kResultOk, "Stereo In", "Stereo Out", SpeakerArr::kStereo, SpeakerArr::kStereo, true, true},
        {SpeakerArr::kStereo, SpeakerArr::kMono, kResultFalse, fallbackIn, fallbackOut, fallback, fallback, !Edition::kIsStereo, !Edition::kIsStereo},
        {SpeakerArr::kMono, SpeakerArr::kEmpty, kResultFalse, fallbackIn, fallbackOut, fallback, fallback, !Edition::kIsStereo, !Edition::kIsStereo},
        {SpeakerArr::kStereo | kCentre, SpeakerArr::kStereo, kResultFalse, fallbackIn, fallbackOut, fallback, fallback, !Edition::kIsStereo, !Edition::kIsStereo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inName + std::string(" / ") + c.outName + " from " + std::to_string(c.in) + ", " + std::to_string(c.out));
        SpeakerArrangement in = c.in, out = c.out;
        // Start from the other kind of bus, so that every rebuild shows.
        SpeakerArrangement mono = SpeakerArr::kMono;
        // Each case starts from mono buses, so a case that keeps stereo still has to rebuild them.
        effect->setBusArrangements(&mono, 1, &mono, 1);
        EXPECT_EQ(effect->setBusArrangements(&in, 1, &out, 1), c.answer);
        ASSERT_EQ(effect->getBusCount(kAudio, kInput), 1);
        ASSERT_EQ(effect->getBusCount(kAudio, kOutput), 1);
        SpeakerArrangement inBus = 0, outBus = 0;
        effect->getBusArrangement(kInput, 0, inBus);
        effect->getBusArrangement(kOutput, 0, outBus);
        EXPECT_EQ(effect->getAudioBus(kInput, 0)->getName(), c.inName);
        EXPECT_EQ(effect->getAudioBus(kOutput, 0)->getName(), c.outName);
        EXPECT_EQ(inBus, c.inBus);
        EXPECT_EQ(outBus, c.outBus);
        EXPECT_EQ(effect->stereoIn, c.stereoIn);
        EXPECT_EQ(effect->stereoOut, c.stereoOut);
    }
}

TEST_F(TemplateEffect3Test, OtherBusCountsAreRefusedAndChangeNothing)
{
    SpeakerArrangement mono[2] = {SpeakerArr::kMono, SpeakerArr::kMono};
    ASSERT_EQ(effect->setBusArrangements(mono, 1, mono, 1), kResultOk);
    SpeakerArrangement stereo[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
    // Anything but one bus each way is refused, including zero inputs, and the mono buses set
    // above stay as they were.
    EXPECT_EQ(effect->setBusArrangements(stereo, 2, stereo, 1), kResultFalse);
    EXPECT_EQ(effect->setBusArrangements(stereo, 1, stereo, 2), kResultFalse);
    EXPECT_EQ(effect->setBusArrangements(stereo, 0, stereo, 1), kResultFalse);
    EXPECT_EQ(effect->getAudioBus(kInput, 0)->getName(), "Mono In");
    EXPECT_EQ(effect->getAudioBus(kOutput, 0)->getName(), "Mono Out");
    EXPECT_FALSE(effect->stereoIn);
    EXPECT_FALSE(effect->stereoOut);
}

TEST_F(TemplateEffect3Test, ProcessesBothSampleSizesAndNoOther)
{
    EXPECT_EQ(effect->canProcessSampleSize(kSample32), kResultOk);
    EXPECT_EQ(effect->canProcessSampleSize(kSample64), kResultOk);
    // 2 and -1 are not sample sizes; only the two symbolic ones are taken.
    EXPECT_EQ(effect->canProcessSampleSize(2), kResultFalse);
    EXPECT_EQ(effect->canProcessSampleSize(-1), kResultFalse);

    ProcessSetup setup;
    setup.symbolicSampleSize = kSample64;
    setup.processMode = kOffline;
    EXPECT_EQ(effect->setupProcessing(setup), kResultOk);
    EXPECT_EQ(effect->processMode, kOffline);
    setup.symbolicSampleSize = 2;
    EXPECT_EQ(effect->setupProcessing(setup), kResultFalse);
    // A refused setup keeps the previous one's sample size.
    EXPECT_EQ(effect->getProcessSetup().symbolicSampleSize, kSample64);
}

TEST_F(TemplateEffect3Test, ActivationRerunsTheProcessorAtTheRateOfTheLastSetup)
{
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, 0, negative and infinite rates are checked against a reference resumed at 44100, the
    // rate these must fall back to.
    for (double rate : {44100.0, 96000.0, 192000.0, 48000.0, kNaN, 0.0, -48000.0, inf}) {
        SCOPED_TRACE(rate);
        activateAt(rate);
        TemplateProcessor reference;
        reference.resumeVEK(std::isfinite(rate) && rate > 0.0 ? rate : 44100.0);
        EXPECT_EQ(effect->getLatencySamples(), static_cast<uint32>(reference.getLatencySamplesVEK()));
        EXPECT_EQ(effect->internalRate, reference.internalRate);
    }
    // Deactivation re-rates too.
    ProcessSetup setup;
    setup.sampleRate = 96000.0;
    effect->setupProcessing(setup);
    effect->setActive(false);
    // Deactivating also re-rates, at the 96000 given in the last setup rather than the 48000
    // activated with above.
    EXPECT_EQ(effect->internalRate, 192000.0);
}

TEST_F(TemplateEffect3Test, ParameterChangesReachTheProcessorClampedWithTheLastPointCounting)
{
    const ParamID gain = Edition::kIdLGainL;
    const ParamID frequency = Edition::kIdLFreqL;
    // Each case pairs the changes sent with the values a processor should end up with: the last
    // point of a queue wins, values are clamped to 0 to 1, and NaN or an empty queue changes
    // nothing.
    struct Case {
        const char* what;
        std::vector<Change> changes;
        std::vector<std::pair<int, float>> applied;
    } cases[] = {
        {"last point", {{gain, {0.1, 0.9}}, {frequency, {0.5}}}, {{gain, 0.9f}, {frequency, 0.5f}}},
        {"above 1", {{gain, {1.7}}, {frequency, {0.5}}}, {{gain, 1.0f}, {frequency, 0.5f}}},
        {"below 0", {{gain, {-3.0}}, {frequency, {0.5}}}, {{gain, 0.0f}, {frequency, 0.5f}}},
        {"NaN ignored", {{gain, {kNaN}}, {frequency, {0.5}}}, {{frequency, 0.5f}}},
        {"no point", {{gain, {}}, {frequency, {0.5}}}, {{frequency, 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh effect for each case, so values from earlier cases cannot carry over.
        effect = std::make_unique<TemplateEffect3>();
        effect->initialize(nullptr);
        activateAt(44100.0);
        Audio<float> single;
        Audio<double> twice;
        // The changes come with the first block; the second runs on in the other precision.
        processEffect(single, c.changes);
        // No changes in the second block: the values from the first must persist across the switch
        // to double precision.
        processEffect(twice, {});

        Reference reference(c.applied);
        Audio<float> expectedSingle;
        Audio<double> expectedTwice;
        reference.process(expectedSingle);
        // The reference runs float then double too, in the same order, so its state moves as the
        // effect's does.
        reference.process(expectedTwice);
        EXPECT_TRUE(sameOutput(single, expectedSingle));
        EXPECT_TRUE(sameOutput(twice, expectedTwice));
    }
    // The comparison must be able to fail: the changes are audible.
    Reference untouched({});
    Reference changed({{gain, 0.9f}, {frequency, 0.5f}});
    Audio<float> a, b;
    untouched.process(a);
    changed.process(b);
    // The two references must differ, or matching outputs above would prove nothing.
    EXPECT_FALSE(sameOutput(a, b));
}

TEST_F(TemplateEffect3Test, ProcessWithoutAudioOnlyTakesTheChanges)
{
    activateAt(44100.0);
    ParameterChanges input(1, 1);
    int32 index = 0;
    input.addParameterData(Edition::kIdLGainL, index)->addPoint(0, 0.25, index);
    ProcessData data;
    data.numSamples = kBlock;
    // No buses and zero samples of audio are handed over, only the changes; the effect still
    // answers kResultOk.
    data.inputParameterChanges = &input;
    EXPECT_EQ(effect->process(data), kResultOk);
    double stored = 0.0;
    std::vector<uint8> bytes = state();
    // Left gain's entry starts 16 bytes times its identifier into the state.
    std::memcpy(&stored, bytes.data() + 16 * Edition::kIdLGainL, sizeof stored);
    EXPECT_EQ(stored, 0.25);
}

TEST_F(TemplateEffect3Test, TheLatencyIsReportedUnderItsIdentifierUntilThePollingStops)
{
    activateAt(48000.0);
    ParameterChanges output(4, 4);
    Audio<float> audio;
    int reports = 0;
    // Runs until the effect stops asking to report, with 30 blocks as the limit.
    for (int block = 0; block < 30 && effect->outParamChanged; ++block) {
        output.clear();
        processEffect(audio, {}, &output);
        // A block that reports nothing is skipped; only reporting blocks are checked.
        if (output.getParameterCount() == 0)
            continue;
        ++reports;
        ASSERT_EQ(output.getParameterCount(), 1);
        IParamValueQueue* queue = output.getParameterData(0);
        EXPECT_EQ(queue->getParameterId(), static_cast<ParamID>(Edition::kIdLatency));
        int32 offset = -1;
        ParamValue seconds = 0.0;
        ASSERT_EQ(queue->getPointCount(), 1);
        queue->getPoint(0, offset, seconds);
        EXPECT_EQ(offset, 0);
        // The report is in seconds: the latency in samples divided by 48000.
        EXPECT_NEAR(seconds, effect->getLatencySamples() / 48000.0, 1e-6);
    }
    EXPECT_GE(reports, 1);
    EXPECT_FALSE(effect->outParamChanged);
    output.clear();
    // Once the flag is clear, further blocks report nothing.
    processEffect(audio, {}, &output);
    EXPECT_EQ(output.getParameterCount(), 0);
}

TEST_F(TemplateEffect3Test, WithoutOutputChangesTheLatencyStaysPending)
{
    activateAt(48000.0);
    Audio<float> audio;
    for (int block = 0; block < 30; ++block)
        processEffect(audio, {});
    // With no output changes given the report cannot go out, so the flag stays set.
    EXPECT_TRUE(effect->outParamChanged);
}

TEST_F(TemplateEffect3Test, AFreshStateHoldsMinusOneForEveryIdentifierAndSetsNothing)
{
    const std::vector<uint8> bytes = state();
    // The last identifier's double ends 8 bytes into its entry, so this is the least size that
    // holds every value.
    ASSERT_GE(bytes.size(), static_cast<size_t>(16 * (Edition::kNumParams - 1) + 8));
    for (int id = 0; id < Edition::kNumParams; ++id) {
        double value = 0.0;
        std::memcpy(&value, bytes.data() + 16 * id, sizeof value);
        // -1 marks an identifier for which no value has been received.
        EXPECT_EQ(value, -1.0) << id;
    }

    TemplateEffect3 restored;
    restored.resumeVEK(44100.0);
    MemoryStream stream(bytes.data(), static_cast<int64>(bytes.size()));
    EXPECT_EQ(restored.setState(&stream), kResultOk);
    Audio<float> audio, expected;
    restored.processReplacingVEK(audio.in, audio.out, kBlock);
    Reference({}).process(expected);
    // Restoring all -1 entries applies nothing: the output matches a reference given no values.
    EXPECT_TRUE(sameOutput(audio, expected));
}

TEST_F(TemplateEffect3Test, StateRoundTripsTheReceivedValuesAndAppliesThemOnRestore)
{
    activateAt(44100.0);
    Audio<float> audio;
    // Latency is sent too, but the reference below never gets it, so that value makes no
    // difference to the output here.
    processEffect(audio, {{Edition::kIdLGainL, {0.9}}, {Edition::kIdLFreqL, {0.5}}, {Edition::kIdLatency, {0.5}}});
    const std::vector<uint8> saved = state();

    TemplateEffect3 restored;
    restored.resumeVEK(44100.0);
    MemoryStream stream(saved.data(), static_cast<int64>(saved.size()));
    EXPECT_EQ(restored.setState(&stream), kResultOk);
    MemoryStream again;
    restored.getState(&again);
    // Saving the restored effect gives back the same bytes, entries not applied included.
    EXPECT_EQ(again.getData(), saved);

    Audio<float> out, expected;
    restored.processReplacingVEK(out.in, out.out, kBlock);
    Reference({{Edition::kIdLGainL, 0.9f}, {Edition::kIdLFreqL, 0.5f}}).process(expected);
    EXPECT_TRUE(sameOutput(out, expected));
}

TEST_F(TemplateEffect3Test, RestoreSkipsValuesOutsideTheRangeAndKeepsEntriesItCannotRead)
{
    // Entry 0 out of range, entry 1 NaN, then the stream ends half-way through entry 2.
    std::vector<uint8> bytes(16 * 2 + 4, 0);
    const double power = 2.0;
    const double second = kNaN;
    // 36 bytes: two whole entries, then only 4 bytes of the third.
    std::memcpy(bytes.data(), &power, 8);
    std::memcpy(bytes.data() + 16, &second, 8);
    TemplateEffect3 restored;
    MemoryStream stream(bytes.data(), static_cast<int64>(bytes.size()));
    EXPECT_EQ(restored.setState(&stream), kResultOk);

    MemoryStream out;
    restored.getState(&out);
    double values[3];
    for (int i = 0; i < 3; ++i)
        std::memcpy(&values[i], out.getData().data() + 16 * i, 8);
    // Entries are kept as read even when not applied, and the cut-off third entry keeps its -1.
    EXPECT_EQ(values[0], 2.0);
    EXPECT_TRUE(std::isnan(values[1]));
    EXPECT_EQ(values[2], -1.0);
    // The 2.0 read for entry 0 lies outside 0 to 1, so power stays 1.
    EXPECT_EQ(restored.power, 1);
}

TEST_F(TemplateEffect3Test, NullStreamsAreRefused)
{
    // Both calls refuse a null stream with kResultFalse.
    EXPECT_EQ(effect->setState(nullptr), kResultFalse);
    EXPECT_EQ(effect->getState(nullptr), kResultFalse);
}

} // namespace
