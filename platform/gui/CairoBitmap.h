#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gui/IPlatformBitmap.h"

namespace VSTGUI {

// A platform bitmap held as a cairo image surface (premultiplied ARGB).
class CairoBitmap : public IPlatformBitmap {
public:
    // Takes over the surface's reference.
    explicit CairoBitmap(cairo_surface_t* surface);
    // Draws the pixels of an image surface (not null) that other bitmaps, on
    // any thread, draw as well and that nobody draws into. They are read through a
    // surface of this bitmap's own, since cairo keeps unguarded state on a
    // surface it draws from; they stay as long as the bitmap does.
    explicit CairoBitmap(std::shared_ptr<cairo_surface_t> sharedPixels);
    ~CairoBitmap() override;

    static CairoBitmap* decodePng(const void* data, uint32_t size);
    // The image surface of PNG data, with its own reference; null when the
    // data are not a PNG image.
    static cairo_surface_t* decodePngSurface(const void* data, uint32_t size);

    const CPoint& getSize() const override { return size; }
    cairo_surface_t* getSurface() const { return surface; }

private:
    std::shared_ptr<cairo_surface_t> sharedPixels;
    cairo_surface_t* surface;
    CPoint size;
};

} // namespace VSTGUI
