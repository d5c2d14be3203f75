#include "editor/CAnimCoaxK84CustomKnob.h"

#include "editor/GainDisplayCurve.h"

using namespace VSTGUI;

namespace {

constexpr double kRingPositionStep = 0.1111111111;

} // namespace

CAnimCoaxK84CustomKnob::CAnimCoaxK84CustomKnob(const CRect& size, CControlListener* listener, int tag,
                                               int subPixmaps, int heightOfOneImage, CBitmap* background,
                                               const CPoint& offset, long inset)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, inset),
      labels(KnobLabelLayout::kBandLabels, KnobLabelLayout::kBandPositions, kRingPositionStep)
{
    useParameterKnobSteps();
}

CAnimCoaxK84CustomKnob::CAnimCoaxK84CustomKnob(const CRect& size, CControlListener* listener, int tag,
                                               int subPixmaps, int heightOfOneImage, CBitmap* background,
                                               const CPoint& offset, long insetX, long insetY)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, insetX, insetY),
      labels(KnobLabelLayout::kBandLabels, KnobLabelLayout::kBandPositions, kRingPositionStep)
{
    useParameterKnobSteps();
}

CAnimCoaxK84CustomKnob::CAnimCoaxK84CustomKnob(const CRect& size, CControlListener* listener, int tag,
                                               int subPixmaps, int heightOfOneImage, CBitmap* background,
                                               const CPoint& offset, long insetLeft, long insetTop, long insetRight,
                                               long insetBottom)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, insetLeft, insetTop,
                       insetRight, insetBottom),
      labels(KnobLabelLayout::kBandLabels, KnobLabelLayout::kBandPositions, kRingPositionStep)
{
    useParameterKnobSteps();
}

float CAnimCoaxK84CustomKnob::getAnalogFromLinear(float linear)
{
    return GainDisplayCurve::analogFromLinear(linear);
}

float CAnimCoaxK84CustomKnob::getLinearFromAnalog(float analog) const
{
    return GainDisplayCurve::linearFromAnalog(analog);
}

void CAnimCoaxK84CustomKnob::setValue(float newValue)
{
    analogValue = getAnalogFromLinear(newValue);
    CAnimCoaxK84Knob::setValue(newValue);
}

void CAnimCoaxK84CustomKnob::setExtMax(float maximum)
{
    extMax = static_cast<float>(static_cast<int>(10 * maximum + 0.5) * 0.1);
}

CMouseEventResult CAnimCoaxK84CustomKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    commandHeld = (buttons & kControl) != 0;
    const CButtonState plain = withoutCommand(buttons);
    const int position = plain.isLeftButton() ? labels.clickedPosition(where, size, extValue) : -1;
    if (position >= 0)
        return selectByClick(true, labels.valueOf(position));
    return CAnimCoaxK84Knob::onMouseDown(where, plain);
}

CMouseEventResult CAnimCoaxK84CustomKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    commandHeld = (buttons & kControl) != 0;
    const CMouseEventResult result = CAnimCoaxK84Knob::onMouseMoved(where, withoutCommand(buttons));
    // Only a drag is the user's choice; the pointer passing over is none.
    if (result == kMouseEventHandled)
        labels.remember(extValue);
    return result;
}

bool CAnimCoaxK84CustomKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    commandHeld = (buttons & kControl) != 0;
    const bool handled = CAnimCoaxK84Knob::onWheel(where, distance, buttons);
    labels.remember(extValue);
    return handled;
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
