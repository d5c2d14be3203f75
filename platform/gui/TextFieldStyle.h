#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/gui/CColor.h"
#include "platform/gui/CFontDesc.h"

namespace VSTGUI {

// How a text field draws its text. Without colours of their own, selected
// text keeps the text colour over a light blue, and the caret takes the text
// colour.
struct TextFieldStyle {
    std::string fontName = "Arial";
    CCoord fontSize = 12;
    int32_t fontStyle = kNormalFace;
    CColor textColor = kBlackCColor;
    std::optional<CColor> selectedTextColor;
    std::optional<CColor> selectionColor;
    std::optional<CColor> caretColor;
};

} // namespace VSTGUI
