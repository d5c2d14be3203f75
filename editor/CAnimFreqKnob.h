#pragma once

#include "editor/CAnimCoaxK84Knob.h"
#include "editor/KnobPositionLabels.h"

// The high-pass knob of the preamplifier strip: a rotary selector of twelve
// positions, Off and eleven frequencies, with a clickable label for each,
// the chosen one lit. Stepping past either end wraps round. Command never
// resets it; it is recorded for the listener instead.
class CAnimFreqKnob : public CAnimCoaxK84Knob {
public:
    CAnimFreqKnob(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, int tag, int subPixmaps,
                  int heightOfOneImage, VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset, long inset);

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CAnimCoaxK84Knob::onWheel;
    // Wraps once past either end, then snaps to a position.
    void bounceValue() override;

    // Keeps a reference on the image of the lit labels, of the control's size.
    void setHighlightBitmap(VSTGUI::CBitmap* bitmap) { labels.setHighlightBitmap(bitmap); }
    int getLastPosition() const { return labels.getLastPosition(); }

protected:
    // A drag, a wheel turn or a reset moves the selector wherever it starts,
    // also over the corners and the labels' outer parts, beyond the disc.
    bool editsRingAt(const VSTGUI::CPoint&) const override { return false; }

private:
    KnobPositionLabels labels;
};
