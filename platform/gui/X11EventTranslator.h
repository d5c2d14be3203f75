#pragma once

#include <cstdint>

#include "platform/gui/CButtonState.h"
#include "platform/gui/VstKeyCode.h"

namespace VSTGUI {

// Turns the parts of X11 events that the kit needs into the kit's terms.
class X11EventTranslator {
public:
    // Modifier keys and held buttons of an X11 event state.
    static CButtonState buttonsFromState(unsigned int state);
    // The kit's button for X11 buttons 1 to 3, else 0.
    static int32_t buttonFromNumber(unsigned int button);
    // A key event: keysym and state as X11 gives them.
    static VstKeyCode keyCode(unsigned long keysym, unsigned int state);
};

} // namespace VSTGUI
