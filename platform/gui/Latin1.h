#pragma once

#include <string>

namespace VSTGUI {

// The X clipboard's STRING is Latin-1; the editor's text is UTF-8.

// Characters beyond Latin-1 become '?'.
std::string latin1FromUtf8(const std::string& text);
std::string utf8FromLatin1(const unsigned char* text, unsigned long length);

} // namespace VSTGUI
