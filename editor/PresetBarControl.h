#pragma once

#include "platform/gui/CControl.h"

// One of the preset bar's controls by name: whatever its slot in the bar's
// table of controls holds, as the class its row makes, or null while the
// bar is closed. The slot is the only record of the control.
template <class Control>
class PresetBarControl {
public:
    explicit PresetBarControl(VSTGUI::CControl* const& slot) : slot(slot) {}

    Control* get() const { return dynamic_cast<Control*>(slot); }
    Control* operator->() const { return get(); }
    operator Control*() const { return get(); }

private:
    VSTGUI::CControl* const& slot;
};
