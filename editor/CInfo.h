#pragma once

#include "platform/gui/CControl.h"

// The about overlay: a translucent panel over the whole editor with the
// product's name, version, credits and current latency. A left click on it
// toggles its value, which the editor takes as the request to hide it.
class CInfo : public VSTGUI::CControl {
public:
    CInfo(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag, VSTGUI::CBitmap* background);

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CView* newCopy() const override;
    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;

    // The latency in seconds; the line names the matching sample count of
    // the signal engine (0, 96 or 120).
    void setLatency(float seconds);
    const char* getLatencyText() const { return latencyText; }

private:
    char latencyText[32];
};
