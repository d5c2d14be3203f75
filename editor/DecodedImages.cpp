/*
 * Caches decoded PNG surfaces by id, process-wide, but holds only weak references, so each image
 * lives as long as some caller keeps its Pixels. The custom deleter removes the expired entry
 * under the same mutex before destroying the surface. A later request after that decodes the image
 * again.
 */
#include "editor/DecodedImages.h"

#include "platform/gui/CairoBitmap.h"
#include "platform/gui/NeverDestroyed.h"

DecodedImages& DecodedImages::instance()
{
    return VSTGUI::neverDestroyed<DecodedImages>();
}

DecodedImages::Pixels DecodedImages::pixelsOf(unsigned id, const void* data, unsigned size)
{
    std::lock_guard<std::mutex> lock(mutex);
    // operator[] inserts an empty entry on a miss; a failed decode erases that entry again, so
    // count reports only images that are held.
    std::weak_ptr<cairo_surface_t>& held = images[id];
    if (Pixels pixels = held.lock())
        return pixels;
    Pixels pixels = decode(id, data, size);
    if (pixels)
        held = pixels;
    else
        images.erase(id);
    return pixels;
}

int DecodedImages::count()
{
    std::lock_guard<std::mutex> lock(mutex);
    return static_cast<int>(images.size());
}

DecodedImages::Pixels DecodedImages::decode(unsigned id, const void* data, unsigned size)
{
    cairo_surface_t* surface = VSTGUI::CairoBitmap::decodePngSurface(data, size);
    if (!surface)
        return nullptr;
    // The deleter captures this, so it relies on the instance never being destroyed; it runs on
    // whichever thread drops the last Pixels.
    return Pixels(surface, [this, id](cairo_surface_t* pixels) {
        forget(id);
        cairo_surface_destroy(pixels);
    });
}

// The last user of an image is gone; another thread may have decoded it anew
// in the meantime.
void DecodedImages::forget(unsigned id)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto found = images.find(id);
    if (found != images.end() && found->second.expired())
        images.erase(found);
}
