/*
 * Builds a bitmap for a built-in image id. platformBitmapOf looks the id up in the binary data. An
 * unknown id gives an empty 400 by 350 platform bitmap; otherwise the shared decoded pixels are
 * wrapped in a Cairo bitmap.
 */
#include "editor/CVEKBitmap.h"

#include <utility>

#include "editor/DecodedImages.h"
#include "editor/VEKBinaryData.h"
#include "platform/gui/CairoBitmap.h"

namespace {

constexpr VSTGUI::CCoord kEmptyWidth = 400;
constexpr VSTGUI::CCoord kEmptyHeight = 350;

VSTGUI::IPlatformBitmap* platformBitmapOf(unsigned id)
{
    unsigned size = 0;
    const void* data = getVEKBinaryData(id, size);
    if (!data) {
        VSTGUI::CPoint emptySize(kEmptyWidth, kEmptyHeight);
        return VSTGUI::IPlatformBitmap::create(&emptySize);
    }
    DecodedImages::Pixels pixels = DecodedImages::instance().pixelsOf(id, data, size);
    // When decoding yields no pixels, this returns null and the bitmap is left without a platform
    // bitmap.
    return pixels ? new VSTGUI::CairoBitmap(std::move(pixels)) : nullptr;
}

} // namespace

CVEKBitmap::CVEKBitmap(int resourceId) : CBitmap(VSTGUI::CResourceDescription(resourceId))
{
    VSTGUI::IPlatformBitmap* pixels = platformBitmapOf(static_cast<unsigned>(resourceId));
    setPlatformBitmap(pixels);
    // The creation reference is dropped once the bitmap holds the platform bitmap; the null check
    // covers a failed decode.
    if (pixels)
        pixels->forget();
}
