#pragma once

#include "editor/CPoweredControl.h"
#include "editor/CVEKOnOffButton.h"

// A two-state button that follows the power switch. With a film of three
// frames (off, on, on while unpowered) it keeps working unpowered; with two
// (unlit, lit) it stays unlit and ignores input while unpowered.
class CPoweredButton : public CVEKOnOffButton, public CPoweredControl {
public:
    // background may be null: the button then draws nothing but still toggles.
    CPoweredButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag,
                   VSTGUI::CBitmap* background, bool threeFrames, long style = 0);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CVEKOnOffButton::onWheel;

protected:
    int32_t frameToShow() const;
    int32_t frameCount() const { return threeFrames ? 3 : 2; }
    bool ignoresInput() const { return !threeFrames && power == 0; }

    bool threeFrames;
};
