/*
 * Checks the factory preset bank that writeFactoryPresets fills, for whichever edition is built.
 * It covers the names and their NUL padding, and checks that the first preset holds the registered
 * parameter defaults. It also checks chosen values per edition, or the full grid of values. Before
 * each test the bank is filled with a marker byte, so any byte the writer leaves alone shows up as
 * a mismatch.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "StoreFixture.h"

namespace {

using namespace Edition;

// One record per preset, shared by the fixture and its tests.
presetrecord factoryBank[kPresetCount];

struct FactoryPresetsTest : ::testing::Test {
    FactoryPresetsTest()
    {
        // 0x5A is only a marker; every byte the tests read must be overwritten by
        // writeFactoryPresets.
        std::memset(factoryBank, 0x5A, sizeof factoryBank);
        writeFactoryPresets(factoryBank);
    }
    static float value(int preset, int id) { return factoryBank[preset].value[id]; }
};

#if defined(VEK_EDITION_FULL)
// Expected names by preset for the full edition; presets 21 to 23 are Init.
const char* const kNames[kPresetCount] = {
    "Default",    "Fat Kick",           "Give it air",       "Vox",          "Female",
    "LowFi Bass", "Metal Kick",         "Drum group",        "Drums1",       "Drums2",
    "Round",      "Mastering 96k Gentle", "Mastering 96k Open", "Mastering round", "Mastering loudness",
    "Old phone",  "Wide warm guitar",   "Pseudo amp",        "Experimental Bass", "R101",
    "Tshirt",     "Init",               "Init",              "Init",
};
#else
// Expected names for the other edition: fourteen named presets followed by ten Init slots.
const char* const kNames[kPresetCount] = {
    "Default", "Fat Kick", "Give it air", "Vox",      "Female",    "LowFi Bass", "Metal Kick", "Drums1",
    "Round",   "Gentle",   "Open",        "Round2",   "Loudness",  "Old phone",  "Init",       "Init",
    "Init",    "Init",     "Init",        "Init",     "Init",      "Init",       "Init",       "Init",
};
#endif

} // namespace

TEST_F(FactoryPresetsTest, NamesFillTheirFieldsPaddedWithNul)
{
    for (int preset = 0; preset < kPresetCount; ++preset) {
        const char* name = factoryBank[preset].name;
        EXPECT_STREQ(name, kNames[preset]) << preset;
        // Every byte after the name, up to the end of the field, must be zero rather than the
        // marker.
        for (size_t i = std::strlen(kNames[preset]); i < sizeof factoryBank[preset].name; ++i)
            EXPECT_EQ(name[i], 0) << preset;
    }
}

TEST_F(FactoryPresetsTest, DefaultHoldsTheRegistrationDefaults)
{
    // A fresh container built with the edition's own registration supplies the defaults to compare
    // against.
    ParameterContainer registered;
    addEditionParameters(registered);
    for (int id = 0; id < kNumParams; ++id) {
        // The registered default is a double and the record stores a float, so it is narrowed the
        // same way before the exact comparison.
        const float expected = static_cast<float>(registered.getParameter(static_cast<ParamID>(id))->getNormalized());
#if defined(VEK_EDITION_STEREO)
        // The stereo "Default" turns both placeholders on.
        if (id == kIdSpare1 || id == kIdSpare2) {
            EXPECT_EQ(value(0, id), 1.0f);
            continue;
        }
#endif
        EXPECT_EQ(value(0, id), expected) << id;
    }
}

#if defined(VEK_EDITION_FULL)

TEST_F(FactoryPresetsTest, InitPresetsHoldTheDefaultValues)
{
    // Presets 21 and up must match preset 0 byte for byte across the whole value array.
    for (int preset = 21; preset < kPresetCount; ++preset)
        EXPECT_EQ(0, std::memcmp(factoryBank[preset].value, factoryBank[0].value, sizeof factoryBank[0].value));
}

TEST_F(FactoryPresetsTest, OnlyThreePresetsTurnTheLinkOff)
{
    for (int preset = 0; preset < kPresetCount; ++preset) {
        // Presets 16, 18 and 19 are Wide warm guitar, Experimental Bass and R101.
        const bool off = preset == 16 || preset == 18 || preset == 19;
        EXPECT_EQ(value(preset, kIdLink), off ? 0.0f : 1.0f) << kNames[preset];
    }
}

TEST_F(FactoryPresetsTest, PresetsWithTheirOwnLeftAndRight)
{
    // "Mastering loudness" keeps the link on over different left and right gains.
    EXPECT_NEAR(value(14, kIdLGainL) - value(14, kIdLGainR), 0.03, 1e-6);
    EXPECT_NEAR(value(14, kIdHGainL) - value(14, kIdHGainR), -0.03, 1e-6);
    // "Experimental Bass": channel 2 off, monitor "Side", drives apart.
    EXPECT_EQ(value(18, kIdBpsCh2), 1.0f);
    EXPECT_EQ(value(18, kIdBpsCh1), 0.0f);
    EXPECT_EQ(value(18, kIdChannel), 1.0f);
    EXPECT_EQ(value(18, kIdDriveL), 1.0f);
    EXPECT_EQ(value(18, kIdDriveR), 0.0f);
    // Wide warm guitar, preset 16, sets different left and right low frequencies.
    EXPECT_EQ(value(16, kIdLFreqL), 0.7778f);
    EXPECT_EQ(value(16, kIdLFreqR), 0.6667f);
}

// Exact float equality, so each literal must match the stored value bit for bit; a value rounded
// differently fails.
TEST_F(FactoryPresetsTest, ChosenValuesBitForBit)
{
    struct Case {
        int preset;
        int id;
        float value;
    } const cases[] = {
        {1, kIdTX14, 1.0f},          {1, kIdOutputR, 0.29f},     {3, kIdHpfL, 0.1818f},     {3, kIdHpfR, 0.1818f},
        {5, kIdOutputL, 0.093f},     {8, kIdProcL2, 0.0f},       {8, kIdLGainR2, 0.5643f},  {9, kIdMGainL2, 0.5694f},
        {11, kIdMGainL, 0.4376f},    {15, kIdMGainR, 0.9988f},   {17, kIdLGainL2, 0.02f},   {19, kIdProcR, 0.0f},
        {19, kIdProcL, 1.0f},        {19, kIdMGainR2, 0.73f},    {20, kIdAmpDsbL, 1.0f},    {20, kIdAmpDsbR, 0.0f},
        {20, kIdLGainR, 0.5441f},    {7, kId2x, 1.0f},           {7, kIdHGainR2, 0.44f},    {0, kIdChannel, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(c.preset, c.id), c.value) << kNames[c.preset] << " id " << c.id;
}

#else

TEST_F(FactoryPresetsTest, EveryValueOfTheStereoGrid)
{
    // Rows are identifiers 0 to 19, columns the presets 0 to 13 and "Init".
    const float grid[kNumParams][15] = {
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0.5f, 0.5f, 0.5f, 0.55f, 0.5f, 1, 0.76f, 0.6042f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f},
        {0, 0, 0, 0.1818f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.8182f, 0},
        {0.5f, 0.29f, 0.5f, 0.468f, 0.5f, 0.093f, 0.3125f, 0.4f, 0.6025f, 0.5f, 0.5f, 0.5625f, 0.5f, 0.5f, 0.5f},
        {0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        {0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0},
        {0, 1, 0, 1, 0.78f, 0.7f, 1, 0.9271f, 0.67f, 0.7778f, 0.667f, 0.67f, 0.78f, 0.4444f, 0},
        {0.5f, 0.88f, 0.5f, 0.62f, 0.41f, 1, 0.8f, 0.6043f, 0.36f, 0.537f, 0.562f, 0.36f, 0.61f, 0.4604f, 0.5f},
        {0, 0, 0, 0.11f, 0.22f, 0, 0.67f, 0.4444f, 0.67f, 0.2222f, 0, 0.67f, 1, 0.7778f, 0},
        {0.5f, 0.5f, 0.5f, 0.66f, 0.66f, 0.5f, 0, 0.5793f, 0.55f, 0.4376f, 0.5f, 0.58f, 0.49f, 0.9988f, 0.5f},
        {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0},
        {0, 0, 0, 0.22f, 0.11f, 0, 1, 0.3333f, 0.22f, 0.1111f, 0.1458f, 0.22f, 0.11f, 1, 0},
        {0.5f, 0.5f, 0.5f, 0.45f, 0.47f, 0.5f, 1, 0.5992f, 0.44f, 0.5617f, 0.5642f, 0.45f, 0.52f, 0, 0.5f},
    };
    for (int preset = 0; preset < kPresetCount; ++preset)
        for (int id = 0; id < kNumParams; ++id)
            EXPECT_EQ(value(preset, id), grid[id][preset < 14 ? preset : 14]) << kNames[preset] << " id " << id;
}

#endif
