#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

// Reads and makes the premultiplied ARGB pixels of cairo image surfaces.
struct Pixels {
    // 0xAARRGGBB at (x, y).
    static uint32_t at(cairo_surface_t* surface, int x, int y)
    {
        cairo_surface_flush(surface);
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const uint32_t*>(row)[x];
    }

    // PNG bytes of a surface.
    static std::vector<unsigned char> png(cairo_surface_t* surface)
    {
        std::vector<unsigned char> bytes;
        cairo_surface_write_to_png_stream(
            surface,
            [](void* closure, const unsigned char* data, unsigned int length) {
                auto* out = static_cast<std::vector<unsigned char>*>(closure);
                out->insert(out->end(), data, data + length);
                return CAIRO_STATUS_SUCCESS;
            },
            &bytes);
        return bytes;
    }

    // A width x (height * colours) film with one opaque frame per colour
    // (0xRRGGBB), frame 0 on top.
    static std::vector<unsigned char> film(int width, int height, const std::vector<uint32_t>& colours)
    {
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height * static_cast<int>(colours.size()));
        cairo_t* cr = cairo_create(surface);
        for (size_t i = 0; i < colours.size(); ++i) {
            cairo_set_source_rgb(cr, ((colours[i] >> 16) & 255) / 255.0, ((colours[i] >> 8) & 255) / 255.0,
                                 (colours[i] & 255) / 255.0);
            cairo_rectangle(cr, 0, height * static_cast<double>(i), width, height);
            cairo_fill(cr);
        }
        cairo_destroy(cr);
        std::vector<unsigned char> bytes = png(surface);
        cairo_surface_destroy(surface);
        return bytes;
    }
};
