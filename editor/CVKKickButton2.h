#pragma once

#include "editor/CVKKickButton.h"

// The information button: a kick button of two frames that lights while
// hovered; pressing it does not change its look.
class CVKKickButton2 : public CVKKickButton {
public:
    using CVKKickButton::CVKKickButton;

    void draw(VSTGUI::CDrawContext* context) override;
    // Lights (or not) as if hovered.
    void flash(bool on);
};
