#pragma once

#include <cairo.h>

#include <map>
#include <memory>
#include <mutex>

// The built-in images as decoded pixels, each decoded once for all the
// bitmaps, editors and plug-in instances that show it at a time and freed
// with the last of them. Every instance in the process shares the table,
// whichever thread makes or drops its bitmaps, hence the lock; the audio
// thread never comes here.
class DecodedImages {
public:
    using Pixels = std::shared_ptr<cairo_surface_t>;

    static DecodedImages& instance();

    // The pixels of image id, whose PNG bytes are data; null when they do
    // not decode. Nobody may draw into them.
    Pixels pixelsOf(unsigned id, const void* data, unsigned size);
    // How many images are decoded and held at the moment.
    int count();

private:
    Pixels decode(unsigned id, const void* data, unsigned size);
    void forget(unsigned id);

    std::mutex mutex;
    std::map<unsigned, std::weak_ptr<cairo_surface_t>> images;
};
