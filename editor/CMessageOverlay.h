#pragma once

#include <string>

#include "platform/gui/CView.h"

// A plain message box over the editor, for what a dialog would have said
// where no dialog program can be started: a few lines of text, one per line
// break, in the look of the about overlay. A left click on it takes it away.
class CMessageOverlay : public VSTGUI::CView {
public:
    // The box is centred on the point, as wide as the editor's narrowest
    // layout allows and as high as its lines need.
    CMessageOverlay(const VSTGUI::CPoint& centre, const std::string& text);

    const std::string& getText() const { return text; }

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

private:
    std::string text;
};
