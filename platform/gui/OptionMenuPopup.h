#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/FramePopup.h"

namespace VSTGUI {

// The open list of an option menu: its entries laid out in columns, top to
// bottom then left to right, below the control that opened it; the entry
// under the pointer highlighted; a press on an entry chooses it, a press
// anywhere else, Escape or losing the focus closes it without a choice.
// Up and Down move the highlight, Return chooses the highlighted entry.
class OptionMenuPopup : public FramePopup {
public:
    // anchor: the control's rectangle in frame coordinates. itemsPerColumn
    // below 1 puts all entries in one column. checkedEntry gets a check mark;
    // -1 for none.
    OptionMenuPopup(const std::vector<std::string>& titles, int32_t itemsPerColumn, int32_t checkedEntry,
                    const CRect& anchor);

    // Moves the menu onto the screen, given in frame coordinates: above the
    // control when there is no room below it, sideways as far as needed.
    void keepWithin(const CRect& screen);

    int32_t getNbColumns() const;
    int32_t getNbRows() const { return rows; }
    CRect getEntryRect(int32_t index) const;
    // -1 where there is no entry.
    int32_t getEntryAt(const CPoint& where) const;
    // -1 for none.
    int32_t getHighlighted() const { return highlighted; }
    // The entry chosen, once the menu closed confirmed.
    int32_t getChosen() const { return chosen; }

    Outcome onKeyDown(const VstKeyCode& key) override;
    Outcome onMouseDown(const CPoint& where, const CButtonState& buttons) override;
    void onMouseMoved(const CPoint& where, const CButtonState& buttons) override;
    void onMouseUp() override {}
    Outcome onFocusLost() override { return kCancelled; }

    void draw(CDrawContext* context) const override;
    const CRect& getRect() const override { return rect; }
    bool mayLeaveFrame() const override { return true; }

private:
    int32_t entryCount() const { return static_cast<int32_t>(titles.size()); }
    CCoord widestTitle() const;
    void moveHighlight(int32_t step);
    Outcome choose(int32_t index);
    void drawEntry(CDrawContext* context, int32_t index) const;
    void drawCheckMark(CDrawContext* context, const CRect& entry) const;

    std::vector<std::string> titles;
    int32_t rows;
    int32_t checkedEntry;
    CRect anchor;
    CCoord columnWidth;
    CRect rect;
    int32_t highlighted = -1;
    int32_t chosen = -1;
};

} // namespace VSTGUI
