#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include "platform/gui/CRect.h"
#include "platform/gui/X11ImagePresenter.h"

namespace VSTGUI {

// A window's pixels as last presented, kept on the X server in a pixmap that
// is also the window's background: whatever part of the window comes into
// view, as when the host's window grows after the frame's has, the server
// paints at once with the current picture, before the frame hears of it.
// Where the server has no room for the pixmap, the pixels go to the window
// alone, and such a part waits for the frame to redraw it.
class X11WindowPicture {
public:
    X11WindowPicture(Display* display, Window window, const XWindowAttributes& attributes);
    ~X11WindowPicture();
    X11WindowPicture(const X11WindowPicture&) = delete;
    X11WindowPicture& operator=(const X11WindowPicture&) = delete;

    // Shows the whole pixels of image that rect touches; an image of a new
    // size is kept and shown whole. X errors are the caller's to trap.
    void present(cairo_surface_t* image, const CRect& rect);
    // Whether the server paints what comes into view with the picture, so
    // that an exposure needs no redraw.
    bool paintsExposures() const { return pixmap != None; }

private:
    void keepWhole(cairo_surface_t* image);
    void show(cairo_surface_t* image, const CRect& rect);

    Display* display;
    Window window;
    int depth;
    X11ImagePresenter presenter;
    Pixmap pixmap = None;
    int width = 0;
    int height = 0;
};

} // namespace VSTGUI
