#pragma once

#include "editor/CPoweredButton.h"

// A powered button whose changes re-lay the editor: the wheel, too easily
// turned in passing, never changes it.
class CPoweredResizeButton : public CPoweredButton {
public:
    using CPoweredButton::CPoweredButton;

    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CPoweredButton::onWheel;
};
