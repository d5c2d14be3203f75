#pragma once

#include "platform/gui/CKickButton.h"

// A kick button that knows whether the pointer is over it. The editor also
// calls the enter and exit handlers itself, from its timer.
class CHoverKickButton : public VSTGUI::CKickButton {
public:
    using VSTGUI::CKickButton::CKickButton;

    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

    bool isHovered() const { return hovered; }

protected:
    bool hovered = false;
};
