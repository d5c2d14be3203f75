/*
 * Maps X11 event state bits, button numbers and keysyms to the kit's button states and VstKeyCode,
 * using static functions with no shared state.
 */
#include "platform/gui/X11EventTranslator.h"

#include <X11/X.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

namespace VSTGUI {

CButtonState X11EventTranslator::buttonsFromState(unsigned int state)
{
    // Mod1 is mapped to kAlt and Mod4 to kApple; other modifier bits such as Lock are dropped.
    int32_t buttons = 0;
    if (state & Button1Mask)
        buttons |= kLButton;
    if (state & Button2Mask)
        buttons |= kMButton;
    if (state & Button3Mask)
        buttons |= kRButton;
    if (state & ShiftMask)
        buttons |= kShift;
    if (state & ControlMask)
        buttons |= kControl;
    if (state & Mod1Mask)
        buttons |= kAlt;
    if (state & Mod4Mask)
        buttons |= kApple;
    return CButtonState(buttons);
}

int32_t X11EventTranslator::buttonFromNumber(unsigned int button)
{
    // Buttons above 3 give 0; the frame handles the wheel buttons 4 to 7 before calling this.
    switch (button) {
    case Button1:
        return kLButton;
    case Button2:
        return kMButton;
    case Button3:
        return kRButton;
    default:
        return 0;
    }
}

namespace {

// Keypad navigation keys map to the same codes as the main ones, and Shift+Tab's ISO_Left_Tab maps
// to Tab. Unlisted keysyms give 0, so keyCode looks for a character.
uint8_t virtualKey(unsigned long keysym)
{
    switch (keysym) {
    case XK_BackSpace:
        return VKEY_BACK;
    case XK_Tab:
    case XK_ISO_Left_Tab:
        return VKEY_TAB;
    case XK_Clear:
        return VKEY_CLEAR;
    case XK_Return:
        return VKEY_RETURN;
    case XK_Pause:
        return VKEY_PAUSE;
    case XK_Escape:
        return VKEY_ESCAPE;
    case XK_space:
        return VKEY_SPACE;
    case XK_End:
    case XK_KP_End:
        return VKEY_END;
    case XK_Home:
    case XK_KP_Home:
        return VKEY_HOME;
    case XK_Left:
    case XK_KP_Left:
        return VKEY_LEFT;
    case XK_Up:
    case XK_KP_Up:
        return VKEY_UP;
    case XK_Right:
    case XK_KP_Right:
        return VKEY_RIGHT;
    case XK_Down:
    case XK_KP_Down:
        return VKEY_DOWN;
    case XK_Page_Up:
    case XK_KP_Page_Up:
        return VKEY_PAGEUP;
    case XK_Page_Down:
    case XK_KP_Page_Down:
        return VKEY_PAGEDOWN;
    case XK_Select:
        return VKEY_SELECT;
    case XK_Print:
        return VKEY_PRINT;
    case XK_KP_Enter:
        return VKEY_ENTER;
    case XK_Insert:
    case XK_KP_Insert:
        return VKEY_INSERT;
    case XK_Delete:
    case XK_KP_Delete:
        return VKEY_DELETE;
    default:
        return 0;
    }
}

} // namespace

VstKeyCode X11EventTranslator::keyCode(unsigned long keysym, unsigned int state)
{
    VstKeyCode key;
    key.virt = virtualKey(keysym);
    // Keys with a virtual code carry no character. Every other keysym stands
    // for its character, also with Ctrl held: the Unicode ones, and the older
    // ones of the Cyrillic, Greek, Hebrew, kana or euro keys that layouts
    // still send, which only a table of xkbcommon's turns into text.
    if (key.virt == 0) {
        const uint32_t character = xkb_keysym_to_utf32(static_cast<xkb_keysym_t>(keysym));
        // Code points below 0x20 and 0x7f are control codes, and xkb_keysym_to_utf32 gives 0 for
        // keysyms without a character; both leave character unset. For example, Ctrl+C arrives as
        // keysym c and gives 'c' with MODIFIER_CONTROL.
        if (character >= 0x20 && character != 0x7f)
            key.character = static_cast<int32_t>(character);
    }
    // The keysym may already be shifted, so Shift+a gives character 'A' and also reports
    // MODIFIER_SHIFT.
    if (state & ShiftMask)
        key.modifier |= MODIFIER_SHIFT;
    if (state & Mod1Mask)
        key.modifier |= MODIFIER_ALTERNATE;
    if (state & ControlMask)
        key.modifier |= MODIFIER_CONTROL;
    if (state & Mod4Mask)
        key.modifier |= MODIFIER_COMMAND;
    return key;
}

} // namespace VSTGUI
