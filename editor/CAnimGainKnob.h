#pragma once

#include "editor/CAnimCoaxK84Knob.h"

// The output gain knob of the preamplifier strip: a film knob drawn along
// the gain display curve. Its ring is neither shown nor sent on. Command
// never resets it; it is recorded for the listener instead.
class CAnimGainKnob : public CAnimCoaxK84Knob {
public:
    // The forms of the coaxial knob.
    CAnimGainKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                  int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long inset);
    CAnimGainKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                  int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long insetX,
                  long insetY);
    CAnimGainKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                  int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long insetLeft,
                  long insetTop, long insetRight, long insetBottom);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CAnimCoaxK84Knob::onWheel;
    void setValue(float value) override;

    virtual float getAnalogFromLinear(float linear);
    virtual float getLinearFromAnalog(float analog) const;

protected:
    // Draws the ring film's first frame, if there is one, and the film frame
    // that shows `shown`.
    void drawShowing(VSTGUI::CDrawContext* context, float shown);

    float analogValue = 0.5f;
};
