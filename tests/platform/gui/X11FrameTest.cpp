/*
 * Opens CFrames under an Xvfb server that the XvfbHost fixture provides, either offscreen or as a
 * child of the host's window. Tests compare screenshots of the server against what the frame drew
 * into its back buffer. Every frame comes from buildFrame, so an offscreen frame's rendering can
 * stand as the expected picture of an embedded one. Input tests put synthetic button, motion and
 * crossing events on the frame's window with XSendEvent and pump the run loop until the views'
 * logs fill. Tests also cover a window that does not exist and finding the host's top-level window
 * through nested embedding.
 */
#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <string>
#include <vector>

#include "Pixels.h"
#include "XvfbHost.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/IPlatformBitmap.h"

using namespace VSTGUI;

namespace {

// Every pixel vector below is row-major at this size, so pixel (x, y) sits at index y * kWidth +
// x.
constexpr int kWidth = 200, kHeight = 100;

// Text over the background, to compare more than flat colour.
class Caption : public CView {
public:
    using CView::CView;
    void draw(CDrawContext* context) override
    {
        context->setFont(kNormalFont);
        context->setFontColor(kWhiteCColor);
        context->drawString("VEK K84", size);
        setDirty(false);
    }
};

class Clicks : public CView {
public:
    using CView::CView;
    // Keeps each press's point and full button state, so a test can check both the position and
    // the double-click flag.
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& state) override
    {
        points.push_back(where);
        buttons.push_back(state);
        return kMouseEventHandled;
    }
    std::vector<CPoint> points;
    std::vector<CButtonState> buttons;
};

// A frame with a background image, red over blue, and a caption.
CFrame* buildFrame(Clicks** clicks = nullptr)
{
    auto* frame = new CFrame(CRect(0, 0, kWidth, kHeight), nullptr);
    // Pixels::film is given 200 by 50 and the two colours; the tests find the first at (10, 10)
    // and the second at (10, 90).
    const auto png = Pixels::film(kWidth, kHeight / 2, {0xC02020, 0x2040C0});
    IPlatformBitmap* pixels = IPlatformBitmap::createFromMemory(png.data(), static_cast<uint32_t>(png.size()));
    auto* background = new CBitmap(pixels);
    // This function keeps no reference of its own to the platform bitmap or the CBitmap once each
    // has been handed on.
    pixels->forget();
    frame->setBackground(background);
    background->forget();
    frame->addView(new Caption(CRect(0, 30, kWidth, 70)));
    // Clicks covers the top-left 40 by 20 pixels, clear of the caption's band from y 30 to 70.
    auto* view = new Clicks(CRect(0, 0, 40, 20));
    frame->addView(view);
    if (clicks)
        *clicks = view;
    return frame;
}

class X11FrameUnderXvfb : public XvfbHost {
protected:
    // The frame's window is taken to be the host window's only child.
    Window frameWindow() { return onlyChild(host); }

    // Only the low 24 bits of each back-buffer pixel are kept, so alpha never enters a comparison.
    static std::vector<uint32_t> rendering(cairo_surface_t* surface)
    {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(Pixels::at(surface, x, y) & 0xFFFFFF);
        return pixels;
    }
};

} // namespace

TEST_F(X11FrameUnderXvfb, AChildFrameShowsWhatTheOffscreenFrameDraws)
{
    CFrame* offscreen = buildFrame();
    ASSERT_TRUE(offscreen->open(nullptr, PlatformType::kOffscreen));
    // One idle makes the offscreen frame draw its back buffer in full before that buffer is read
    // as the expected picture.
    offscreen->idle();
    const std::vector<uint32_t> expected = rendering(offscreen->getBackBuffer());
    offscreen->close();

    CFrame* frame = buildFrame();
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host), PlatformType::kX11EmbedWindowID));
    const Window window = frameWindow();
    ASSERT_NE(0u, window) << "the frame is a child of the host's window";
    // The server shows the picture asynchronously, so the test pumps until a screenshot matches.
    // If it never does, the checks below report the details.
    pumpUntil([&] { return screenshot(window, kWidth, kHeight) == expected; });

    const std::vector<uint32_t> shown = screenshot(window, kWidth, kHeight);
    ASSERT_EQ(expected.size(), shown.size());
    EXPECT_EQ(0xC02020u, shown[10 * kWidth + 10]) << "the background image's top half";
    EXPECT_EQ(0x2040C0u, shown[90 * kWidth + 10]) << "the background image's bottom half";
    int differing = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != expected[i];
    EXPECT_EQ(0, differing);
    frame->close();
}

