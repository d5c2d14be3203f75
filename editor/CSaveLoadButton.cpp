/*
 * Draws a three-frame hover button and fires its listener synchronously on a left or right press.
 * The value is set to 1.0 or 0.5 only for the length of the listener's call and then returned to
 * 0.
 */
#include "editor/CSaveLoadButton.h"

using namespace VSTGUI;

CSaveLoadButton::CSaveLoadButton(CRect size, CControlListener* listener, long tag, long heightOfOneImage,
                                 CBitmap* background, const CPoint& offset)
    : CHoverKickButton(size, listener, static_cast<int32_t>(tag), static_cast<CCoord>(heightOfOneImage), background,
                  offset)
{
}

void CSaveLoadButton::draw(CDrawContext* context)
{
    // Busy takes precedence over hovered: any nonzero value shows frame 2.
    drawFrame(context, value != 0.f ? 2 : hovered ? 1 : 0);
    setDirty(false);
}

CMouseEventResult CSaveLoadButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // Without a listener the press is not handled, since there would be no action to run.
    if ((!buttons.isLeftButton() && !buttons.isRightButton()) || !listener)
        return kMouseEventNotHandled;
    // The listener runs its action (a file dialog) inside valueChanged,
    // while the button shows it is busy.
    value = buttons == CButtonState(kRButton) ? 0.5f : 1.f;
    // 0.5 is sent only when the state equals the right button alone; a right click with a modifier
    // sends 1.0.
    valueChanged();
    // Reset as soon as the listener returns, so a nonzero value is seen only during the action.
    value = 0.f;
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}
