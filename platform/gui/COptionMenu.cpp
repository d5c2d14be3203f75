#include "platform/gui/COptionMenu.h"

namespace VSTGUI {

COptionMenu::COptionMenu(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                         CBitmap*, int32_t style)
    : CControl(size, listener, tag, background), style(style)
{
    setMax(0.f);
}

void COptionMenu::addEntry(const std::string& title)
{
    entries.push_back(title);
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
    if (!(style & kNoDrawStyle))
        CControl::draw(context);
    setDirty(false);
}

} // namespace VSTGUI
