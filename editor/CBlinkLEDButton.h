#pragma once

#include "editor/CPoweredButton.h"

// A powered button whose lit frame is laid over the unlit one at the
// strength of its lamp, so that the lamp can pulse.
class CBlinkLEDButton : public CPoweredButton {
public:
    using CPoweredButton::CPoweredButton;

    void draw(VSTGUI::CDrawContext* context) override;

    // The lit frame's opacity; the caller redraws.
    void setLedState(float level) { ledState = level; }
    float getLedState() const { return ledState; }
    // One step of a pulse of the button's own, for a caller that has none.
    void idle();

private:
    float ledState = 0.f;
    bool ledRising = true;
};
