/*
 * Opens a real frame on the test's X server with one option menu of six entries, set to entry 1,
 * and checks the popup that a server-delivered click opens. SetUp builds the frame and menu before
 * each test. clickTheControl sends a press and a release to the frame window, then pumps events
 * until menuOnTheScreen finds a viewable override-redirect child of the root. The tests then read
 * that window's geometry, the grab, the focus and its pixels. The EditLog, passed to the menu as
 * its listener, gathers the begin, change and end lines that the tests compare.
 */
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlRecorders.h"
#include "XvfbFrameHost.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/OptionMenuPopup.h"

using namespace VSTGUI;

namespace {

// The test expects the menu window at x 20 and y 32, this rect's left and bottom, so the popup
// opens just under the control. The click at 25,25 lands inside the rect.
const CRect kControlRect(20, 20, 32, 32);

// A frame that holds one option menu, open in a host window.
class OptionMenuUnderXvfb : public XvfbFrameHost {
protected:
    void SetUp() override
    {
        XvfbHost::SetUp();
        // Nothing is built when the server could not be set up, since every later step talks to
        // it.
        if (HasFatalFailure())
            return;
        frame = new CFrame(CRect(0, 0, 300, 200), nullptr);
        // The tag 1012 is what the log lines carry, as in "begin 1012".
        menu = new COptionMenu(kControlRect, &log, 1012, nullptr, nullptr, kPopupStyle | kCheckStyle);
        menu->setNbItemsPerColumn(3);
        for (const char* title : {"One", "Two", "Three", "Four", "Five", "Six"})
            menu->addEntry(title);
        // Starting on entry 1 makes a later choice of entry 4 a visible change.
        menu->setCurrent(1);
        frame->addView(menu);
        openFrame();
    }

    // Opens the menu with a click on the control, as the server sends it,
    // and finds its window among the screen's own.
    Window clickTheControl()
    {
        sendButton(frameWindow, ButtonPress, Button1, 25, 25);
        sendButton(frameWindow, ButtonRelease, Button1, 25, 25);
        Window menuWindow = 0;
        // The result of pumpUntil is not checked here. If no menu shows, menuWindow stays 0, and
        // the callers assert against that.
        pumpUntil([&] { return (menuWindow = menuOnTheScreen()) != 0; });
        return menuWindow;
    }
    Window menuOnTheScreen()
    {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        // Only direct children of the root are searched. The last one that is both
        // override-redirect and viewable is returned, and 0 means none was found.
        XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.override_redirect
                && attributes.map_state == IsViewable)
                found = children[i];
        }
        // The child list that XQueryTree allocates is released here, found or not.
        XFree(children);
        return found;
    }

    COptionMenu* menu = nullptr;
    EditLog log;
};

} // namespace

TEST_F(OptionMenuUnderXvfb, TheMenuOpensInAWindowOfItsOwnBelowTheControlAndAPressChoosesAnEntry)
{
    const Window menuWindow = clickTheControl();
    ASSERT_NE(0u, menuWindow) << "the menu is an override-redirect window of the screen";
    auto* popup = dynamic_cast<OptionMenuPopup*>(frame->getPopup());
    ASSERT_NE(nullptr, popup);
    Window root;
    int x, y;
    unsigned int width, height, border, depth;
    XGetGeometry(display, menuWindow, &root, &x, &y, &width, &height, &border, &depth);
    EXPECT_EQ(20, x);
    EXPECT_EQ(32, y);
    // The server window must be exactly as large as the rect the popup reports for itself.
    EXPECT_EQ(static_cast<unsigned>(popup->getRect().getWidth()), width);
    EXPECT_EQ(static_cast<unsigned>(popup->getRect().getHeight()), height);
    EXPECT_TRUE(pointerIsGrabbed()) << "a press anywhere reaches the menu";
    EXPECT_EQ(menuWindow, focusedWindow());

    // Painting comes after mapping, so events are pumped until more than 100 pixels of the window
    // show that colour.
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<uint32_t> shown = screenshot(menuWindow, static_cast<int>(width), static_cast<int>(height));
        return std::count(shown.begin(), shown.end(), 0xF0F0F0u) > 100;
    })) << "the menu's own colour";

    // Under the grab the press comes to the menu's window, in its coordinates.
    const CPoint entry = popup->getEntryRect(4).getCenter();
    // getEntryRect gives frame coordinates. Subtracting the popup rect's left and top turns the
    // centre of entry 4 into coordinates within the menu window.
    sendButton(menuWindow, ButtonPress, Button1, static_cast<int>(entry.x - popup->getRect().left),
               static_cast<int>(entry.y - popup->getRect().top));
    // Three lines are expected, so events are pumped until all of them have arrived.
    ASSERT_TRUE(pumpUntil([&] { return log.lines.size() == 3; }));
    EXPECT_EQ((std::vector<std::string>{"begin 1012", "changed 1012 4", "end 1012"}), log.lines);
    EXPECT_EQ(4, menu->getCurrentIndex());
    // Choosing an entry must also unmap the window and release the grab.
    EXPECT_EQ(0u, menuOnTheScreen()) << "the menu's window is gone";
    EXPECT_FALSE(pointerIsGrabbed());
}

TEST_F(OptionMenuUnderXvfb, ClosingTheFrameWhileTheMenuIsOpenTakesItsWindowAway)
{
    ASSERT_NE(0u, clickTheControl());
    // The pointer is cleared right after close so that no later step reaches the closed frame.
    frame->close();
    frame = nullptr;
    // XSync makes the server handle the window's destruction before the tree is queried.
    XSync(display, False);
    EXPECT_EQ(0u, menuOnTheScreen());
    EXPECT_FALSE(pointerIsGrabbed());
    // Closing without a choice reports nothing, not even a begin.
    EXPECT_TRUE(log.lines.empty());
}
