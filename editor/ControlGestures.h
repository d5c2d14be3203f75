#pragma once

#include "platform/gui/CButtonState.h"

namespace VSTGUI {
class CControl;
}

// What the editor's own controls do alike when the user changes them.
namespace ControlGestures {

// The other state of a two-state value: on when it reads as off (below 0.5),
// off otherwise.
inline float toggled(float value)
{
    return static_cast<int>(value + 0.5f) == 0 ? 1.f : 0.f;
}

// Reports a change made at once as a gesture of its own.
void reportSingleEdit(VSTGUI::CControl& control);

// The left click of a two-state control: toggles value (the control's own,
// set without range checks) and reports it. Other buttons are not handled.
VSTGUI::CMouseEventResult toggleOnLeftClick(VSTGUI::CControl& control, float& value,
                                            const VSTGUI::CButtonState& buttons);

} // namespace ControlGestures
