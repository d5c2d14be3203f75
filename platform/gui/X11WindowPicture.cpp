/*
 * Keeps a window's last presented image in a server pixmap that is also the window's background.
 * An image of a new size gets a fresh pixmap, filled whole; one of the same size updates the
 * pixmap first, then has the server repaint the window from it.
 */
#include "platform/gui/X11WindowPicture.h"

#include "platform/gui/X11ErrorTrap.h"

namespace VSTGUI {

X11WindowPicture::X11WindowPicture(Display* display, Window window, const XWindowAttributes& attributes)
    : display(display), window(window), depth(attributes.depth), presenter(display, attributes)
{
}

X11WindowPicture::~X11WindowPicture()
{
    if (pixmap != None) {
        X11ErrorTrap trap(display);
        XFreePixmap(display, pixmap);
    }
}

void X11WindowPicture::present(cairo_surface_t* image, const CRect& rect)
{
    // The first present, with width and height still zero, also lands here; rect is then ignored
    // and the whole image shown.
    if (cairo_image_surface_get_width(image) != width || cairo_image_surface_get_height(image) != height) {
        keepWhole(image);
        show(image, CRect(0, 0, width, height));
        return;
    }
    if (pixmap != None)
        presenter.present(pixmap, image, rect);
    show(image, rect);
}

// The old pixmap stays the background until the new one holds the whole
// image; the server keeps a background as long as the window uses it.
void X11WindowPicture::keepWhole(cairo_surface_t* image)
{
    width = cairo_image_surface_get_width(image);
    height = cairo_image_surface_get_height(image);
    Pixmap kept = None;
    {
        X11ErrorTrap trap(display);
        kept = XCreatePixmap(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height),
                             static_cast<unsigned>(depth));
        if (trap.hasFailed())
            kept = None;
    }
    if (kept != None)
        presenter.present(kept, image, CRect(0, 0, width, height));
    // Also set when kept is None, so the window drops the old background and show draws onto the
    // window itself.
    XSetWindowBackgroundPixmap(display, window, kept);
    if (pixmap != None)
        XFreePixmap(display, pixmap);
    pixmap = kept;
}

void X11WindowPicture::show(cairo_surface_t* image, const CRect& rect)
{
    XRectangle pixels{};
    // Clearing with exposures off makes the server copy the area from the background pixmap, which
    // already holds the new pixels.
    if (pixmap == None)
        presenter.present(window, image, rect);
    else if (X11ImagePresenter::touchedPixels(image, rect, pixels))
        XClearArea(display, window, pixels.x, pixels.y, pixels.width, pixels.height, False);
}

} // namespace VSTGUI
