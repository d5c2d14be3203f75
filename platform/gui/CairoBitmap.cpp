/*
 * Wraps cairo image surfaces as platform bitmaps. PNG bytes in memory are decoded through a stream
 * reader over the buffer, and each CairoBitmap destroys its one surface reference with it. A
 * bitmap built from shared pixels gets a new surface over their data and keeps the shared pointer,
 * so that data outlives the bitmap.
 */
#include "platform/gui/CairoBitmap.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

namespace {

struct PngReader {
    const unsigned char* data;
    uint32_t size;
    uint32_t position;
};

cairo_status_t readPngBytes(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<PngReader*>(closure);
    // Compares length with the bytes left rather than adding to position; a request past the end
    // fails the whole decode.
    if (length > reader->size - reader->position)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->position, length);
    reader->position += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* surfaceOver(cairo_surface_t* pixels)
{
    // The new surface uses the pixel memory without owning it, which is why the constructor keeps
    // sharedPixels.
    return cairo_image_surface_create_for_data(
        cairo_image_surface_get_data(pixels), cairo_image_surface_get_format(pixels),
        cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels),
        cairo_image_surface_get_stride(pixels));
}

} // namespace

CairoBitmap::CairoBitmap(cairo_surface_t* surface)
    : surface(surface),
      size(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface))
{
}

CairoBitmap::CairoBitmap(std::shared_ptr<cairo_surface_t> pixels)
    : CairoBitmap(surfaceOver(pixels.get()))
{
    sharedPixels = std::move(pixels);
}

CairoBitmap::~CairoBitmap()
{
    cairo_surface_destroy(surface);
}

CairoBitmap* CairoBitmap::decodePng(const void* data, uint32_t size)
{
    cairo_surface_t* surface = decodePngSurface(data, size);
    return surface ? new CairoBitmap(surface) : nullptr;
}

cairo_surface_t* CairoBitmap::decodePngSurface(const void* data, uint32_t size)
{
    if (!data || size == 0)
        return nullptr;
    PngReader reader{static_cast<const unsigned char*>(data), size, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPngBytes, &reader);
    // Cairo returns an error surface rather than null on failure, so the status decides, and that
    // surface must still be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

IPlatformBitmap* IPlatformBitmap::create(CPoint* size)
{
    // A missing or negative size becomes 0.
    const int width = size ? std::max(0, static_cast<int>(size->x)) : 0;
    const int height = size ? std::max(0, static_cast<int>(size->y)) : 0;
    return new CairoBitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

IPlatformBitmap* IPlatformBitmap::createFromMemory(const void* data, uint32_t size)
{
    return CairoBitmap::decodePng(data, size);
}

} // namespace VSTGUI