namespace {

// A flat colour that the test changes.
class Patch : public CView {
public:
    using CView::CView;
    void draw(CDrawContext* context) override
    {
        context->setFillColor(colour);
        context->drawRect(size, kDrawFilled);
        setDirty(false);
    }
    CColor colour = kBlackCColor;
};

} // namespace

// The redraw of a view at half pixels, as the preset name's, shows the whole
// pixels it touches as the back buffer holds them, not blended with what the
// window showed before, and leaves the window's other pixels alone.
TEST_F(X11FrameUnderXvfb, ARedrawShowsTheBackBuffersWholePixelsItTouchesAndNoOthers)
{
    CFrame* frame = buildFrame();
    // Edges at y 20.5 and 35.5 cut rows 20 and 35 in half, so the patch's border rows are only
    // partly covered.
    auto* patch = new Patch(CRect(60, 20.5, 140, 35.5));
    frame->addView(patch);
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
    const Window window = frameWindow();
    // The bottom colour at (10, 90) is required as well, so the match only counts once the picture
    // is actually drawn.
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<uint32_t> shown = screenshot(window, kWidth, kHeight);
        return shown[90 * kWidth + 10] == 0x2040C0u && shown == rendering(frame->getBackBuffer());
    }));

    // Another client's mark, away from the patch.
    constexpr uint32_t kMark = 0x00FF00;
    // Draws kMark over the window's top-left 10 by 10 pixels with a GC of its own, as another
    // client would, and syncs so the mark is on screen before the redraw.
    GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, kMark);
    XFillRectangle(display, window, gc, 0, 0, 10, 10);
    XFreeGC(display, gc);
    XSync(display, False);

    patch->colour = kWhiteCColor;
    patch->invalid();
    // (100, 28) lies inside the patch, so white there means the redraw has reached the screen.
    ASSERT_TRUE(pumpUntil([&] { return screenshot(window, kWidth, kHeight)[28 * kWidth + 100] == 0xFFFFFFu; }));
    const std::vector<uint32_t> shown = screenshot(window, kWidth, kHeight);
    const std::vector<uint32_t> drawn = rendering(frame->getBackBuffer());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const bool marked = x < 10 && y < 10;
            // Every pixel must match the back buffer except the marked square, which the patch's
            // redraw must leave as it was.
            differing += shown[y * kWidth + x] != (marked ? kMark : drawn[y * kWidth + x]);
        }
    EXPECT_EQ(0, differing);
    // At x = 100, row 20 is half covered and row 21 fully covered, so they differ. That shows the
    // comparison above included a partly covered pixel.
    EXPECT_NE(drawn[20 * kWidth + 100], drawn[21 * kWidth + 100]) << "the patch's top row is half covered";
    frame->close();
}

// What another window uncovers, the server paints with the frame's picture
// at once: the host need not idle the editor to show it again.
TEST_F(X11FrameUnderXvfb, WhatAnotherWindowUncoversShowsThePictureBeforeAnyIdle)
{
    CFrame* frame = buildFrame();
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
    const Window window = frameWindow();
    ASSERT_TRUE(pumpUntil([&] {
        const std::vector<uint32_t> shown = screenshot(window, kWidth, kHeight);
        return shown[90 * kWidth + 10] == 0x2040C0u && shown == rendering(frame->getBackBuffer());
    }));

    // A sibling of the frame's window, 100 by 60 at (50, 20), covers the frame's middle; pixel
    // (100, 50) lies under it.
    const Window cover = XCreateSimpleWindow(display, host, 50, 20, 100, 60, 0, 0, 0xFFFF00);
    XMapWindow(display, cover);
    XSync(display, False);
    // The host's window holds what is on the screen; the frame's, only what
    // no other window covers.
    ASSERT_EQ(0xFFFF00u, screenshot(host, kWidth, kHeight)[50 * kWidth + 100]) << "covered";
    XDestroyWindow(display, cover);
    XSync(display, False);

    // No pump or idle runs between destroying the cover and this screenshot, so the uncovered
    // pixels can only have come from the server.
    const std::vector<uint32_t> shown = screenshot(host, kWidth, kHeight);
    const std::vector<uint32_t> drawn = rendering(frame->getBackBuffer());
    int differing = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != drawn[i];
    EXPECT_EQ(0, differing);
    frame->close();
}

