/*
 * Splits the rocker at its horizontal centre. Mouse-down picks a side from where it lands and
 * tells the listener. Mouse-up resets the value to 0 without notice. Enter, move and exit record
 * the hovered half in hoverSide, which draw turns into a film frame along with the value.
 */
#include "editor/CVKRockerSwitch.h"

#include "platform/gui/CBitmap.h"

using namespace VSTGUI;

CVKRockerSwitch::CVKRockerSwitch(const CRect& size, CControlListener* listener, long tag, long heightOfOneImage,
                                 CBitmap* background, const CPoint& offset, int style)
    : CRockerSwitch(size, listener, static_cast<int32_t>(tag), static_cast<CCoord>(heightOfOneImage), background,
                    offset, style)
{
}

bool CVKRockerSwitch::leftOfCentre(const CPoint& where) const
{
    // A point exactly on the centre counts as right: with left 0 and right 40, x = 20 is not below
    // 20, so it is the right half.
    return where.x < (size.left + size.right) / 2;
}

void CVKRockerSwitch::draw(CDrawContext* context)
{
    int frame = hoverSide < 0 ? 1 : hoverSide > 0 ? 2 : 0;
    // Only a right press (value exactly 1) overrides the hover frame; a left press leaves the
    // value at 0, so it draws as the left half hovered.
    if (value == 1.f)
        frame = 4;
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, CPoint(0, frame * heightOfOneImage));
    setDirty(false);
}

CMouseEventResult CVKRockerSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    value = leftOfCentre(where) ? 0.f : 1.f;
    invalid();
    if (listener)
        valueChanged();
    return kMouseEventHandled;
}

CMouseEventResult CVKRockerSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    // Dragging across the centre line does not switch sides.
    if (buttons.isLeftButton())
        return kMouseEventHandled;
    // Without the left button held, a move is handled as an entry, so the lit half follows the
    // pointer.
    return onMouseEntered(where, buttons);
}

CMouseEventResult CVKRockerSwitch::onMouseUp(CPoint&, const CButtonState&)
{
    value = 0.f;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CVKRockerSwitch::onMouseEntered(CPoint& where, const CButtonState&)
{
    hoverSide = leftOfCentre(where) ? -1 : 1;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CVKRockerSwitch::onMouseExited(CPoint&, const CButtonState&)
{
    hoverSide = 0;
    invalid();
    return kMouseEventHandled;
}
