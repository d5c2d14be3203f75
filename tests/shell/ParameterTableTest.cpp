/*
 * Builds a VST3 edit controller whose parameters come from addEditionParameters and checks it
 * against a fixed registration table per edition: order, identifiers, titles, units, step counts,
 * defaults and flags. It then checks the texts shown for sample values, that no parameter accepts
 * a value from a string, and that notice identifiers have no parameter. Each test builds a fresh
 * controller through the fixture, which releases it when the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "editions/Edition.h"
#include "platform/vst3/EditControllerEx1.h"
#include "shell/ParameterTable.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// One row per position, compared field by field with getParameterInfo at that position.
struct Registered {
    int id;
    const char* title;
    const char* units;
    int stepCount;
    double defaultValue;
    int flags;
};

#if defined(VEK_EDITION_FULL)
// Identifiers run 0 to 57 in order, then Latency takes id 59, so position and id part only at the
// last row; Latency alone has flags 2 and stepCount 0, and the dB gains have 320 steps.
const Registered kRegistration[] = {
    {0, "Power", "", 1, 1.0, 1},       {1, "BpsCh1", "", 1, 0.0, 1},      {2, "BpsCh2", "", 1, 0.0, 1},
    {3, "Channel", "", 4, 0.5, 1},     {4, "MS", "", 1, 0.0, 1},          {5, "TX14", "", 1, 0.0, 1},
    {6, "2x", "", 1, 0.0, 1},          {7, "Link", "", 1, 1.0, 1},        {8, "DriveL", "dB", 320, 0.5, 1},
    {9, "DriveR", "dB", 320, 0.5, 1},  {10, "HpfL", "Hz", 11, 0.0, 1},    {11, "HpfR", "Hz", 11, 0.0, 1},
    {12, "OutputL", "dB", 320, 0.5, 1}, {13, "OutputR", "dB", 320, 0.5, 1}, {14, "28kL", "", 1, 0.0, 1},
    {15, "28kR", "", 1, 0.0, 1},       {16, "PhaseL", "", 1, 0.0, 1},     {17, "PhaseR", "", 1, 0.0, 1},
    {18, "TrfoDsL", "", 1, 0.0, 1},    {19, "TrfoDsR", "", 1, 0.0, 1},    {20, "AmpDsbL", "", 1, 0.0, 1},
    {21, "AmpDsbR", "", 1, 0.0, 1},    {22, "ProcL", "", 1, 1.0, 1},      {23, "ProcR", "", 1, 1.0, 1},
    {24, "LShelfL", "", 1, 0.0, 1},    {25, "LShelfR", "", 1, 0.0, 1},    {26, "LFreqL", "Hz", 9, 0.0, 1},
    {27, "LFreqR", "Hz", 9, 0.0, 1},   {28, "LGainL", "dB", 320, 0.5, 1}, {29, "LGainR", "dB", 320, 0.5, 1},
    {30, "MFreqL", "Hz", 9, 0.0, 1},   {31, "MFreqR", "Hz", 9, 0.0, 1},   {32, "MGainL", "dB", 320, 0.5, 1},
    {33, "MGainR", "dB", 320, 0.5, 1}, {34, "HShelfL", "", 1, 0.0, 1},    {35, "HShelfR", "", 1, 0.0, 1},
    {36, "HFreqL", "Hz", 9, 0.0, 1},   {37, "HFreqR", "Hz", 9, 0.0, 1},   {38, "HGainL", "dB", 320, 0.5, 1},
    {39, "HGainR", "dB", 320, 0.5, 1}, {40, "ProcL2", "", 1, 1.0, 1},     {41, "ProcR2", "", 1, 1.0, 1},
    {42, "LShlfL2", "", 1, 0.0, 1},    {43, "LShlfR2", "", 1, 0.0, 1},    {44, "LFreqL2", "Hz", 9, 0.0, 1},
    {45, "LFreqR2", "Hz", 9, 0.0, 1},  {46, "LGainL2", "dB", 320, 0.5, 1}, {47, "LGainR2", "dB", 320, 0.5, 1},
    {48, "MFreqL2", "Hz", 9, 0.0, 1},  {49, "MFreqR2", "Hz", 9, 0.0, 1},  {50, "MGainL2", "dB", 320, 0.5, 1},
    {51, "MGainR2", "dB", 320, 0.5, 1}, {52, "HShlfL2", "", 1, 0.0, 1},   {53, "HShlfR2", "", 1, 0.0, 1},
    {54, "HFreqL2", "Hz", 9, 0.0, 1},  {55, "HFreqR2", "Hz", 9, 0.0, 1},  {56, "HGainL2", "dB", 320, 0.5, 1},
    {57, "HGainR2", "dB", 320, 0.5, 1}, {59, "Latency", "ms", 0, 0.0, 2},
};
#else
// Positions 1 and 7 are titled "-" with no steps; Latency comes at id 21, skipping 20.
const Registered kRegistration[] = {
    {0, "Power", "", 1, 1.0, 1},     {1, "-", "", 0, 0.0, 1},         {2, "2x", "", 1, 0.0, 1},
    {3, "Drive", "dB", 320, 0.5, 1}, {4, "Hpf", "Hz", 11, 0.0, 1},    {5, "Output", "dB", 320, 0.5, 1},
    {6, "28k", "", 1, 0.0, 1},       {7, "-", "", 0, 0.0, 1},         {8, "Phase", "", 1, 0.0, 1},
    {9, "TrfoDs", "", 1, 0.0, 1},    {10, "AmpDsb", "", 1, 0.0, 1},   {11, "Proc", "", 1, 1.0, 1},
    {12, "LShelf", "", 1, 0.0, 1},   {13, "LFreq", "Hz", 9, 0.0, 1},  {14, "LGain", "dB", 320, 0.5, 1},
    {15, "MFreq", "Hz", 9, 0.0, 1},  {16, "MGain", "dB", 320, 0.5, 1}, {17, "HShelf", "", 1, 0.0, 1},
    {18, "HFreq", "Hz", 9, 0.0, 1},  {19, "HGain", "dB", 320, 0.5, 1}, {21, "Latency", "ms", 0, 0.0, 2},
};
#endif

// The constructor registers the edition's parameters, so every test sees the full table with no
// further setup.
struct TableController : EditControllerEx1 {
    TableController() { addEditionParameters(parameters); }
};

struct ParameterTableTest : ::testing::Test {
    // The controller is reference counted, so the fixture releases it rather than deleting it.
    ~ParameterTableTest() override { controller->release(); }

    std::string text(int id, double value)
    {
        // Preloading "stale" shows whether the call writes at all: the cases that expect ""
        // require it to write an empty string.
        String128 string = "stale";
        controller->getParamStringByValue(static_cast<ParamID>(id), value, string);
        return string;
    }

    TableController* controller = new TableController;
};

} // namespace

TEST_F(ParameterTableTest, RegistersEveryParameterInIdentifierOrderThenLatency)
{
    // One entry beyond kNumParams holds Latency; the second assertion keeps the table the same
    // length.
    ASSERT_EQ(controller->getParameterCount(), Edition::kNumParams + 1);
    ASSERT_EQ(std::size(kRegistration), static_cast<size_t>(Edition::kNumParams + 1));
    for (int position = 0; position < controller->getParameterCount(); ++position) {
        const Registered& expected = kRegistration[position];
        ParameterInfo info;
        ASSERT_EQ(controller->getParameterInfo(position, info), kResultOk);
        // Every failure inside the loop carries the title of the row it came from.
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(info.id, static_cast<ParamID>(expected.id));
        EXPECT_STREQ(info.title, expected.title);
        EXPECT_STREQ(info.shortTitle, "");
        EXPECT_STREQ(info.units, expected.units);
        EXPECT_EQ(info.stepCount, expected.stepCount);
        EXPECT_EQ(info.defaultNormalizedValue, expected.defaultValue);
        EXPECT_EQ(info.flags, expected.flags);
        EXPECT_EQ(info.unitId, kRootUnitId);
        // Right after construction each parameter's normalized value equals its registered
        // default.
        EXPECT_EQ(controller->getParamNormalized(info.id), expected.defaultValue);
        EXPECT_LE(std::string(info.title).size(), 7u);
    }
}

TEST_F(ParameterTableTest, ValueTexts)
{
    using namespace Edition;
    // Gains map 0..1 onto -16..16 dB, so 161/320 gives 161/320 * 32 - 16 = 0.10 and LGainL at 0.25
    // gives -8.00; Power turns On only above 0.5; Latency reads value * 1000, so 120/44100 shows
    // 2.72; MFreqL changes from Off to 5600.00 between 0.0555 and 0.0556; Channel names each
    // quarter from 0 to 1, and 1.25 has no text.
    struct Case {
        int id;
        double value;
        const char* text;
    } const cases[] = {
        {kIdOutputL, 0.0, "-16.00"},
        {kIdOutputL, 0.5, "0.00"},
        {kIdOutputL, 1.0, "16.00"},
        {kIdOutputL, 161.0 / 320, "0.10"},
        {kIdOutputL, 159.0 / 320, "-0.10"},
        {kIdLGainL, 0.25, "-8.00"},
        {kIdDriveL, 0.5, "0.00"},
        {kIdDriveL, 1.0, "16.00"},
        {kIdHpfL, 0.0, "Off"},
        {kIdHpfL, 0.5, "140.00"},
        {kIdHpfL, 1.0, "800.00"},
        {kIdLFreqL, 0.0, "Off"},
        {kIdLFreqL, 1.0, "33.00"},
        {kIdMFreqL, 0.0555, "Off"},
        {kIdMFreqL, 0.0556, "5600.00"},
        {kIdHFreqL, 1.0 / 9, "28000.00"},
        {kIdPower, 0.5, "Off"},
        {kIdPower, 0.51, "On"},
        {kIdLatency, 120.0 / 44100, "2.72"},
        {kIdLatency, 0.0, "0.00"},
        // A value no host can send has no text rather than an undefined one.
        {kIdOutputL, NAN, ""},
#if defined(VEK_EDITION_FULL)
        {kIdChannel, 0.0, "Middle"},
        {kIdChannel, 0.25, "Left"},
        {kIdChannel, 0.5, "Stereo"},
        {kIdChannel, 0.75, "Right"},
        {kIdChannel, 1.0, "Side"},
        {kIdChannel, 1.25, ""},
        {kIdMS, 0.0, "Stereo"},
        {kIdMS, 0.49, "Stereo"},
        {kIdMS, 0.5, "MidSide"},
        {kIdMS, 1.0, "MidSide"},
        {kIdLFreqL2, 1.0, "33.00"},
        {kIdHGainR2, 0.5, "0.00"},
#else
        {kIdSpare1, 0.0, "0.00"},
        {kIdSpare2, 1.0, "1.00"},
#endif
    };
    // Every mismatch reports the id and the value that produced it.
    for (const Case& c : cases)
        EXPECT_EQ(text(c.id, c.value), c.text) << "id " << c.id << " at " << c.value;
}

// Every registered parameter refuses "0.5" with kResultFalse, leaves the output value at its 0.25,
// and keeps its default.
TEST_F(ParameterTableTest, NoParameterCanBeSetFromText)
{
    for (int position = 0; position < controller->getParameterCount(); ++position) {
        ParameterInfo info;
        controller->getParameterInfo(position, info);
        // A value other than any tested text shows whether a refused call still writes to it.
        ParamValue value = 0.25;
        EXPECT_EQ(controller->getParamValueByString(info.id, "0.5", value), kResultFalse) << info.title;
        EXPECT_EQ(value, 0.25);
        EXPECT_EQ(controller->getParamNormalized(info.id), info.defaultNormalizedValue);
    }
}

// Each identifier listed here has no parameter object, and asking for its text yields an empty
// string rather than "stale".
TEST_F(ParameterTableTest, NoticeIdentifiersHaveNoParameter)
{
    for (int id : {Edition::kNumParams, Edition::kIdAbout, Edition::kIdBothChannelsOff, 1000, 1002, 1020}) {
        EXPECT_EQ(controller->getParameterObject(static_cast<ParamID>(id)), nullptr) << id;
        EXPECT_EQ(text(id, 0.5), "") << id;
    }
}
