/*
 * Implements the coaxial knob. A press, move or wheel turn first decides, by its distance from the
 * disc centre, whether it edits extValue on the ring or value on the knob; that choice is kept in
 * editExt for the listener. A drag is counted in half-steps from the press point, and its start
 * value is rebased whenever the buttons change, so the value does not jump. The label helpers let
 * subclasses put a click on a label ahead of this handling. Drawing stacks the two film frames
 * chosen from the values.
 */
#include "editor/CAnimCoaxK84Knob.h"

#include <algorithm>
#include <cmath>

#include "editor/ControlGestures.h"
#include "editor/KnobPositionLabels.h"

using namespace VSTGUI;

namespace {

// Moves each edge inward by its own inset, so positive insets shrink the rectangle.
CRect shrunk(CRect rect, long left, long top, long right, long bottom)
{
    rect.left += left;
    rect.top += top;
    rect.right -= right;
    rect.bottom -= bottom;
    return rect;
}

} // namespace

CAnimCoaxK84Knob::CAnimCoaxK84Knob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                                   int heightOfOneImage, CBitmap* background, const CPoint& offset,
                                   const CRect& knobRect, bool discFillsKnobRect)
    : CKnob(size, listener, tag, background, nullptr, offset, 0), knobRect(knobRect), subPixmaps(subPixmaps),
      heightOfOneImage(heightOfOneImage)
{
    // With the film's rectangle as the disc, its centre and half width mark where the ring begins;
    // otherwise the whole control's centre and half width do.
    const CRect& disc = discFillsKnobRect ? knobRect : size;
    intCenter = disc.getCenter();
    intRadius = static_cast<float>(disc.getWidth() / 2);
}

CAnimCoaxK84Knob::CAnimCoaxK84Knob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                                   int heightOfOneImage, CBitmap* background, const CPoint& offset, long inset)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset, inset, inset)
{
}

CAnimCoaxK84Knob::CAnimCoaxK84Knob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                                   int heightOfOneImage, CBitmap* background, const CPoint& offset, long insetX,
                                   long insetY)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset,
                       shrunk(size, insetX, insetY, insetX, insetY), false)
{
}

CAnimCoaxK84Knob::CAnimCoaxK84Knob(const CRect& size, CControlListener* listener, int tag, int subPixmaps,
                                   int heightOfOneImage, CBitmap* background, const CPoint& offset, long insetLeft,
                                   long insetTop, long insetRight, long insetBottom)
    : CAnimCoaxK84Knob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset,
                       shrunk(size, insetLeft, insetTop, insetRight, insetBottom), true)
{
}

void CAnimCoaxK84Knob::setIntRadius(const CPoint& center, float radius)
{
    intCenter = center;
    intRadius = radius;
}

void CAnimCoaxK84Knob::bounceExtValue()
{
    extValue = std::clamp(extValue, vmin, vmax);
}

void CAnimCoaxK84Knob::setExtBitmap(CBitmap* bitmap, long frames)
{
    extBitmap = SharedPointer<CBitmap>(bitmap);
    extSubPixmaps = frames;
}

void CAnimCoaxK84Knob::setValue(float newValue)
{
    // oldValue keeps the previous value for CKnob's use. The qualified CView::setDirty call skips
    // any override of setDirty.
    oldValue = value;
    value = newValue;
    CView::setDirty(true);
}

CButtonState CAnimCoaxK84Knob::recordCommand(const CButtonState& buttons)
{
    // Stripping kControl means onMouseDown's Control test never fires for the callers, so only a
    // double click resets those knobs.
    commandHeld = (buttons & kControl) != 0;
    CButtonState plain(buttons);
    plain &= ~kControl;
    return plain;
}

long CAnimCoaxK84Knob::filmFrame(float value, long frames)
{
    // Rounds to the nearest of the film's frames: a value of 0.5 with 31 frames gives 15.5, which
    // truncates to frame 15, and a value of 1 gives the last frame.
    return static_cast<long>(static_cast<float>(frames - 1) * value + 0.5);
}

void CAnimCoaxK84Knob::useParameterKnobSteps()
{
    // These replace the member defaults declared in the class. With both ring factors at 1, Shift
    // leaves the ring's steps unchanged.
    wheelStep = 0.03125f;
    wheelAccel = 0.1f;
    wheelStepExt = 0.11111111f;
    wheelAccelExt = 1.f;
    mouseSpeed = 0.005f;
    mouseSpeedExt = 0.010416667f;
    mouseAccel = 0.1f;
    mouseAccelExt = 1.f;
}