TEST_F(X11FrameUnderXvfb, ButtonPressesReachTheViewsAndTwoQuickOnesMakeADoubleClick)
{
    Clicks* clicks = nullptr;
    CFrame* frame = buildFrame(&clicks);
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
    const Window window = frameWindow();
    // The two presses are 200 ms apart in server time and one pixel apart in place, which should
    // make the second a double click. Only presses reach the log, so two entries are expected.
    sendButton(window, ButtonPress, Button1, 12, 7, 1000);
    sendButton(window, ButtonRelease, Button1, 12, 7, 1050);
    sendButton(window, ButtonPress, Button1, 13, 7, 1200);
    sendButton(window, ButtonRelease, Button1, 13, 7, 1250);
    pumpUntil([&] { return clicks->points.size() >= 2; });

    ASSERT_EQ(2u, clicks->points.size());
    EXPECT_EQ(CPoint(12, 7), clicks->points[0]);
    // The call operator reads the whole button state, modifiers and flags included.
    EXPECT_EQ(kLButton, clicks->buttons[0]());
    EXPECT_EQ(kLButton | kDoubleClick, clicks->buttons[1]());
    frame->close();
}

namespace {

// Logs the kit's mouse calls with their points and whether the left button
// was held, as lines such as "down 12,7 L"; presses at x < 100 land on A,
// the others on B.
class Gestures : public CView {
public:
    Gestures(const CRect& size, std::vector<std::string>& log, const char* name)
        : CView(size), log(log), name(name)
    {
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override
    {
        return record("down", where, buttons);
    }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override
    {
        return record("move", where, buttons);
    }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override
    {
        return record("up", where, buttons);
    }
    // A cancel has no point, so it logs the view's name and "cancel" alone.
    CMouseEventResult onMouseCancel() override
    {
        log.push_back(name + " cancel");
        return kMouseEventHandled;
    }

private:
    // Each line is the view's name, the event and the point truncated to whole pixels, plus " L"
    // when the left button is flagged.
    CMouseEventResult record(const char* event, const CPoint& where, const CButtonState& buttons)
    {
        log.push_back(name + " " + event + " " + std::to_string(static_cast<int>(where.x)) + ","
                      + std::to_string(static_cast<int>(where.y)) + (buttons.isLeftButton() ? " L" : ""));
        return kMouseEventHandled;
    }

    std::vector<std::string>& log;
    std::string name;
};

// One synthetic event for the table below; mode matters only to Enter and Leave events.
struct XInput {
    int type;
    int x, y;
    unsigned int state;
    int mode;
};

} // namespace

// The events a window manager's click grab and the server send around
// presses, in the order they come; only a press a view handled makes the
// moves that follow carry a held button.
TEST_F(X11FrameUnderXvfb, CrossingsAreNoDragsAndEveryPressEndsTheOneBefore)
{
    using Log = std::vector<std::string>;
    // Button1Mask in a state means the left button was down when the event happened.
    const int held = Button1Mask;
    // In the expectations, an Enter in normal mode logs a move without L, a Leave logs nothing,
    // and grab-mode crossings log nothing. A second press cancels the first view's gesture before
    // the new view gets its down.
    const struct {
        const char* what;
        std::vector<XInput> events;
        Log expected;
    } cases[] = {
        {"a click wrapped in the grab's crossings with the button held",
         {{LeaveNotify, 30, 10, held, NotifyGrab},
          {EnterNotify, 30, 10, held, NotifyUngrab},
          {ButtonPress, 30, 10, 0, 0},
          {ButtonRelease, 30, 10, held, 0}},
         {"A down 30,10 L", "A up 30,10 L"}},
        {"the grab's crossings with no button, as at the release",
         {{LeaveNotify, 30, 10, 0, NotifyGrab}, {EnterNotify, 30, 10, 0, NotifyUngrab}},
         {}},
        {"the pointer coming in with the button held: a hover",
         {{EnterNotify, 30, 10, held, NotifyNormal}, {MotionNotify, 31, 10, held, 0}},
         {"A move 30,10", "A move 31,10"}},
        {"a drag that leaves the window, comes back and is released outside",
         {{ButtonPress, 30, 10, 0, 0},
          {MotionNotify, 30, 5, held, 0},
          {LeaveNotify, 30, -1, held, NotifyNormal},
          {EnterNotify, 30, 0, held, NotifyNormal},
          {MotionNotify, 30, -40, held, 0},
          {ButtonRelease, -20, -40, held, 0}},
         {"A down 30,10 L", "A move 30,5 L", "A move 30,0", "A move 30,-40 L", "A up -20,-40 L"}},
        {"a second press before any release",
         {{ButtonPress, 30, 10, 0, 0},
          {ButtonPress, 150, 10, held, 0},
          {MotionNotify, 150, 5, held, 0},
          {ButtonRelease, 150, 5, held, 0}},
         {"A down 30,10 L", "A cancel", "B down 150,10 L", "B move 150,5 L", "B up 150,5 L"}},
    };
    Log log;
    // One frame with A on the left half and B on the right half stays open through every case.
    auto* frame = new CFrame(CRect(0, 0, kWidth, kHeight), nullptr);
    frame->addView(new Gestures(CRect(0, 0, 100, kHeight), log, "A"));
    frame->addView(new Gestures(CRect(100, 0, kWidth, kHeight), log, "B"));
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
    const Window window = frameWindow();
    Time time = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        for (const XInput& input : c.events) {
            // Zero-initialised, so the fields a type leaves unset are zero.
            XEvent event{};
            event.type = input.type;
            event.xany.window = window;
            long mask = 0;
            if (input.type == EnterNotify || input.type == LeaveNotify) {
                XCrossingEvent& e = event.xcrossing;
                e.x = input.x;
                e.y = input.y;
                e.state = input.state;
                e.mode = input.mode;
                e.time = time;
                mask = input.type == EnterNotify ? EnterWindowMask : LeaveWindowMask;
            } else if (input.type == MotionNotify) {
                event.xmotion.x = input.x;
                event.xmotion.y = input.y;
                event.xmotion.state = input.state;
                event.xmotion.time = time;
                mask = PointerMotionMask;
            } else {
                XButtonEvent& e = event.xbutton;
                e.button = Button1;
                e.x = input.x;
                e.y = input.y;
                e.state = input.state;
                e.same_screen = True;
                e.time = time;
                // XSendEvent with propagate False goes only to clients that selected one of the
                // mask's events on the window, so each type is sent with the mask its event
                // belongs to.
                mask = input.type == ButtonPress ? ButtonPressMask : ButtonReleaseMask;
            }
            // Far apart, so that no two presses make a double click.
            time += 1000;
            XSendEvent(display, window, False, mask, &event);
        }
        XSync(display, False);
        pumpUntil([&] { return log.size() >= c.expected.size(); });
        // One more pump after the log reaches the expected length catches extra lines. For the
        // case that expects none, it is the only pump that can show a stray line.
        VSTGUI::RunLoop::instance().pump();
        EXPECT_EQ(c.expected, log);
    }
    frame->close();
}

