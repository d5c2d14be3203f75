/*
 * Runs a name field under a private X server and checks, through real server events, how its
 * native text window opens, takes input and closes. The fixture builds a frame holding one
 * CVEKTextEdit over a plain background. clickTheControl opens the edit by pressing inside the
 * control and waiting until the frame's window has a single child. Each test then drives that
 * child with sendKey and sendButton and pumps events until the editor reaches the expected state.
 * It then checks the text, the EditLog lines, the window geometry, and whether the keyboard and
 * pointer are grabbed.
 */
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CVEKTextEdit.h"
#include "tests/platform/gui/Pixels.h"
#include "tests/platform/gui/XvfbFrameHost.h"

using namespace VSTGUI;

namespace {

// The same value fills the background film and is the pixel expected where the field shows no
// text.
constexpr uint32_t kBackground = 0x204060;
// The rect has half-pixel top and bottom edges, so the field's 116 × 15 rect becomes a native
// window at 20,20 of 116 × 16, as the first test checks.
const CRect kNameRect(20, 20.5, 136, 35.5);

// A host window with an editor frame in it that holds one name field, on a
// server of the test's own.
class NameFieldUnderXvfb : public XvfbFrameHost {
protected:
    void SetUp() override
    {
        XvfbHost::SetUp();
        // gtest skips the test body after a fatal failure in SetUp, so returning here leaves frame
        // and field unbuilt without running a test against them.
        if (HasFatalFailure())
            return;
        frame = new CFrame(CRect(0, 0, 240, 60), nullptr);
        // One film frame of 240 × 60, the frame's own size, filled with kBackground.
        CBitmap* background = decodedBitmap(Pixels::film(240, 60, {kBackground}));
        frame->setBackground(background);
        // Tag 1000 is the one the log lines carry; the field starts with the text "Old" and takes
        // the frame's background bitmap as its own.
        field = new CVEKTextEdit(kNameRect, &log, 1000, "Old", background, 0, false);
        // Releases the test's reference once the frame and the field have both been given the
        // bitmap.
        background->forget();
        // The back offset makes the field draw the part of the shared background that lies under
        // kNameRect, which is how the frame shows through behind the text.
        field->setBackOffset(kNameRect.getTopLeft());
        field->setFont(kNormalFontSmall);
        field->setFontColor(kWhiteCColor);
        frame->addView(field);
        openFrame();
    }

    // Opens the field with a click on the control, as the server sends it.
    Window clickTheControl()
    {
        // 60,28 lies inside kNameRect (x 20 to 136, y 20.5 to 35.5), in the frame window's
        // coordinates.
        sendButton(frameWindow, ButtonPress, Button1, 60, 28);
        Window fieldWindow = 0;
        // The lambda stores the child as it polls; if pumpUntil gives up, fieldWindow stays 0 and
        // the callers' ASSERT_NE catches it.
        pumpUntil([&] { return (fieldWindow = onlyChild(frameWindow)) != 0; });
        return fieldWindow;
    }

    CVEKTextEdit* field = nullptr;
    // Collects the field's listener calls in order, as text lines.
    EditLog log;
};

} // namespace

TEST_F(NameFieldUnderXvfb, TheNativeFieldTakesTheKeyboardAndThePointerUntilReturn)
{
    const Window fieldWindow = clickTheControl();
    ASSERT_NE(0u, fieldWindow) << "the field is a child window of the frame's";
    Window root;
    int x, y;
    unsigned int width, height, border, depth;
    XGetGeometry(display, fieldWindow, &root, &x, &y, &width, &height, &border, &depth);
    EXPECT_EQ(20, x);
    EXPECT_EQ(20, y);
    EXPECT_EQ(116u, width);
    EXPECT_EQ(16u, height);
    EXPECT_EQ(fieldWindow, focusedWindow());
    EXPECT_TRUE(pointerIsGrabbed()) << "a press anywhere reaches the field";
    EXPECT_TRUE(keyboardIsGrabbed()) << "every key reaches the field";

    // Ctrl's own press, and Shift's with Ctrl held, are no key combination.
    sendKey(fieldWindow, XK_Control_L);
    sendKey(fieldWindow, XK_Shift_L, ControlMask);
    sendKey(fieldWindow, XK_H, ShiftMask);
    sendKey(fieldWindow, XK_i);
    // While the edit is open the typed text is read from the frame's text field; the control only
    // holds it after Return.
    ASSERT_TRUE(pumpUntil([&] { return frame->getTextField() && frame->getTextField()->getText() == "Hi"; }));
    const std::vector<uint32_t> shown = screenshot(fieldWindow, 116, 16);
    ASSERT_EQ(116u * 16u, shown.size());
    // shown[0] is the window's top-left pixel, where no glyph reaches.
    EXPECT_EQ(kBackground, shown[0]) << "the frame shows through where the field has no text";
    EXPECT_GT(std::count(shown.begin(), shown.end(), 0xFFFFFFu), 0) << "white text";

    // Return ends the edit: the log then holds one begin, one change and one end for tag 1000, the
    // window is destroyed, and both grabs are released.
    sendKey(fieldWindow, XK_Return);
    ASSERT_TRUE(pumpUntil([&] { return !field->isBeingEdited(); }));
    EXPECT_STREQ("Hi", field->getText());
    EXPECT_EQ((std::vector<std::string>{"begin 1000", "changed 1000 0", "end 1000"}), log.lines);
    EXPECT_EQ(0u, onlyChild(frameWindow)) << "the field's window is gone";
    EXPECT_FALSE(pointerIsGrabbed());
    EXPECT_FALSE(keyboardIsGrabbed());
}

