#pragma once

#include <string>
#include <vector>

#include "platform/gui/CView.h"

// A plain message box over the editor, for what a dialog would have said
// where no dialog program can be started: a few lines of text, one per line
// break, in the look of the about overlay. A left click on it takes it away.
class CMessageOverlay : public VSTGUI::CView {
public:
    // The box is centred in the area, as wide as the editor's narrowest
    // layout allows and as high as its lines need; a line too long for it
    // goes on over the next lines, so that a long path is shown whole, as
    // long as the lines fit the area's height.
    CMessageOverlay(const VSTGUI::CRect& area, const std::string& text);

    const std::string& getText() const { return text; }
    // The lines drawn, the closing hint last.
    const std::vector<std::string>& getLines() const { return lines; }

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

private:
    CMessageOverlay(const VSTGUI::CRect& area, const std::string& text, std::vector<std::string> lines);

    std::string text;
    std::vector<std::string> lines;
};
