#pragma once

#include <optional>
#include <string>

namespace VSTGUI {

// The desktop's clipboard, holding UTF-8 text.
class IClipboard {
public:
    virtual ~IClipboard() = default;
    // Puts text on the clipboard.
    virtual void setText(const std::string& text) = 0;
    // The clipboard's text; none when it holds no text or its owner does not
    // answer in good time.
    virtual std::optional<std::string> getText() = 0;
};

} // namespace VSTGUI
