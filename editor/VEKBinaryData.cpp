/*
 * Finds a built-in image by linear scan of the embedded table; unknown ids give null and 0.
 */
#include "editor/VEKBinaryData.h"

#include "editor/EmbeddedImages.h"

const void* getVEKBinaryData(unsigned id, unsigned& size)
{
    for (unsigned i = 0; i < kEmbeddedImageCount; ++i)
        if (kEmbeddedImages[i].id == id) {
            size = kEmbeddedImages[i].size;
            return kEmbeddedImages[i].data;
        }
    size = 0;
    return nullptr;
}
