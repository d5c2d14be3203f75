/*
 * Checks the two pure conversions X11EventTranslator offers. The first turns an X state mask into
 * the kit's button and modifier state. The second turns a keysym and state into a VstKeyCode: keys
 * the kit names become a virtual key with no character, all others become a character code, and
 * Shift, Control and Mod1 in the state become the key's modifiers.
 */
#include <gtest/gtest.h>

#include <X11/X.h>
#include <X11/keysym.h>

#include "platform/gui/X11EventTranslator.h"

using namespace VSTGUI;

TEST(X11EventTranslator, CtrlIsTheKitsControlModifier)
{
    const CButtonState buttons = X11EventTranslator::buttonsFromState(ControlMask | ShiftMask | Mod1Mask | Button1Mask);
    EXPECT_EQ(kControl | kShift | kAlt, buttons.getModifierState());
    EXPECT_EQ(kLButton, buttons.getButtonState());
    // Mod4 alone maps to kApple, read here through the button state's call operator.
    EXPECT_EQ(kApple, X11EventTranslator::buttonsFromState(Mod4Mask)());
}

TEST(X11EventTranslator, KeysBecomeVirtualKeysOrCharacters)
{
    // The two numeric keysyms are 0x1000000 plus a code point, and the character that comes out is
    // that code point.
    const struct {
        unsigned long keysym;
        unsigned int state;
        int32_t character;
        uint8_t virt;
        uint8_t modifier;
    } cases[] = {
        {XK_a, 0, 'a', 0, 0},
        {XK_A, ShiftMask, 'A', 0, MODIFIER_SHIFT},
        {XK_udiaeresis, 0, 0xFC, 0, 0},
        {XK_Return, 0, 0, VKEY_RETURN, 0},
        {XK_Escape, 0, 0, VKEY_ESCAPE, 0},
        {XK_space, 0, 0, VKEY_SPACE, 0},
        {XK_Left, ControlMask, 0, VKEY_LEFT, MODIFIER_CONTROL},
        {XK_Delete, Mod1Mask, 0, VKEY_DELETE, MODIFIER_ALTERNATE},
        {XK_c, ControlMask, 'c', 0, MODIFIER_CONTROL},
        {0x10020AC, 0, 0x20AC, 0, 0},
        {0x1F3B8 + 0x1000000, 0, 0x1F3B8, 0, 0},
        // The older keysyms of a Russian, Greek, Hebrew or Japanese layout,
        // and of a euro key.
        {XK_Cyrillic_a, 0, 0x430, 0, 0},
        {XK_Cyrillic_TE, ShiftMask, 0x422, 0, MODIFIER_SHIFT},
        {XK_Greek_alpha, 0, 0x3B1, 0, 0},
        {XK_hebrew_aleph, 0, 0x5D0, 0, 0},
        {XK_kana_A, 0, 0x30A2, 0, 0},
        {XK_EuroSign, 0, 0x20AC, 0, 0},
    };
    // Streaming the keysym into each expectation identifies the failing row.
    for (const auto& c : cases) {
        const VstKeyCode key = X11EventTranslator::keyCode(c.keysym, c.state);
        EXPECT_EQ(c.character, key.character) << c.keysym;
        EXPECT_EQ(c.virt, key.virt) << c.keysym;
        EXPECT_EQ(c.modifier, key.modifier) << c.keysym;
    }
}
