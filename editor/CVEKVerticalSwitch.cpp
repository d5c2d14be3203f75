/*
 * Steps the switch one position per wheel notch and snaps the value to the position grid; the
 * listener hears only when the control is dirty.
 */
#include "editor/CVEKVerticalSwitch.h"

using namespace VSTGUI;

bool CVEKVerticalSwitch::onWheel(const CPoint&, const float& distance, const CButtonState&)
{
    if (positions < 2)
        return true;
    const float steps = static_cast<float>(positions - 1);
    // A notch smaller than 0.1 either way leaves the value unmoved, but it is still snapped below.
    if (distance > 0.1f)
        value = static_cast<float>(value + -1.0 / steps);
    else if (distance < -0.1f)
        value = static_cast<float>(value + 1.0 / steps);
    // With 5 positions (steps 4), a value of 0.6 gives 4 × 0.6 + 0.5 = 2.9, which truncates to 2,
    // so the value becomes 0.5.
    value = static_cast<float>(static_cast<int>(steps * value + 0.5f)) / steps;
    bounceValue();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return true;
}
