/*
 * Routes the band knob's mouse and wheel input through the coaxial knob's label handling, with the
 * ring as the target. It draws the ring film at the band's position, then the knob film from the
 * gain knob's analog value, then the lit label.
 */
#include "editor/CAnimCoaxK84CustomKnob.h"

using namespace VSTGUI;

void CAnimCoaxK84CustomKnob::setExtMax(float maximum)
{
    // Rounds to the nearest tenth: 0.87 gives 9.2, which casts to 9 and becomes 0.9.
    extMax = static_cast<float>(static_cast<int>(10 * maximum + 0.5) * 0.1);
}

CMouseEventResult CAnimCoaxK84CustomKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    return mouseDownOnLabels(where, buttons, labels, true);
}

CMouseEventResult CAnimCoaxK84CustomKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return mouseMovedOnLabels(where, buttons, labels, true);
}

bool CAnimCoaxK84CustomKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    return wheelOnLabels(where, distance, buttons, labels, true);
}

void CAnimCoaxK84CustomKnob::draw(CDrawContext* context)
{
    // The ring film has a frame between each two positions.
    if (extValue >= 0.f && extBitmap)
        drawRingFrame(context, 2 * labels.positionOf(extValue));
    if (value >= 0.f)
        drawKnobFrame(context, filmFrame(analogValue, subPixmaps));
    labels.drawHighlight(context, extValue, size);
    setDirty(false);
}
