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
    EXPECT_EQ(kApple, X11EventTranslator::buttonsFromState(Mod4Mask)());
}

TEST(X11EventTranslator, KeysBecomeVirtualKeysOrCharacters)
{
    const struct {
        unsigned long keysym;
        unsigned int state;
        const char* text;
        int32_t character;
        uint8_t virt;
        uint8_t modifier;
    } cases[] = {
        {XK_a, 0, "a", 'a', 0, 0},
        {XK_A, ShiftMask, "A", 'A', 0, MODIFIER_SHIFT},
        {XK_Return, 0, "\r", 0, VKEY_RETURN, 0},
        {XK_Escape, 0, "\x1b", 0, VKEY_ESCAPE, 0},
        {XK_space, 0, " ", 0, VKEY_SPACE, 0},
        {XK_Left, ControlMask, "", 0, VKEY_LEFT, MODIFIER_CONTROL},
        {XK_Delete, Mod1Mask, "\x7f", 0, VKEY_DELETE, MODIFIER_ALTERNATE},
        {XK_c, ControlMask, "\x03", 'c', 0, MODIFIER_CONTROL},
        {0x10020AC, 0, "", 0x20AC, 0, 0},
    };
    for (const auto& c : cases) {
        const VstKeyCode key = X11EventTranslator::keyCode(c.keysym, c.state, c.text);
        EXPECT_EQ(c.character, key.character) << c.keysym;
        EXPECT_EQ(c.virt, key.virt) << c.keysym;
        EXPECT_EQ(c.modifier, key.modifier) << c.keysym;
    }
}
