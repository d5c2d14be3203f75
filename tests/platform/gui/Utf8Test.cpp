#include <gtest/gtest.h>

#include <string>

#include "platform/gui/Utf8.h"

using namespace VSTGUI;

namespace {

// Within 5 bytes: a character the limit cuts goes whole, one that ends on
// the limit stays, and bytes that are no UTF-8 are kept as bytes.
TEST(Utf8Test, AnUnfittingTextIsCutBeforeTheCharacterTheLimitWouldSplit)
{
    const struct {
        const char* what;
        std::string text;
        size_t kept;
    } cases[] = {
        {"shorter", "abc", 3},
        {"ASCII beyond the limit", "abcdefg", 5},
        {"two-byte character, one byte within", "abcd\xC3\xA9", 4},
        {"two-byte character ending on the limit", "abc\xC3\xA9x", 5},
        {"three-byte character, one byte within", "abcd\xE2\x82\xAC", 4},
        {"three-byte character, two bytes within", "abc\xE2\x82\xAC", 3},
        {"three-byte character ending on the limit", "ab\xE2\x82\xAC" "x", 5},
        {"four-byte character, one byte within", "abcd\xF0\x9F\x98\x80", 4},
        {"four-byte character, three bytes within", "ab\xF0\x9F\x98\x80", 2},
        {"four-byte character ending on the limit", "a\xF0\x9F\x98\x80x", 5},
        {"Latin-1, no UTF-8", "abcd\xE9\xE9", 5},
        {"stray continuation bytes", "abc\x80\x80\x80", 5},
        {"a lone lead byte that fits", "abcd\xC3", 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8WholeCharactersWithin(c.text.c_str(), 5), c.kept) << c.what;
}

} // namespace
