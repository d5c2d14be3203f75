/*
 * Records whether the pointer is over the button and requests a redraw on every entry and exit, so
 * subclasses can draw a hovered frame.
 */
#include "editor/CHoverKickButton.h"

using namespace VSTGUI;

CMouseEventResult CHoverKickButton::onMouseEntered(CPoint&, const CButtonState&)
{
    hovered = true;
    invalid();
    return kMouseEventHandled;
}

CMouseEventResult CHoverKickButton::onMouseExited(CPoint&, const CButtonState&)
{
    hovered = false;
    invalid();
    return kMouseEventHandled;
}
