/*
 * Declines every wheel event and returns false, leaving the value untouched.
 */
#include "editor/CPoweredResizeButton.h"

bool CPoweredResizeButton::onWheel(const VSTGUI::CPoint&, const float&, const VSTGUI::CButtonState&)
{
    return false;
}
