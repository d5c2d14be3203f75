/*
 * Keeps the entries and makes the value's maximum track the last index, so value and index
 * coincide. A left click opens an OptionMenuPopup through the frame, anchored at the control's
 * rectangle in frame coordinates. When that popup ends confirmed, choose makes the picked entry
 * current and reports it inside a beginEdit/endEdit pair.
 */
#include "platform/gui/COptionMenu.h"

#include <memory>

#include "platform/gui/CFrame.h"
#include "platform/gui/OptionMenuPopup.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                         CBitmap*, int32_t style)
    : CControl(size, listener, tag, background), style(style)
{
    // With no entries the range is 0 to 0; addEntry widens it.
    setMax(0.f);
}

void COptionMenu::addEntry(const std::string& title)
{
    entries.push_back(title);
    // Three entries give a maximum of 2, the last index.
    setMax(static_cast<float>(entries.size() - 1));
}

std::string COptionMenu::getEntry(int32_t index) const
{
    if (index < 0 || index >= getNbEntries())
        return {};
    return entries[static_cast<size_t>(index)];
}

bool COptionMenu::setEntry(int32_t index, const std::string& title)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    entries[static_cast<size_t>(index)] = title;
    return true;
}

bool COptionMenu::setCurrent(int32_t index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    current = index;
    setValue(static_cast<float>(index));
    return true;
}

void COptionMenu::draw(CDrawContext* context)
{
    // With kNoDrawStyle nothing is painted, but the dirty flag is still cleared so the view is not
    // redrawn again and again.
    if (!(style & kNoDrawStyle))
        CControl::draw(context);
    setDirty(false);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton() || !openPopup())
        return kMouseEventNotHandled;
    // The popup takes the input that follows, so no moved or up events are wanted here.
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool COptionMenu::openPopup()
{
    CFrame* frame = getFrame();
    if (!frame || entries.empty())
        return false;
    CPoint topLeft(size.left, size.top);
    // size is in the parent's coordinates, while the frame places popups in its own.
    localToFrame(topLeft);
    const CRect anchor(topLeft, CPoint(getWidth(), getHeight()));
    // The check mark goes on the current entry only with kCheckStyle; -1 marks none.
    auto menu = std::make_shared<OptionMenuPopup>(entries, itemsPerColumn, (style & kCheckStyle) ? current : -1,
                                                  anchor);
    CRect screen;
    // Without a screen area the menu is placed without limits.
    if (frame->getScreenArea(screen))
        menu->keepWithin(screen);
    // The frame closes the menu without a word when this control goes.
    return frame->openPopup(menu, this, [this, menu](bool chosen) {
        // The capture keeps menu alive for getChosen after the frame has closed it; an unconfirmed
        // end changes nothing.
        if (chosen)
            choose(menu->getChosen());
    });
}

void COptionMenu::choose(int32_t index)
{
    // The listener's action may remove this control.
    SharedPointer<COptionMenu> guard(this);
    // The edit bracket groups setting the value and reporting it into one gesture.
    beginEdit();
    setCurrent(index);
    valueChanged();
    endEdit();
}

} // namespace VSTGUI
