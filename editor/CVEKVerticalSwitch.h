#pragma once

#include "platform/gui/CVerticalSwitch.h"

// A vertical switch that the wheel steps one position at a time.
class CVEKVerticalSwitch : public VSTGUI::CVerticalSwitch {
public:
    using VSTGUI::CVerticalSwitch::CVerticalSwitch;

    // A positive distance moves towards the top position.
    bool onWheel(const VSTGUI::CPoint& where, const float& distance, const VSTGUI::CButtonState& buttons) override;
    using VSTGUI::CVerticalSwitch::onWheel;
};
