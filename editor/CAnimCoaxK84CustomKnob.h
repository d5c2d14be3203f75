#pragma once

#include "editor/CAnimGainKnob.h"
#include "editor/KnobPositionLabels.h"

// The band knob of the equaliser strips: a gain knob whose ring is the
// band's frequency position, Off or one of nine. The ten positions are also
// labels around the ring that take a click and light when chosen.
class CAnimCoaxK84CustomKnob : public CAnimGainKnob {
public:
    using CAnimGainKnob::CAnimGainKnob;

    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using CAnimGainKnob::onWheel;
    // Held to a tenth.
    void setExtMax(float maximum) override;

    // Keeps a reference on the image of the lit labels, of the control's size.
    void setHighlightBitmap(VSTGUI::CBitmap* bitmap) { labels.setHighlightBitmap(bitmap); }
    int getLastPosition() const { return labels.getLastPosition(); }

private:
    KnobPositionLabels labels{KnobLabelLayout::kBandLabels, KnobLabelLayout::kBandPositions, 0.1111111111};
};
