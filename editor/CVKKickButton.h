#pragma once

#include "editor/CHoverKickButton.h"

// A button of the preset bar: a left click (or, for the default buttons, a
// double click) sends 1.0, or 0.5 for the variant with Command held, and
// the value falls back to 0 at release without a notice. Its film has three
// frames: normal, hovered, pressed.
class CVKKickButton : public CHoverKickButton {
public:
    CVKKickButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag, long heightOfOneImage,
                  VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, bool doubleClickOnly);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

    bool isPressed() const { return pressed; }
    // Draws the button released, for when its mouse-up may never come.
    void clearPressed() { pressed = false; }

protected:
    bool doubleClickOnly;
    bool pressed = false;
};
