/*
 * Implements the momentary button. A left press starts a drag, sets the maximum and reports it.
 * Moving while held only changes which frame is shown, with no report. Releasing or cancelling
 * sets the minimum, reports it and ends the drag. Drawing shows frame 1 when the value is at least
 * 0.5, else frame 0.
 */
#include "platform/gui/CKickButton.h"

#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CKickButton::CKickButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                         CBitmap* background, const CPoint& offset)
    : CControl(size, listener, tag, background), heightOfOneImage(heightOfOneImage), offset(offset)
{
}

void CKickButton::drawFrame(CDrawContext* context, int32_t frame)
{
    // Frame 1 with heightOfOneImage 20 and offset (0, 5) draws from source point (0, 25). Without
    // a background nothing is drawn.
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
}

void CKickButton::draw(CDrawContext* context)
{
    drawFrame(context, value >= 0.5f ? 1 : 0);
    setDirty(false);
}

CMouseEventResult CKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // The drag starts before the value changes, so the change reported next falls inside the
    // gesture that release ends.
    beginDrag();
    value = vmax;
    valueChanged();
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isDragging() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    // Held down but moved off, it shows off until the pointer comes back.
    value = size.pointInside(where) ? vmax : vmin;
    // Repaints only when isDirty reports a change, so moves that keep the pointer on the same side
    // need no redraw.
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    return release();
}

// A press taken away still lets the button go, so the host hears its gesture end.
CMouseEventResult CKickButton::onMouseCancel()
{
    return release();
}

CMouseEventResult CKickButton::release()
{
    // Without a drag begun by a left press, nothing is reported, so a stray up or cancel leaves
    // the value alone.
    if (!isDragging())
        return kMouseEventNotHandled;
    value = vmin;
    valueChanged();
    invalid();
    return endDrag();
}

bool CKickButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CKickButton") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
