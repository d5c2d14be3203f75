/*
 * Chooses the film frame from value and power. An unpowered button with a two-frame film ignores
 * clicks and wheel turns.
 */
#include "editor/CPoweredButton.h"

using namespace VSTGUI;

CPoweredButton::CPoweredButton(const CRect& size, CControlListener* listener, long tag, CBitmap* background,
                               bool threeFrames, long style)
    : CVEKOnOffButton(size, listener, tag, background, style), threeFrames(threeFrames)
{
}

int32_t CPoweredButton::frameToShow() const
{
    // A value below 0.5 shows frame 0. At or above 0.5, power gives frame 1; unpowered, a
    // three-frame film gives frame 2 and a two-frame film stays unlit at 0.
    if (value < 0.5f)
        return 0;
    if (power != 0)
        return 1;
    return threeFrames ? 2 : 0;
}

void CPoweredButton::draw(CDrawContext* context)
{
    drawFrame(context, frameToShow(), frameCount());
    setDirty(false);
}

CMouseEventResult CPoweredButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Reporting the event handled ends it here without any change to the value.
    if (ignoresInput())
        return kMouseEventHandled;
    return CVEKOnOffButton::onMouseDown(where, buttons);
}

bool CPoweredButton::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    if (ignoresInput())
        return true;
    return CVEKOnOffButton::onWheel(where, distance, buttons);
}
