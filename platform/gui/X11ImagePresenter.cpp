/*
 * Copies a region of a cairo image surface onto an X drawable. When the window's TrueColor visual
 * uses cairo's red, green and blue masks and stores pixels as 32-bit words, present sends cairo's
 * pixel buffer directly with XPutImage. Otherwise it paints through a temporary cairo Xlib
 * surface. The visual is checked once at construction, and the image's format is checked on every
 * call. touchedPixels first widens the region to whole pixels and clips it to the image.
 */
#include "platform/gui/X11ImagePresenter.h"

#include <X11/Xutil.h>
#include <cairo-xlib.h>

#include <algorithm>
#include <cmath>

namespace VSTGUI {

namespace {

constexpr unsigned long kRedMask = 0xFF0000, kGreenMask = 0x00FF00, kBlueMask = 0x0000FF;
// cairo's ARGB32 and RGB24 pixels are words in the machine's byte order.
constexpr int kMachineByteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? LSBFirst : MSBFirst;

// Formats such as A8 or RGB16_565 use another pixel size and take the cairo path.
bool holdsWords(cairo_surface_t* image)
{
    const cairo_format_t format = cairo_image_surface_get_format(image);
    return format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24;
}

} // namespace

X11ImagePresenter::X11ImagePresenter(Display* display, const XWindowAttributes& attributes)
    : display(display),
      visual(attributes.visual),
      depth(attributes.depth),
      sendsCairoWords(takesCairoWords(display, attributes))
{
}

bool X11ImagePresenter::takesCairoWords(Display* display, const XWindowAttributes& attributes)
{
    const Visual* visual = attributes.visual;
    // A 24- or 32-bit TrueColor visual with masks 0xFF0000, 0x00FF00 and 0x0000FF matches cairo's
    // words; anything else is refused before asking for pixmap formats.
    if (visual->c_class != TrueColor || (attributes.depth != 24 && attributes.depth != 32)
        || visual->red_mask != kRedMask || visual->green_mask != kGreenMask || visual->blue_mask != kBlueMask)
        return false;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    bool wordPerPixel = false;
    // The last format listed with the window's depth decides the result; if none matches, the
    // answer is false.
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == attributes.depth)
            wordPerPixel = formats[i].bits_per_pixel == 32;
    XFree(formats);
    return wordPerPixel;
}

void X11ImagePresenter::present(Drawable target, cairo_surface_t* image, const CRect& rect) const
{
    // Flushed so that pending cairo drawing is in the pixel data before it is read.
    cairo_surface_flush(image);
    XRectangle pixels{};
    if (!touchedPixels(image, rect, pixels))
        return;
    if (sendsCairoWords && holdsWords(image))
        putImage(target, image, pixels.x, pixels.y, pixels.width, pixels.height);
    else
        fillThroughCairo(target, image, pixels.x, pixels.y, pixels.width, pixels.height);
}

// A part of a pixel would blend the new pixel with the old one.
bool X11ImagePresenter::touchedPixels(cairo_surface_t* image, const CRect& rect, XRectangle& pixels)
{
    // For example, rect (2.5, 3.2, 10.1, 8) gives left 2, top 3, right 11 and bottom 8, so width 9
    // and height 5, clipped to the image's size.
    const int left = std::max(0, static_cast<int>(std::floor(rect.left)));
    const int top = std::max(0, static_cast<int>(std::floor(rect.top)));
    const int right = std::min(cairo_image_surface_get_width(image), static_cast<int>(std::ceil(rect.right)));
    const int bottom = std::min(cairo_image_surface_get_height(image), static_cast<int>(std::ceil(rect.bottom)));
    if (right <= left || bottom <= top)
        return false;
    pixels = {static_cast<short>(left), static_cast<short>(top), static_cast<unsigned short>(right - left),
              static_cast<unsigned short>(bottom - top)};
    return true;
}

void X11ImagePresenter::putImage(Drawable target, cairo_surface_t* image, int x, int y, int width, int height) const
{
    // An image over cairo's own pixels, not copied; Xlib swaps the bytes
    // where the server wants another order. Nothing of it is Xlib's to free.
    XImage pixels{};
    // The image describes the whole surface; the region is picked by the offsets passed to
    // XPutImage.
    pixels.width = cairo_image_surface_get_width(image);
    pixels.height = cairo_image_surface_get_height(image);
    pixels.format = ZPixmap;
    pixels.data = reinterpret_cast<char*>(cairo_image_surface_get_data(image));
    pixels.byte_order = kMachineByteOrder;
    pixels.bitmap_unit = 32;
    pixels.bitmap_bit_order = kMachineByteOrder;
    pixels.bitmap_pad = 32;
    pixels.depth = depth;
    pixels.bytes_per_line = cairo_image_surface_get_stride(image);
    pixels.bits_per_pixel = 32;
    pixels.red_mask = kRedMask;
    pixels.green_mask = kGreenMask;
    pixels.blue_mask = kBlueMask;
    // XInitImage fills in the image's functions and fails on fields it cannot handle, in which
    // case nothing is drawn.
    if (!XInitImage(&pixels))
        return;
    GC gc = XCreateGC(display, target, 0, nullptr);
    // The same x and y are used for source and target, because the image lines up with the
    // drawable's origin.
    XPutImage(display, target, gc, &pixels, x, y, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFreeGC(display, gc);
}

void X11ImagePresenter::fillThroughCairo(Drawable target, cairo_surface_t* image, int x, int y, int width,
                                         int height) const
{
    // The Xlib surface spans the image's size over the target, so image coordinates equal target
    // coordinates.
    cairo_surface_t* surface = cairo_xlib_surface_create(display, target, visual, cairo_image_surface_get_width(image),
                                                         cairo_image_surface_get_height(image));
    cairo_t* cr = cairo_create(surface);
    // SOURCE replaces the target's pixels instead of blending the image over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_rectangle(cr, x, y, width, height);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Flushed so that the drawing is sent before the surface is destroyed.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
}

} // namespace VSTGUI
