#pragma once

#include <string>
#include <vector>

#include "platform/gui/CControl.h"

namespace VSTGUI {

enum COptionMenuStyle : int32_t {
    kPopupStyle = 1 << 9,
    kCheckStyle = 1 << 10,
    kNoTextStyle = 1 << 11,
    kNoDrawStyle = 1 << 12,
};

// A list of entries, one of them current; the value is the current index.
// A click opens the list below the control; choosing an entry there makes
// it current and reports it as a change, even when it was current already.
class COptionMenu : public CControl {
public:
    COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background = nullptr,
                CBitmap* backgroundWhenClicked = nullptr, int32_t style = 0);

    void addEntry(const std::string& title);
    int32_t getNbEntries() const { return static_cast<int32_t>(entries.size()); }
    // Empty for an index without an entry.
    std::string getEntry(int32_t index) const;
    bool setEntry(int32_t index, const std::string& title);
    // Makes index current and the value index; false without that entry.
    bool setCurrent(int32_t index);
    int32_t getCurrentIndex() const { return current; }

    void setNbItemsPerColumn(int32_t count) { itemsPerColumn = count; }
    int32_t getNbItemsPerColumn() const { return itemsPerColumn; }
    void setStyle(int32_t newStyle) { style = newStyle; }
    int32_t getStyle() const { return style; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;

private:
    bool openPopup();
    void choose(int32_t index);

    std::vector<std::string> entries;
    int32_t current = -1;
    int32_t itemsPerColumn = -1;
    int32_t style;
};

} // namespace VSTGUI
