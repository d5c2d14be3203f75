#pragma once

#include <cstddef>
#include <string>

namespace VSTGUI {

// The text of the editors is UTF-8; names cut to their bytes and other
// programs' clipboards can hold bytes that are no part of a character.

// The character whose bytes start at text, of the available bytes.
struct Utf8Character {
    // 0 when no whole character in its shortest form starts there.
    size_t length = 0;
    char32_t code = 0;
};
Utf8Character utf8CharacterAt(const char* text, size_t available);

std::string utf8FromCode(char32_t code);

// How many of text's bytes, up to its NUL, to keep within limit bytes: all
// of them when they fit, else limit, less the start of a character that the
// limit would cut. Bytes that are no UTF-8 are counted as they are.
size_t utf8WholeCharactersWithin(const char* text, size_t limit);

// The X clipboard's STRING is Latin-1: characters beyond it, and bytes that
// are no character, become '?'.
std::string latin1FromUtf8(const std::string& text);
std::string utf8FromLatin1(const unsigned char* text, size_t length);

} // namespace VSTGUI
