#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/SharedPointer.h"

class KnobPositionLabels;

// A coaxial knob: the inner knob is the control's value, an outer ring
// carries a second value, extValue. Where a click or wheel turn lands, by
// its distance from the centre, decides which of the two it moves. Dragging
// moves one step per pixel up or two pixels right, finer with Shift, from a
// press the knob got to its release; a double click resets. Both are drawn from films: the ring beneath, the knob
// over it.
class CAnimCoaxK84Knob : public VSTGUI::CKnob {
public:
    // Each form takes the knob film's frame count and frame height, the
    // film and the offset handed to the kit knob, then insets of the film's
    // rectangle from the control's: one for all sides, one across and one
    // down, or one per side. With one or two, the inner disc is centred on
    // the control and as wide; with four, it fills the film's rectangle.
    CAnimCoaxK84Knob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                     int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long inset);
    CAnimCoaxK84Knob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                     int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long insetX,
                     long insetY);
    CAnimCoaxK84Knob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                     int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                     long insetLeft, long insetTop, long insetRight, long insetBottom);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CKnob::onWheel;
    // Stored without range checks.
    void setValue(float value) override;

    virtual void setIntRadius(float radius) { intRadius = radius; }
    virtual void setIntRadius(const VSTGUI::CPoint& center, float radius);
    // Holds the ring value to the control's value range.
    virtual void bounceExtValue();
    virtual void setMouseSpeed(float speed) { mouseSpeed = speed; }
    virtual void setMouseSpeedExt(float speed) { mouseSpeedExt = speed; }
    virtual void setMouseAccel(float factor) { mouseAccel = factor; }
    virtual void setMouseAccelExt(float factor) { mouseAccelExt = factor; }
    virtual void setExtValue(float value) { extValue = value; }
    virtual float getExtValue() const { return extValue; }
    virtual void setExtMin(float minimum) { extMin = minimum; }
    virtual float getExtMin() const { return extMin; }
    virtual void setExtMax(float maximum) { extMax = maximum; }
    virtual float getExtMax() const { return extMax; }
    virtual void setDefaultExtValue(float value) { defaultExtValue = value; }
    virtual float getDefaultExtValue() const { return defaultExtValue; }
    // Keeps a reference on the ring film of `frames` frames, dropping the old one.
    virtual void setExtBitmap(VSTGUI::CBitmap* bitmap, long frames);

    void setWheelStep(float step) { wheelStep = step; }
    void setWheelAccel(float factor) { wheelAccel = factor; }

    // Read by the listener in valueChanged: whether the last mouse or wheel
    // input addressed the ring, and whether Command was held at it (only
    // the knobs that record Command set it).
    bool isEditExt() const { return editExt; }
    bool isCommandHeld() const { return commandHeld; }

    const VSTGUI::CRect& getKnobRect() const { return knobRect; }
    const VSTGUI::CPoint& getIntCenter() const { return intCenter; }
    float getIntRadius() const { return intRadius; }

protected:
    // Records whether Command is held and answers the buttons without it:
    // the knobs that record Command never reset on it.
    VSTGUI::CButtonState recordCommand(const VSTGUI::CButtonState& buttons);
    static long filmFrame(float value, long frames);

    bool hitsRing(const VSTGUI::CPoint& where) const;
    // Whether a drag, a wheel turn or a reset at where moves the ring.
    virtual bool editsRingAt(const VSTGUI::CPoint& where) const { return hitsRing(where); }
    // The value change per drag step on the ring or the knob for buttons.
    float dragStepSize(const VSTGUI::CButtonState& buttons) const;
    // The steps of the knobs that edit parameters: a wheel step moves a
    // ring position or 1/32, a drag step 1/96 on the ring or 1/200 of the
    // knob, a tenth as much with Shift on the knob alone.
    void useParameterKnobSteps();

    // The input of a selector whose positions, on the ring or the knob,
    // have labels: a left click on a label chooses its position at once,
    // anything else is the coaxial knob's; Command is recorded, and the
    // position a drag or wheel turn leaves is remembered unless Off.
    VSTGUI::CMouseEventResult mouseDownOnLabels(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons,
                                                KnobPositionLabels& labels, bool ring);
    VSTGUI::CMouseEventResult mouseMovedOnLabels(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons,
                                                 KnobPositionLabels& labels, bool ring);
    bool wheelOnLabels(const VSTGUI::CPoint& where, float distance, const VSTGUI::CButtonState& buttons,
                       KnobPositionLabels& labels, bool ring);

    void drawRingFrame(VSTGUI::CDrawContext* context, long frame);
    void drawKnobFrame(VSTGUI::CDrawContext* context, long frame);

    VSTGUI::CRect knobRect;
    VSTGUI::CPoint intCenter;
    float intRadius = 0.f;
    VSTGUI::SharedPointer<VSTGUI::CBitmap> extBitmap;
    long extSubPixmaps = 0;
    float extValue = 0.f;
    float defaultExtValue = 0.25f;
    float extMin = 0.f;
    float extMax = 1.f;
    long subPixmaps;
    long heightOfOneImage;

    float dragStartValue = 0.f;
    VSTGUI::CButtonState dragButtons;
    VSTGUI::CPoint firstPoint;
    bool editExt = false;
    bool commandHeld = false;
    VSTGUI::CPoint lastPoint;
    VSTGUI::CPoint accumulatedPoint;
    float stepSize = 0.f;

    float mouseSpeed = 0.005f;
    float mouseSpeedExt = 0.01f;
    float mouseAccel = 0.1f;
    float mouseAccelExt = 0.1f;
    float wheelStep = 0.01f;
    float wheelAccel = 0.1f;
    float wheelStepExt = 0.01f;
    float wheelAccelExt = 0.1f;

private:
    CAnimCoaxK84Knob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                     int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                     const VSTGUI::CRect& knobRect, bool discFillsKnobRect);

    void resetToDefault(const VSTGUI::CPoint& where);
    VSTGUI::CMouseEventResult dragTo(const VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons);
};
