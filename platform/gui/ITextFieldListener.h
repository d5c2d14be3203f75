#pragma once

#include <string>

namespace VSTGUI {

// Hears how the edit in a text field ended.
class ITextFieldListener {
public:
    // Called once, after the field has closed: confirmed (Return, a press
    // outside it, a Ctrl key combination, losing the focus) or cancelled
    // (Escape), with the text the field held.
    virtual void textFieldEnded(const std::string& text, bool confirmed) = 0;

protected:
    ~ITextFieldListener() = default;
};

} // namespace VSTGUI