bool CAnimCoaxK84Knob::hitsRing(const CPoint& where) const
{
    const auto dx = static_cast<float>(where.x - intCenter.x);
    const auto dy = static_cast<float>(where.y - intCenter.y);
    // A point exactly on the radius counts as the knob: with a radius of 15, a point 15 pixels
    // from the centre does not hit the ring.
    return std::sqrt(dx * dx + dy * dy) > intRadius;
}

float CAnimCoaxK84Knob::dragStepSize(const CButtonState& buttons) const
{
    const bool fine = (buttons & kShift) != 0;
    // The step is the edited range times the speed: a knob range of 0 to 1 at 0.005 moves 0.005
    // per step, and 0.0005 with Shift at an acceleration of 0.1.
    if (editExt)
        return (extMax - extMin) * mouseSpeedExt * (fine ? mouseAccelExt : 1.f);
    return (vmax - vmin) * mouseSpeed * (fine ? mouseAccel : 1.f);
}

void CAnimCoaxK84Knob::resetToDefault(const CPoint& where)
{
    // The pointer position picks what to reset. The knob's default is stored without bounceValue,
    // but the ring's default is bounced.
    editExt = editsRingAt(where);
    if (editExt) {
        extValue = getDefaultExtValue();
        bounceExtValue();
    } else {
        value = getDefaultValue();
    }
    setDirty(true);
    if (listener)
        ControlGestures::reportSingleEdit(*this);
}

CMouseEventResult CAnimCoaxK84Knob::mouseDownOnLabels(CPoint& where, const CButtonState& buttons,
                                                      KnobPositionLabels& labels, bool ring)
{
    // Command is recorded and stripped before anything else, so the base handler below never
    // resets on it.
    const CButtonState plain = recordCommand(buttons);
    // Only a left click looks for a label; the current value is passed along with it, and a
    // negative position means no label was hit.
    const int position = plain.isLeftButton() ? labels.clickedPosition(where, size, ring ? extValue : value) : -1;
    if (position < 0)
        return CAnimCoaxK84Knob::onMouseDown(where, plain);
    if (ring) {
        // For a knob, the bounceValue override may wrap or snap the label's value.
        extValue = labels.valueOf(position);
        bounceExtValue();
    } else {
        value = labels.valueOf(position);
        bounceValue();
    }
    // Set even for a label click, so that isEditExt tells the listener which value changed.
    editExt = ring;
    setDirty(true);
    if (listener)
        ControlGestures::reportSingleEdit(*this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult CAnimCoaxK84Knob::mouseMovedOnLabels(CPoint& where, const CButtonState& buttons,
                                                       KnobPositionLabels& labels, bool ring)
{
    // The qualified call, again, keeps the override from recursing back here.
    const CMouseEventResult result = CAnimCoaxK84Knob::onMouseMoved(where, recordCommand(buttons));
    // Only a drag is the user's choice; the pointer passing over is none.
    if (result == kMouseEventHandled)
        labels.remember(ring ? extValue : value);
    return result;
}

bool CAnimCoaxK84Knob::wheelOnLabels(const CPoint& where, float distance, const CButtonState& buttons,
                                     KnobPositionLabels& labels, bool ring)
{
    const bool handled = CAnimCoaxK84Knob::onWheel(where, distance, recordCommand(buttons));
    // The wheel's result is remembered after every turn, unlike a move, which counts only when a
    // drag handled it.
    labels.remember(ring ? extValue : value);
    return handled;
}

CMouseEventResult CAnimCoaxK84Knob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A press with any other button is left to other views.
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // Control is tested here only for knobs that do not record Command; a double click resets
    // every knob.
    if ((buttons & kControl) || buttons.isDoubleClick()) {
        resetToDefault(where);
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }
    editExt = editsRingAt(where);
    // The start value, the three points and the step size are fixed at the press, and dragTo
    // measures everything against them.
    dragStartValue = editExt ? extValue : value;
    dragButtons = buttons;
    firstPoint = lastPoint = accumulatedPoint = where;
    stepSize = dragStepSize(buttons);
    beginDrag();
    // The knob's own move handling, not an override's: what the override
    // records of the mouse-down (Command) must reach the first report.
    return dragTo(where, buttons);
}

// Only a drag this knob started moves it: a move it gets otherwise comes
// from no press of its own, and its start points are stale.
CMouseEventResult CAnimCoaxK84Knob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isDragging())
        return kMouseEventNotHandled;
    return dragTo(where, buttons);
}

