/*
 * Helpers for reporting a change as one begin/change/end bracket, and a left-click toggle built on
 * that bracket.
 */
#include "editor/ControlGestures.h"

#include "platform/gui/CControl.h"

namespace ControlGestures {

void reportSingleEdit(VSTGUI::CControl& control)
{
    control.beginEdit();
    control.valueChanged();
    control.endEdit();
}

VSTGUI::CMouseEventResult toggleOnLeftClick(VSTGUI::CControl& control, float& value,
                                            const VSTGUI::CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return VSTGUI::kMouseEventNotHandled;
    // The value is written through the reference before reporting, so the listener sees the new
    // state; setDirty then asks for a redraw.
    value = toggled(value);
    reportSingleEdit(control);
    control.setDirty(true);
    return VSTGUI::kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

} // namespace ControlGestures
