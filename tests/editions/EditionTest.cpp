/*
 * Checks that the compiled edition's name, tag, tag byte layout, class prefix, parameter count and
 * identifier values match the ones fixed for it. It also checks that its preferences id differs
 * from the other edition's. Identity holds one edition's expected values, and kExpected picks
 * between the two by Edition::kIsStereo.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editions/Edition.h"

namespace {

// Each edition's identity and the values its identifiers take, as they are
// fixed for stored files, preferences and hosts.
struct Identity {
    const char* productName;
    int32_t productTag;
    unsigned char tagBytes[4];
    const char* textEntryClassPrefix;
    int numParams;
    int latency, about, bothChannelsOff, queueSlots;
    int power, twoX, link, driveL, driveR, hpfL, phaseL, trfoDsR, ampDsbR, procL, hGainL, hGainR, hGainR2;
};

// On a little-endian machine 'Vk84' lies in memory as 34 38 6B 56.
constexpr Identity kFull{"VEK K84", 0x566B3834, {0x34, 0x38, 0x6B, 0x56}, "VEK_Vk84_1500_", 58, 59, 60, 61, 62,
                         0, 6, 7, 8, 9, 10, 16, 19, 21, 22, 38, 39, 57};
constexpr Identity kStereo{"VEK K84se", 0x566B3873, {0x73, 0x38, 0x6B, 0x56}, "VEK_Vk8s_1500_", 20, 21, 22, 63, 64,
                           0, 2, 28, 3, 29, 4, 8, 34, 35, 11, 19, 44, 62};
constexpr const Identity& kExpected = Edition::kIsStereo ? kStereo : kFull;

TEST(Edition, IdentityAndIdentifierValuesMatchTheEdition)
{
    using namespace Edition;
    EXPECT_STREQ(kExpected.productName, kProductName);
    EXPECT_EQ(kExpected.productTag, kProductTag);
    // The tag is also compared byte by byte, since getVEKChunk copies it into the chunk as it lies
    // in memory.
    EXPECT_EQ(0, std::memcmp(&kProductTag, kExpected.tagBytes, 4));
    EXPECT_STREQ(kExpected.textEntryClassPrefix, kTextEntryClassPrefix);
    EXPECT_EQ(kExpected.numParams, kNumParams);
    // Each pair is the expected value, then the actual one; the loop below reports a failing row
    // by its number.
    const std::pair<int, int> identifiers[] = {
        {kExpected.latency, kIdLatency},   {kExpected.about, kIdAbout},     {kExpected.bothChannelsOff, kIdBothChannelsOff},
        {kExpected.queueSlots, kParamQueueSize}, {kExpected.power, kIdPower}, {kExpected.twoX, kId2x},
        {kExpected.link, kIdLink},         {kExpected.driveL, kIdDriveL},   {kExpected.driveR, kIdDriveR},
        {kExpected.hpfL, kIdHpfL},         {kExpected.phaseL, kIdPhaseL},   {kExpected.trfoDsR, kIdTrfoDsR},
        {kExpected.ampDsbR, kIdAmpDsbR},   {kExpected.procL, kIdProcL},     {kExpected.hGainL, kIdHGainL},
        {kExpected.hGainR, kIdHGainR},     {kExpected.hGainR2, kIdHGainR2},
    };
    for (size_t i = 0; i < std::size(identifiers); ++i)
        EXPECT_EQ(identifiers[i].first, identifiers[i].second) << "row " << i;
}

// The defaults and memories of the two editions must never mix.
TEST(Edition, PreferencesOfTheEditionsLiveApart)
{
    const std::string own = Edition::kPreferencesApplicationId;
    EXPECT_FALSE(own.empty());
    // The id must differ from the other edition's id.
    EXPECT_NE(own, Edition::kIsStereo ? "com.velmarin.vek-k84" : "com.velmarin.vek-k84se");
}

} // namespace
