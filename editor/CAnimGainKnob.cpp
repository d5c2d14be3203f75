/*
 * Keeps two values for the gain knob. The base knob stores the linear value, while analogValue
 * holds the same value mapped through GainDisplayCurve, and draw shows only analogValue. Every
 * mouse and wheel event passes its button state through recordCommand before the base knob sees
 * it. Each constructor switches the knob to parameter knob steps after building the coaxial base.
 */
#include "editor/CAnimGainKnob.h"

#include "editor/GainDisplayCurve.h"

using namespace VSTGUI;

CAnimGainKnob::CAnimGainKnob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                             int heightOfOneImage, CBitmap* background, const CPoint& offset, long inset)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, inset)
{
    // All three constructors end with this call, so the inset form chosen makes no difference to
    // stepping.
    useParameterKnobSteps();
}

CAnimGainKnob::CAnimGainKnob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                             int heightOfOneImage, CBitmap* background, const CPoint& offset, long insetX, long insetY)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, insetX, insetY)
{
    useParameterKnobSteps();
}

CAnimGainKnob::CAnimGainKnob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                             int heightOfOneImage, CBitmap* background, const CPoint& offset, long insetLeft,
                             long insetTop, long insetRight, long insetBottom)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, insetLeft, insetTop,
                       insetRight, insetBottom)
{
    useParameterKnobSteps();
}

float CAnimGainKnob::getAnalogFromLinear(float linear)
{
    return GainDisplayCurve::analogFromLinear(linear);
}

float CAnimGainKnob::getLinearFromAnalog(float analog) const
{
    return GainDisplayCurve::linearFromAnalog(analog);
}

void CAnimGainKnob::setValue(float newValue)
{
    // draw reads only analogValue, so the picture would not follow setValue without this line; the
    // base call below still stores the unmapped value.
    analogValue = getAnalogFromLinear(newValue);
    CAnimCoaxK84Knob::setValue(newValue);
}

CMouseEventResult CAnimGainKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // The base handler receives the button state that recordCommand returns, not the original one.
    return CAnimCoaxK84Knob::onMouseDown(where, recordCommand(buttons));
}

CMouseEventResult CAnimGainKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    return CAnimCoaxK84Knob::onMouseMoved(where, recordCommand(buttons));
}

bool CAnimGainKnob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    return CAnimCoaxK84Knob::onWheel(where, distance, recordCommand(buttons));
}

void CAnimGainKnob::drawShowing(CDrawContext* context, float shown)
{
    // The ring is always drawn at frame 0, so it never moves with the value.
    if (extBitmap)
        drawRingFrame(context, 0);
    // A negative value leaves only the ring on screen.
    if (value >= 0.f)
        drawKnobFrame(context, filmFrame(shown, subPixmaps));
    setDirty(false);
}

void CAnimGainKnob::draw(CDrawContext* context)
{
    // The film position comes from the curve's value, so equal steps of the linear value need not
    // move the film evenly.
    drawShowing(context, analogValue);
}
