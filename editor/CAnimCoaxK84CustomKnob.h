#pragma once

#include "editor/CAnimCoaxK84Knob.h"
#include "editor/KnobPositionLabels.h"

// The band knob of the equaliser strips: the knob is the band's gain, the
// ring its frequency position, Off or one of nine. The ten positions are
// also labels around the ring that take a click and light when chosen.
// Command never resets it; it is recorded for the listener instead.
class CAnimCoaxK84CustomKnob : public CAnimCoaxK84Knob {
public:
    CAnimCoaxK84CustomKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                           int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                           long inset);
    CAnimCoaxK84CustomKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                           int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                           long insetX, long insetY);
    CAnimCoaxK84CustomKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                           int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset,
                           long insetLeft, long insetTop, long insetRight, long insetBottom);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CAnimCoaxK84Knob::onWheel;
    void setValue(float value) override;
    // Held to a tenth.
    void setExtMax(float maximum) override;

    virtual float getAnalogFromLinear(float linear);
    virtual float getLinearFromAnalog(float analog) const;

    // Keeps a reference on the image of the lit labels, of the control's size.
    void setHighlightBitmap(VSTGUI::CBitmap* bitmap) { labels.setHighlightBitmap(bitmap); }
    int getLastPosition() const { return labels.getLastPosition(); }

private:
    float analogValue = 0.5f;
    KnobPositionLabels labels;
};
