#pragma once

#include "editor/CPoweredControl.h"
#include "platform/gui/CMovieBitmap.h"

// A lamp that shows the frame its value selects while powered, and its
// first (dark) frame while unpowered.
class CPowerLED : public VSTGUI::CMovieBitmap, public CPoweredControl {
public:
    CPowerLED(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
              double heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset);

    void draw(VSTGUI::CDrawContext* context) override;
};
