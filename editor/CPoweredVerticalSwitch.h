#pragma once

#include "editor/CPoweredControl.h"
#include "editor/CVEKVerticalSwitch.h"

// A vertical switch that disappears and ignores input while unpowered, so
// that the panel beneath shows.
class CPoweredVerticalSwitch : public CVEKVerticalSwitch, public CPoweredControl {
public:
    using CVEKVerticalSwitch::CVEKVerticalSwitch;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CVEKVerticalSwitch::onWheel;
};
