/*
 * Decodes and encodes UTF-8 one character at a time and converts between UTF-8 and Latin-1.
 * utf8CharacterAt is the decoder the other functions build on: it returns length 0 for truncated,
 * overlong, surrogate or out-of-range sequences. utf8WholeCharactersWithin and latin1FromUtf8 rely
 * on that 0 to step past bytes that are no character.
 */
#include "platform/gui/Utf8.h"

#include <cstring>

namespace VSTGUI {

Utf8Character utf8CharacterAt(const char* text, size_t available)
{
    // Indexed by length, the smallest code each length may carry; a smaller one is an overlong
    // form, so C0 80 decodes to 0, below 0x80, and is refused.
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    if (available == 0)
        return {};
    if (s[0] < 0x80)
        return {1, s[0]};
    // The lead byte's high bits give the length, its low bits start the code.
    const size_t length = (s[0] & 0xE0) == 0xC0 ? 2 : (s[0] & 0xF0) == 0xE0 ? 3 : (s[0] & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || length > available)
        return {};
    // The mask keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four.
    char32_t code = s[0] & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return {};
        code = (code << 6) | (s[i] & 0x3F);
    }
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {};
    return {length, code};
}

// The length follows from the code's range: 0xE9 gives 0xC0 | (0xE9 >> 6) = C3, then 0x80 | 0x29 =
// A9.
std::string utf8FromCode(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

size_t utf8WholeCharactersWithin(const char* text, size_t limit)
{
    constexpr size_t kLongestCharacter = 4;
    // Enough bytes to see the whole of a character that starts before limit.
    const size_t length = strnlen(text, limit + kLongestCharacter - 1);
    if (length <= limit)
        return length;
    // The last character that starts before the limit decides: it fits or it goes.
    for (size_t start = limit; start-- > 0 && limit - start < kLongestCharacter;) {
        const Utf8Character c = utf8CharacterAt(text + start, length - start);
        if (c.length != 0)
            return start + c.length > limit ? start : limit;
    }
    // No character starts close enough before the limit, so the bytes count as they are.
    return limit;
}

std::string latin1FromUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const Utf8Character c = utf8CharacterAt(text.data() + i, text.size() - i);
        out += c.length != 0 && c.code <= 0xFF ? static_cast<char>(c.code) : '?';
        // A byte that starts no character becomes one '?' and is skipped alone.
        i += c.length != 0 ? c.length : 1;
    }
    return out;
}

std::string utf8FromLatin1(const unsigned char* text, size_t length)
{
    std::string out;
    for (size_t i = 0; i < length; ++i)
        out += utf8FromCode(text[i]);
    return out;
}

} // namespace VSTGUI
