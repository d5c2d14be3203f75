#include <gtest/gtest.h>

#include <cstring>

#include "editions/Edition.h"

namespace {

TEST(Edition, ProductTagIsStoredAsTheBytesHostsExpect)
{
    // On a little-endian machine 'Vk84' lies in memory as 34 38 6B 56.
    const unsigned char full[4] = {0x34, 0x38, 0x6B, 0x56};
    const unsigned char stereo[4] = {0x73, 0x38, 0x6B, 0x56};
    unsigned char bytes[4];
    std::memcpy(bytes, &Edition::kProductTag, 4);
    EXPECT_EQ(0, std::memcmp(bytes, Edition::kIsStereo ? stereo : full, 4));
}

TEST(Edition, IdentityMatchesTheEdition)
{
    if (Edition::kIsStereo) {
        EXPECT_STREQ("VEK K84se", Edition::kProductName);
        EXPECT_EQ(0x566B3873, Edition::kProductTag);
        EXPECT_EQ(20, Edition::kNumParams);
        EXPECT_EQ(64, Edition::kParamQueueSize);
    } else {
        EXPECT_STREQ("VEK K84", Edition::kProductName);
        EXPECT_EQ(0x566B3834, Edition::kProductTag);
        EXPECT_EQ(58, Edition::kNumParams);
        EXPECT_EQ(62, Edition::kParamQueueSize);
    }
}

} // namespace
