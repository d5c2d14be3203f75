/*
 * Implements a vertical multi-position switch over a film-strip bitmap. The constructor counts the
 * frames, draw picks the frame for the value, and presses and drags map the pointer's height to a
 * position, setting value and calling valueChanged when it changes.
 */
#include "platform/gui/CVerticalSwitch.h"

#include <algorithm>
#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                                 const CPoint& offset)
    : CControl(size, listener, tag, background), heightOfOneImage(size.getHeight()), offset(offset)
{
    // The frame count is the bitmap height divided by the view height, truncated. For example, a
    // 120-pixel film on a 40-pixel view gives 3 positions; no bitmap, or a zero height, gives 0.
    positions = background && heightOfOneImage > 0 ? static_cast<int32_t>(background->getHeight() / heightOfOneImage)
                                                    : 0;
}

void CVerticalSwitch::draw(CDrawContext* context)
{
    CBitmap* bitmap = getDrawBackground();
    if (bitmap && positions > 0) {
        // Rounds value to the nearest frame index. With 3 positions, value 0.5 gives 0.5*2+0.5 =
        // 1.5, truncated to frame 1.
        const auto frame = static_cast<int32_t>(value * static_cast<float>(positions - 1) + 0.5);
        bitmap->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
    }
    setDirty(false);
}

void CVerticalSwitch::selectPositionAt(const CPoint& where)
{
    // With fewer than two positions there is nothing to choose, and positions - 1 below would be
    // zero.
    if (positions < 2)
        return;
    // Splits the height into equal zones. On a 40-pixel view with 4 positions, a point 25 pixels
    // below the top gives 25/10, so zone 2; points beyond either edge clamp to the end positions.
    const CCoord zone = getHeight() / positions;
    const auto position = std::clamp(static_cast<int32_t>((where.y - size.top) / zone), 0, positions - 1);
    const float previous = value;
    value = static_cast<float>(position) / static_cast<float>(positions - 1);
    if (value != previous) {
        invalid();
        valueChanged();
    }
}

CMouseEventResult CVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    beginDrag();
    selectPositionAt(where);
    return kMouseEventHandled;
}

CMouseEventResult CVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isDragging() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    selectPositionAt(where);
    return kMouseEventHandled;
}

CMouseEventResult CVerticalSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    return endDrag();
}

bool CVerticalSwitch::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVerticalSwitch") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
