#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include <memory>

#include "platform/gui/CRect.h"
#include "platform/gui/X11ImagePresenter.h"

namespace VSTGUI {

class FramePopup;

// The window of an open popup, with the keyboard focus and, where the server
// allows, the pointer and the keyboard grabbed, so that a press anywhere on
// the screens and every key reach it. A popup that stays in the frame gets a child of the frame's
// window; one that may leave it a window of the screen's own that no window
// manager moves. Closing it gives the focus back and releases the pointer.
class X11PopupWindow {
public:
    // Null when the window cannot be made.
    static std::unique_ptr<X11PopupWindow> open(Display* display, Window frameWindow,
                                                const std::shared_ptr<FramePopup>& popup);
    ~X11PopupWindow();
    X11PopupWindow(const X11PopupWindow&) = delete;
    X11PopupWindow& operator=(const X11PopupWindow&) = delete;

    Window getWindow() const { return window; }
    // The window's place in frame coordinates.
    const CRect& getArea() const { return area; }
    // While it does, focus moves take no keys from it.
    bool holdsKeyboard() const { return keyboardGrabbed; }
    // Shows the frame's pixels under the popup, then the popup.
    void paint(cairo_surface_t* frameBackBuffer);

private:
    X11PopupWindow(Display* display, Window window, const XWindowAttributes& attributes, const CRect& area,
                   const std::shared_ptr<FramePopup>& popup);
    void takeInput();

    Display* display;
    Window window;
    CRect area;
    std::shared_ptr<FramePopup> popup;
    X11ImagePresenter presenter;
    Window previousFocus = None;
    bool pointerGrabbed = false;
    bool keyboardGrabbed = false;
};

} // namespace VSTGUI
