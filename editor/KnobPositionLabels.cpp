/*
 * Hit-tests and lights the labels around a selector knob from a fixed rectangle table. Values map
 * to positions by rounding over count − 1 intervals. lastPosition keeps the latest non-Off choice,
 * so a click on Off can toggle back to it.
 */
#include "editor/KnobPositionLabels.h"

using namespace VSTGUI;

KnobPositionLabels::KnobPositionLabels(const KnobLabelLayout::LabelRect* labels, int count, double step)
    : labels(labels), count(count), step(step)
{
}

int KnobPositionLabels::positionOf(float value) const
{
    // Rounds to the nearest position: with 10 positions, a value of 0.5 gives 9 × 0.5 + 0.5 = 5.0,
    // which is position 5.
    return static_cast<int>(static_cast<float>(count - 1) * value + 0.5);
}

float KnobPositionLabels::valueOf(int position) const
{
    // Uses step, not count, so the value of a position follows whatever step the caller passed.
    return static_cast<float>(position * step);
}

CRect KnobPositionLabels::rectOf(int position) const
{
    const KnobLabelLayout::LabelRect& r = labels[position];
    return CRect(r.left, r.top, r.right, r.bottom);
}

int KnobPositionLabels::clickedPosition(const CPoint& where, const CRect& control, float current)
{
    const CPoint local = where - control.getTopLeft();
    int position = count - 1;
    // Searches from the highest label down; the first rectangle holding the point wins, and when
    // none does the loop ends at -1.
    while (position >= 0 && !rectOf(position).pointInside(local))
        --position;
    // A click on Off while already at Off returns lastPosition, which stays 0 until some non-Off
    // position has been chosen or remembered.
    if (position > 0)
        lastPosition = position;
    else if (position == 0 && positionOf(current) == 0)
        position = lastPosition;
    return position;
}

void KnobPositionLabels::remember(float value)
{
    const int position = positionOf(value);
    if (position > 0)
        lastPosition = position;
}

void KnobPositionLabels::setHighlightBitmap(CBitmap* bitmap)
{
    highlightBitmap = SharedPointer<CBitmap>(bitmap);
}

void KnobPositionLabels::drawHighlight(CDrawContext* context, float value, const CRect& control) const
{
    if (!highlightBitmap)
        return;
    int position = positionOf(value);
    // An out-of-range position falls back to Off, so rectOf never reads past the table.
    if (position < 0 || position >= count)
        position = 0;
    const CRect label = rectOf(position);
    CRect dest(label);
    dest.offset(control.left, control.top);
    // The source offset is the label's own corner, so the bitmap, which is the control's size,
    // supplies exactly the area it covers.
    highlightBitmap->draw(context, dest, label.getTopLeft());
}
