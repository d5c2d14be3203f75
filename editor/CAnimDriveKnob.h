#pragma once

#include "editor/CAnimGainKnob.h"

// The drive knob of the preamplifier strip: the gain knob's handling, its
// film drawn straight from the value.
class CAnimDriveKnob : public CAnimGainKnob {
public:
    using CAnimGainKnob::CAnimGainKnob;

    void draw(VSTGUI::CDrawContext* context) override;
};
