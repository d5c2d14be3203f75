#pragma once

#include <functional>
#include <string>

namespace VSTGUI {

// The desktop's clipboard, holding UTF-8 text.
class IClipboard {
public:
    using Pasted = std::function<void(const std::string& text)>;

    virtual ~IClipboard() = default;
    // Puts text on the clipboard.
    virtual void setText(const std::string& text) = 0;
    // Asks for the clipboard's text without waiting for it: pasted gets it
    // once it comes, on the thread that handles the window's events, or
    // never when the clipboard holds no text, its owner does not answer in
    // good time or another request follows first.
    virtual void requestText(Pasted pasted) = 0;
};

} // namespace VSTGUI
