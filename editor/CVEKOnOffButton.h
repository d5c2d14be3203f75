#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

// A two-state button drawn from a film of two frames, off and on. A left
// click or a wheel step toggles it.
class CVEKOnOffButton : public VSTGUI::CControl {
public:
    CVEKOnOffButton(const VSTGUI::CRect& size, VSTGUI::CControlListener* listener, long tag,
                    VSTGUI::CBitmap* background, long style = 0);

    bool isTypeOf(VSTGUI::IdStringPtr type) const override;
    VSTGUI::CView* newCopy() const override;
    void draw(VSTGUI::CDrawContext* context) override;
    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CControl::onWheel;

    virtual long getStyle() const { return style; }
    virtual void setStyle(long newStyle) { style = newStyle; }

protected:
    // Draws frame of a film of `frames` equal frames into the button.
    void drawFrame(VSTGUI::CDrawContext* context, int32_t frame, int32_t frames, float alpha = 1.f);

    long style;
};
