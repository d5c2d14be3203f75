#pragma once

#include "editor/CHoverKickButton.h"

// A load or save button of the preset bar: a click sends 1.0, a plain right
// click 0.5 (load with the byte order reversed), and the value is 0 again
// once the listener's action returns. Its film has three frames: normal,
// hovered, busy (while the action runs).
class CSaveLoadButton : public CHoverKickButton {
public:
    CSaveLoadButton(VSTGUI::CRect size, VSTGUI::CControlListener* listener, long tag, long heightOfOneImage,
                    VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
};
