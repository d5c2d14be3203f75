/*
 * Draws only the hover frame, and flash sets hover directly while clearing pressed.
 */
#include "editor/CVKKickButton2.h"

void CVKKickButton2::draw(VSTGUI::CDrawContext* context)
{
    drawFrame(context, hovered ? 1 : 0);
    setDirty(false);
}

void CVKKickButton2::flash(bool on)
{
    pressed = false;
    hovered = on;
    setDirty(true);
}
