/*
 * Draws the drive knob through the gain knob's drawShowing, using its plain value.
 */
#include "editor/CAnimDriveKnob.h"

void CAnimDriveKnob::draw(VSTGUI::CDrawContext* context)
{
    drawShowing(context, value);
}
