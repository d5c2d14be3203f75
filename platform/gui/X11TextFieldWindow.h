#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include <memory>

#include "platform/gui/CRect.h"

namespace VSTGUI {

class TextField;

// The window of an open text field: a child of the frame's window over the
// field's rectangle, with the keyboard focus and, where the server allows,
// the pointer grabbed, so that a press anywhere on the screens reaches it.
// Closing it gives the focus back and releases the pointer.
class X11TextFieldWindow {
public:
    // Null when the window cannot be made.
    static std::unique_ptr<X11TextFieldWindow> open(Display* display, Window parent,
                                                    const std::shared_ptr<TextField>& field);
    ~X11TextFieldWindow();
    X11TextFieldWindow(const X11TextFieldWindow&) = delete;
    X11TextFieldWindow& operator=(const X11TextFieldWindow&) = delete;

    Window getWindow() const { return window; }
    // The window's place in frame coordinates.
    const CRect& getArea() const { return area; }
    // Shows the frame's pixels under the field, then the field.
    void paint(cairo_surface_t* frameBackBuffer);

private:
    X11TextFieldWindow(Display* display, Window window, const CRect& area, const std::shared_ptr<TextField>& field);
    void takeInput();

    Display* display;
    Window window;
    CRect area;
    std::shared_ptr<TextField> field;
    cairo_surface_t* surface = nullptr;
    Window previousFocus = None;
    bool pointerGrabbed = false;
};

} // namespace VSTGUI
