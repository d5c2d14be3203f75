/*
 * Gates the vertical switch on power. While power is 0 the switch draws nothing, and each mouse
 * and wheel handler reports the event handled without passing it to the switch.
 */
#include "editor/CPoweredVerticalSwitch.h"

using namespace VSTGUI;

void CPoweredVerticalSwitch::draw(CDrawContext* context)
{
    if (power != 0)
        CVEKVerticalSwitch::draw(context);
    // The view is marked clean even when nothing is drawn.
    setDirty(false);
}

CMouseEventResult CPoweredVerticalSwitch::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Unpowered, the event is claimed, so the value never changes.
    return power != 0 ? CVEKVerticalSwitch::onMouseDown(where, buttons) : kMouseEventHandled;
}

CMouseEventResult CPoweredVerticalSwitch::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    return power != 0 ? CVEKVerticalSwitch::onMouseUp(where, buttons) : kMouseEventHandled;
}

CMouseEventResult CPoweredVerticalSwitch::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return power != 0 ? CVEKVerticalSwitch::onMouseMoved(where, buttons) : kMouseEventHandled;
}

bool CPoweredVerticalSwitch::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    // Returning true consumes the turn even when the switch ignores it.
    return power != 0 ? CVEKVerticalSwitch::onWheel(where, distance, buttons) : true;
}
