/*
 * Converts text one character at a time. Every Latin-1 byte is the code point of the same value,
 * so only the UTF-8 to Latin-1 direction can lose characters.
 */
#include "platform/gui/Latin1.h"

namespace VSTGUI {

std::string latin1FromUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For lead 0xC3, 0x3F >> 1 = 0x1F leaves
        // 0x03; continuation 0xA9 then adds 0x29, which gives code 0xE9.
        unsigned code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

std::string utf8FromLatin1(const unsigned char* text, unsigned long length)
{
    std::string out;
    for (unsigned long i = 0; i < length; ++i) {
        if (text[i] < 0x80) {
            out += static_cast<char>(text[i]);
        } else {
            // Bytes from 0x80 up take two UTF-8 bytes; 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (text[i] >> 6));
            out += static_cast<char>(0x80 | (text[i] & 0x3F));
        }
    }
    return out;
}

} // namespace VSTGUI
