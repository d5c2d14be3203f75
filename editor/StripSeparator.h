#pragma once

#include "editor/StripEditor.h"

// The plain bar between the channel 1 and channel 2 strips.
class StripSeparator : public StripEditor {
public:
    explicit StripSeparator(VSTGUI::CControlListener* listener);

    bool open(VSTGUI::CFrame* frame, VSTGUI::CPoint position) override;
};
