#pragma once

#include "editor/KnobLabelLayout.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CRect.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {
class CDrawContext;
}

// The clickable labels around a selector knob, one per position from 0
// (Off) up, and the image that lights the selected one. A click on Off
// while at Off returns to the last position the user chose.
class KnobPositionLabels {
public:
    // step is the normalised value of position 1.
    KnobPositionLabels(const KnobLabelLayout::LabelRect* labels, int count, double step);
    KnobPositionLabels(const KnobPositionLabels&) = delete;
    KnobPositionLabels& operator=(const KnobPositionLabels&) = delete;

    int positionOf(float value) const;
    float valueOf(int position) const;

    // The position a left click at where (in the parent's coordinates of a
    // control of rectangle control) chooses when the knob shows current,
    // or -1 when the click is on no label.
    int clickedPosition(const VSTGUI::CPoint& where, const VSTGUI::CRect& control, float current);
    // Keeps value's position as the last one chosen unless it is Off.
    void remember(float value);
    int getLastPosition() const { return lastPosition; }

    // Keeps a reference on the image (of the control's size), dropping the old one.
    void setHighlightBitmap(VSTGUI::CBitmap* bitmap);
    // Lights the label of value's position; a position beyond the labels lights Off.
    void drawHighlight(VSTGUI::CDrawContext* context, float value, const VSTGUI::CRect& control) const;

private:
    VSTGUI::CRect rectOf(int position) const;

    const KnobLabelLayout::LabelRect* labels;
    int count;
    double step;
    int lastPosition = 0;
    VSTGUI::SharedPointer<VSTGUI::CBitmap> highlightBitmap;
};
