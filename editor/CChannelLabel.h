#pragma once

#include "platform/gui/CMovieBitmap.h"

// The caption under the strips: the left and right (or mid and side) names
// over the strips of each channel. Its width follows the editor's layout; a
// click switches mid/side, whose notice coming back switches the names.
class CChannelLabel : public VSTGUI::CMovieBitmap {
public:
    CChannelLabel(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, VSTGUI::CBitmap* background,
                  const VSTGUI::CPoint& offset);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    // The mid/side state; stored without range checks, not redrawn.
    void setValue(float value) override;

    // The editor's layout, 0 to 3: resizes the caption and picks its row.
    void setState(int layout);
    int getState() const { return state; }
    const VSTGUI::CPoint& getSourceOffset() const { return sourceOffset; }

private:
    int state = 0;
    int msShown = 0;
    VSTGUI::CPoint sourceOffset;
};
