/*
 * Checks copyVstText against a table of sources and limits. The copy holds at most limit
 * characters plus a NUL, and a null source gives an empty string. No byte after that NUL may
 * change.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/vst2/VstText.h"

namespace {

TEST(VstTextTest, WritesAtMostTheLimitAndANul)
{
    struct Case {
        const char* source;
        int limit;
        const char* expected;
    };
    const Case cases[] = {
        {"HGainL2", 8, "HGainL2"},
        {"28000.00", 8, "28000.00"},
        {"123456789", 8, "12345678"},
        {"", 8, ""},
        {nullptr, 8, ""},
        {"VEK K84", 0, ""},
    };
    for (const Case& c : cases) {
        char buffer[16];
        // The '#' fill shows any byte written after the NUL.
        std::memset(buffer, '#', sizeof(buffer));
        copyVstText(buffer, c.source, c.limit);
        EXPECT_STREQ(buffer, c.expected);
        for (size_t i = std::strlen(c.expected) + 1; i < sizeof(buffer); ++i)
            ASSERT_EQ(buffer[i], '#') << "wrote past the NUL for " << c.expected;
    }
}

} // namespace
