#pragma once

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "XvfbServer.h"
#include "platform/gui/RunLoop.h"

// A fixture with an X server of its own and a 300 x 200 host window on it,
// the window a plug-in host hands to the editor.
class XvfbHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.isRunning()) << "Xvfb could not be started; scripts/setup.sh installs it";
        setenv("DISPLAY", server.getDisplay().c_str(), 1);
        display = XOpenDisplay(nullptr);
        ASSERT_NE(nullptr, display);
        host = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 300, 200, 0, 0, 0);
        XMapWindow(display, host);
        XSync(display, False);
    }
    void TearDown() override
    {
        if (display) {
            XDestroyWindow(display, host);
            XCloseDisplay(display);
        }
    }

    // The window's one child, or 0.
    Window onlyChild(Window window)
    {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, window, &root, &parent, &children, &count);
        const Window child = count == 1 ? children[0] : 0;
        XFree(children);
        return child;
    }

    // The window's pixels as 0xRRGGBB.
    std::vector<uint32_t> screenshot(Window window, int width, int height)
    {
        std::vector<uint32_t> pixels;
        XImage* image = XGetImage(display, window, 0, 0, width, height, AllPlanes, ZPixmap);
        if (!image)
            return pixels;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
        XDestroyImage(image);
        return pixels;
    }

    // Pumps the run loop until done() holds, for ten seconds at most; answers
    // whether it did, and notes how long its longest pump took. done is asked
    // once after each pump.
    template <class Condition>
    bool pumpUntil(Condition done)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        slowestPump = std::chrono::steady_clock::duration::zero();
        bool finished = done();
        while (!finished && std::chrono::steady_clock::now() < end) {
            const auto start = std::chrono::steady_clock::now();
            VSTGUI::RunLoop::instance().pump();
            slowestPump = std::max(slowestPump, std::chrono::steady_clock::now() - start);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            finished = done();
        }
        return finished;
    }

    // Whether a client of the server holds the pointer.
    bool pointerIsGrabbed()
    {
        const int result = XGrabPointer(display, host, False, ButtonPressMask, GrabModeAsync, GrabModeAsync, None,
                                        None, CurrentTime);
        if (result == GrabSuccess)
            XUngrabPointer(display, CurrentTime);
        XSync(display, False);
        return result == AlreadyGrabbed;
    }

    // Whether a client of the server holds the keyboard.
    bool keyboardIsGrabbed()
    {
        const int result = XGrabKeyboard(display, host, False, GrabModeAsync, GrabModeAsync, CurrentTime);
        if (result == GrabSuccess)
            XUngrabKeyboard(display, CurrentTime);
        XSync(display, False);
        return result == AlreadyGrabbed;
    }

    Window focusedWindow()
    {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus;
    }

    // A button event as the server would send it to window.
    void sendButton(Window window, int type, unsigned button, int x, int y, Time time = CurrentTime)
    {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.button = button;
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.time = time;
        event.xbutton.same_screen = True;
        XSendEvent(display, window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
        XFlush(display);
    }

    // A key press as the server would send it to window.
    void sendKey(Window window, KeySym keysym, unsigned int state = 0)
    {
        XEvent event{};
        event.xkey.type = KeyPress;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.keycode = XKeysymToKeycode(display, keysym);
        event.xkey.state = state;
        event.xkey.same_screen = True;
        XSendEvent(display, window, False, KeyPressMask, &event);
        XFlush(display);
    }

    XvfbServer server;
    Display* display = nullptr;
    std::chrono::steady_clock::duration slowestPump{};
    Window host = 0;
};
