#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include "platform/gui/CRect.h"

namespace VSTGUI {

// Puts the pixels of a cairo image surface on a window, or on a pixmap of the
// window's depth, each at its own place.
// Where the window's pixels are cairo's own 32-bit words (TrueColor, 8 bits a
// colour), Xlib sends them as they are. cairo's own X11 surfaces, used for any
// other window, upload through shared memory and, in cairo 1.16, lose a
// little of its bookkeeping with each display closed after a partial upload.
class X11ImagePresenter {
public:
    // attributes: the window's, whose visual and depth the targets share.
    X11ImagePresenter(Display* display, const XWindowAttributes& attributes);

    // Puts the whole pixels of image that rect touches on target; X errors
    // are the caller's to trap.
    void present(Drawable target, cairo_surface_t* image, const CRect& rect) const;
    // The whole pixels of image that rect touches; false for none.
    static bool touchedPixels(cairo_surface_t* image, const CRect& rect, XRectangle& pixels);

private:
    static bool takesCairoWords(Display* display, const XWindowAttributes& attributes);
    void putImage(Drawable target, cairo_surface_t* image, int x, int y, int width, int height) const;
    void fillThroughCairo(Drawable target, cairo_surface_t* image, int x, int y, int width, int height) const;

    Display* display;
    Visual* visual;
    int depth;
    bool sendsCairoWords;
};

} // namespace VSTGUI
