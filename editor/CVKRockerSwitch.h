#pragma once

#include "platform/gui/CRockerSwitch.h"

// The previous/next rocker of the preset bar: a left click left of its
// centre line sends 0.0, on or right of it 1.0, and the value falls back to
// 0 at release without a notice. The hovered half lights. Its film has five
// frames: normal, left half hovered, right half hovered, (unused), right
// half pressed.
class CVKRockerSwitch : public VSTGUI::CRockerSwitch {
public:
    CVKRockerSwitch(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag, long heightOfOneImage,
                    VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, int style);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseEntered(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseExited(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

    // -1 the left half is hovered, 1 the right half, 0 neither.
    int getHoverSide() const { return hoverSide; }

private:
    bool leftOfCentre(const VSTGUI::CPoint& where) const;

    int hoverSide = 0;
};