TEST_F(NameFieldUnderXvfb, AFocusMoveEndsTheEditOnlyWhereTheFieldCouldNotHoldTheKeyboard)
{
    // Runs the same edit twice: once with the field able to grab the keyboard, and once after the
    // host window has taken the grab.
    for (bool keyboardTaken : {false, true}) {
        SCOPED_TRACE(keyboardTaken ? "another client holds the keyboard" : "the field holds the keyboard");
        // Cleared so that each pass counts only its own three lines.
        log.lines.clear();
        if (keyboardTaken)
            XGrabKeyboard(display, host, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        const Window fieldWindow = clickTheControl();
        ASSERT_NE(0u, fieldWindow);
        sendKey(fieldWindow, XK_x);
        ASSERT_TRUE(pumpUntil([&] { return frame->getTextField() && frame->getTextField()->getText() == "x"; }));

        XSetInputFocus(display, host, RevertToParent, CurrentTime);
        // Flushes the focus request to the server before any key is sent, which gives the order
        // the next comment relies on.
        XSync(display, False);
        // The focus notices reach the editor before the keys sent after them:
        // a "y" typed into a field whose edit the focus move ended is lost.
        if (!keyboardTaken) {
            sendKey(fieldWindow, XK_y);
            sendKey(fieldWindow, XK_Return);
        }
        ASSERT_TRUE(pumpUntil([&] { return !field->isBeingEdited(); }));
        // While the field holds the keyboard, the focus move does not end the edit, so y and
        // Return arrive and give "xy"; when the keyboard is taken, the move ends the edit at "x".
        EXPECT_STREQ(keyboardTaken ? "x" : "xy", field->getText());
        EXPECT_EQ(3u, log.lines.size());
        // Released at the end of every pass, so the next pass starts with the keyboard free.
        XUngrabKeyboard(display, CurrentTime);
    }
}

TEST_F(NameFieldUnderXvfb, UnderTheGrabAPressOutsideTheFieldConfirmsAndOneInsidePutsTheCaret)
{
    const Window fieldWindow = clickTheControl();
    ASSERT_NE(0u, fieldWindow);
    // The grab reports every press to the field's window, in its coordinates.
    sendButton(fieldWindow, ButtonPress, Button1, 2, 8);
    sendButton(fieldWindow, ButtonRelease, Button1, 2, 8);
    ASSERT_TRUE(pumpUntil([&] { return frame->getTextField() && frame->getTextField()->getSelectionEnd() == 0; }));

    // -15,120 lies outside the window, so the press confirms the edit; nothing was typed, so the
    // text stays "Old" and the log has three lines.
    sendButton(fieldWindow, ButtonPress, Button1, -15, 120);
    ASSERT_TRUE(pumpUntil([&] { return !field->isBeingEdited(); }));
    EXPECT_STREQ("Old", field->getText());
    EXPECT_EQ(3u, log.lines.size());
    EXPECT_FALSE(keyboardIsGrabbed());
    EXPECT_FALSE(pointerIsGrabbed());
}

TEST_F(NameFieldUnderXvfb, ClosingTheEditorWhileTheFieldIsOpenLetsGoOfTheKeyboardAndThePointer)
{
    ASSERT_NE(0u, clickTheControl());
    ASSERT_TRUE(keyboardIsGrabbed());
    // The grabs are checked right after close with no event pumping, so close itself releases
    // them.
    frame->close();
    frame = nullptr;
    EXPECT_FALSE(keyboardIsGrabbed());
    EXPECT_FALSE(pointerIsGrabbed());
}
