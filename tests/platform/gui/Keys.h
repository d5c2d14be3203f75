/*
 * Builds VstKeyCode values the way the frame receives them, one from a character and one from a
 * virtual key, each with an optional modifier; other fields keep the defaults of VstKeyCode's
 * construction.
 */
#pragma once

#include <cstdint>

#include "platform/gui/VstKeyCode.h"

// Key presses as the frame gets them.
inline VSTGUI::VstKeyCode characterKey(int32_t character, uint8_t modifier = 0)
{
    VSTGUI::VstKeyCode key;
    key.character = character;
    key.modifier = modifier;
    return key;
}

inline VSTGUI::VstKeyCode virtualKey(uint8_t virt, uint8_t modifier = 0)
{
    VSTGUI::VstKeyCode key;
    key.virt = virt;
    key.modifier = modifier;
    return key;
}
