#pragma once

#include <cairo.h>

#include "platform/gui/IPlatformBitmap.h"

namespace VSTGUI {

// A platform bitmap held as a cairo image surface (premultiplied ARGB).
class CairoBitmap : public IPlatformBitmap {
public:
    // Takes over the surface's reference.
    explicit CairoBitmap(cairo_surface_t* surface);
    ~CairoBitmap() override;

    static CairoBitmap* decodePng(const void* data, uint32_t size);

    const CPoint& getSize() const override { return size; }
    cairo_surface_t* getSurface() const { return surface; }

private:
    cairo_surface_t* surface;
    CPoint size;
};

} // namespace VSTGUI