TEST_F(X11FrameUnderXvfb, OpeningOnAWindowThatDoesNotExistFails)
{
    CFrame* frame = buildFrame();
    // No window exists with this id, so open fails, the frame stays closed, and the test drops it
    // with forget.
    EXPECT_FALSE(frame->open(reinterpret_cast<void*>(static_cast<uintptr_t>(0x7FFFFFF))));
    EXPECT_FALSE(frame->isOpen());
    frame->forget();
}

// Another program's dialog is kept above the host's own top-level window: the
// one a window manager marked as its client (here by hand, with the window
// manager's frame above it), else the one just below the root. The editor
// may sit deep inside it, as hosts embed it in widgets of their own.
TEST_F(X11FrameUnderXvfb, TheTopLevelWindowIsTheHostsOwnWhereverTheEditorSits)
{
    const Window root = DefaultRootWindow(display);
    // Three nested windows: managerFrame under the root, client inside it and widget inside
    // client. The frame opens on widget.
    const Window managerFrame = XCreateSimpleWindow(display, root, 0, 0, 400, 300, 0, 0, 0);
    const Window client = XCreateSimpleWindow(display, managerFrame, 0, 20, 400, 280, 0, 0, 0);
    const Window widget = XCreateSimpleWindow(display, client, 10, 10, 300, 200, 0, 0, 0);
    for (Window window : {managerFrame, client, widget})
        XMapWindow(display, window);
    XSync(display, False);
    // The unmanaged case runs first, since WM_STATE stays on client once it is set.
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "with a window manager" : "without one");
        if (managed) {
            // WM_STATE is two 32-bit items, here state 1 and no icon window, which marks client as
            // a window manager's client.
            const long normalState[] = {1, None};
            const Atom state = XInternAtom(display, "WM_STATE", False);
            XChangeProperty(display, client, state, state, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(normalState), 2);
            XSync(display, False);
        }
        CFrame* frame = buildFrame();
        ASSERT_TRUE(frame->open(reinterpret_cast<void*>(widget), PlatformType::kX11EmbedWindowID));
        // Without WM_STATE the top level is the root's child, managerFrame; with it, the marked
        // client.
        EXPECT_EQ(frame->getTopLevelWindow(), managed ? client : managerFrame);
        frame->close();
    }
    // Destroying managerFrame also destroys client and widget, which are its descendants.
    XDestroyWindow(display, managerFrame);
}
