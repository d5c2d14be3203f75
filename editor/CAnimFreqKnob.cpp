/*
 * Makes the high-pass selector a coaxial knob whose every input reaches the knob value, never the
 * ring. bounceValue wraps a step past either end round to the other and snaps the result to one of
 * the twelve label positions. Drawing shows a still ring, the knob frame for the value, then the
 * lit label.
 */
#include "editor/CAnimFreqKnob.h"

#include <algorithm>

using namespace VSTGUI;

namespace {

// The distance between neighbouring positions is 1/11, so the twelve positions run from 0 to 1.
constexpr double kPositionStep = 0.09090909;
// One position beyond the last: a step past either end comes round to the other.
constexpr double kWrap = 1.09090909;

} // namespace

CAnimFreqKnob::CAnimFreqKnob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                             int heightOfOneImage, CBitmap* background, const CPoint& offset, long inset)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, inset),
      labels(KnobLabelLayout::kHighPassLabels, KnobLabelLayout::kHighPassPositions, kPositionStep)
{
}

void CAnimFreqKnob::bounceValue()
{
    // One step past the last position, 12/11, minus kWrap gives 0, which is Off; one step below
    // Off, -1/11, plus kWrap gives 1, the last position.
    float wrapped = value;
    if (wrapped > 1.f)
        wrapped = static_cast<float>(wrapped - kWrap);
    else if (wrapped < 0.f)
        wrapped = static_cast<float>(wrapped + kWrap);
    // The clamp catches a value more than one step beyond an end, and converting to a position and
    // back turns any value into that position's exact value.
    value = labels.valueOf(labels.positionOf(std::clamp(wrapped, vmin, vmax)));
}

CMouseEventResult CAnimFreqKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    return mouseDownOnLabels(where, buttons, labels, false);
}

CMouseEventResult CAnimFreqKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return mouseMovedOnLabels(where, buttons, labels, false);
}

bool CAnimFreqKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    return wheelOnLabels(where, distance, buttons, labels, false);
}

void CAnimFreqKnob::draw(CDrawContext* context)
{
    // The ring never moves on this knob: its first frame is drawn whatever the value.
    if (extBitmap)
        drawRingFrame(context, 0);
    if (value >= 0.f)
        drawKnobFrame(context, filmFrame(value, subPixmaps));
    labels.drawHighlight(context, value, size);
    setDirty(false);
}
