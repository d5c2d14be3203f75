/*
 * A kick button whose mouse-down sets the value and tells the listener, and whose mouse-up drops
 * the value to 0 and redraws without telling anyone. The pressed flag, set on down and cleared on
 * up, picks the film frame along with hovered. When doubleClickOnly is set, only left double
 * clicks count.
 */
#include "editor/CVKKickButton.h"

using namespace VSTGUI;

CVKKickButton::CVKKickButton(const CRect& size, CControlListener* listener, long tag, long heightOfOneImage,
                             CBitmap* background, const CPoint& offset, bool doubleClickOnly)
    : CHoverKickButton(size, listener, static_cast<int32_t>(tag), static_cast<CCoord>(heightOfOneImage), background,
                  offset),
      doubleClickOnly(doubleClickOnly)
{
}

void CVKKickButton::draw(CDrawContext* context)
{
    // Pressed wins over hovered: frame 2 if pressed, else frame 1 if hovered, else frame 0.
    drawFrame(context, pressed ? 2 : hovered ? 1 : 0);
    setDirty(false);
}

CMouseEventResult CVKKickButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    // Other clicks are swallowed, so that nothing beneath acts on them.
    if (!buttons.isLeftButton() || (doubleClickOnly && !buttons.isDoubleClick()))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    pressed = true;
    // A double-click-only button sends 0.5 when the kControl modifier is held; every other
    // accepted click sends 1.
    value = doubleClickOnly && (buttons & kControl) ? 0.5f : 1.f;
    if (listener)
        valueChanged();
    setDirty(true);
    return kMouseEventHandled;
}

CMouseEventResult CVKKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    // No valueChanged here, so the drop back to 0 never reaches the listener.
    value = 0.f;
    pressed = false;
    invalid();
    return kMouseEventHandled;
}