CMouseEventResult CAnimCoaxK84Knob::dragTo(const CPoint& where, const CButtonState& buttons)
{
    // Once the left button is no longer reported, moves stop changing the value.
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    // Screen y grows downward, so moving up counts twice: 1 pixel up adds 2, and 2 pixels right
    // also add 2, each making one step.
    const auto moved = static_cast<float>((where.x - lastPoint.x) + 2 * (lastPoint.y - where.y));
    lastPoint = where;
    // accumulatedPoint.x serves as a running sum of weighted movement, not as a screen position.
    accumulatedPoint.x += moved;
    // Steps count from the mouse-down point, so moving back undoes them.
    const auto steps = static_cast<long>(0.5f * static_cast<float>(accumulatedPoint.x - firstPoint.x));
    if (buttons != dragButtons) {
        // Shift pressed or released: go on from here at the new rate.
        const float newStepSize = dragStepSize(buttons);
        // Rebasing keeps the current target fixed: at 10 steps, going from 0.005 to 0.0005 adds
        // 0.045 to the start, and start + 10 × 0.0005 still equals the old start + 10 × 0.005.
        dragStartValue += static_cast<float>(steps) * (stepSize - newStepSize);
        stepSize = newStepSize;
        dragButtons = buttons;
    }
    const float target = dragStartValue + static_cast<float>(steps) * stepSize;
    if (editExt) {
        // The ring is held to extMin and extMax, while the knob goes through bounceValue, which
        // subclasses may override.
        extValue = std::clamp(target, extMin, extMax);
    } else {
        value = target;
        bounceValue();
    }
    setDirty(true);
    invalid();
    if (listener)
        valueChanged();
    return kMouseEventHandled;
}

CMouseEventResult CAnimCoaxK84Knob::onMouseUp(CPoint&, const CButtonState&)
{
    // Ends the drag wherever the release happens, so later moves are ignored by onMouseMoved.
    return endDrag();
}

bool CAnimCoaxK84Knob::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    // A distance beyond ±0.1 becomes a whole step in its direction; a smaller one, such as 0.05,
    // is used as it is, moving a fraction of a step.
    const float direction = distance > 0.1f ? 1.f : distance < -0.1f ? -1.f : distance;
    const bool fine = (buttons & kShift) != 0;
    editExt = editsRingAt(where);
    if (editExt) {
        extValue += direction * wheelStepExt * (fine ? wheelAccelExt : 1.f);
        bounceExtValue();
    } else {
        value += direction * wheelStep * (fine ? wheelAccel : 1.f);
        bounceValue();
    }
    setDirty(true);
    // The value and the dirty flag change even without a listener, but redrawing and reporting
    // wait for one.
    if (listener) {
        invalid();
        ControlGestures::reportSingleEdit(*this);
    }
    return true;
}

void CAnimCoaxK84Knob::drawRingFrame(CDrawContext* context, long frame)
{
    // With no film or no frame count, nothing is drawn and the division below is never reached.
    if (!extBitmap || extSubPixmaps <= 0)
        return;
    // The frame height is the film's height split evenly: a 310-pixel film of 31 frames gives 10,
    // so frame 5 is read 50 pixels down.
    const auto ringFrameHeight = static_cast<long>(extBitmap->getHeight() / static_cast<double>(extSubPixmaps));
    extBitmap->draw(context, knobRect, CPoint(0, static_cast<double>(frame * ringFrameHeight)));
}

void CAnimCoaxK84Knob::drawKnobFrame(CDrawContext* context, long frame)
{
    // Knob frames use the height given at construction rather than one derived from the film.
    if (CBitmap* film = getDrawBackground())
        film->draw(context, knobRect, CPoint(0, static_cast<double>(frame * heightOfOneImage)));
}

void CAnimCoaxK84Knob::draw(CDrawContext* context)
{
    // The ring is drawn first so the knob lies over it; a negative value leaves its layer undrawn.
    if (extBitmap && extValue >= 0.f)
        drawRingFrame(context, filmFrame(extValue, extSubPixmaps));
    if (value >= 0.f)
        drawKnobFrame(context, filmFrame(value, subPixmaps));
    setDirty(false);
}
