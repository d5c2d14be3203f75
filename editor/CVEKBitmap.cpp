#include "editor/CVEKBitmap.h"

#include "editor/VEKBinaryData.h"
#include "platform/gui/IPlatformBitmap.h"

namespace {
constexpr VSTGUI::CCoord kEmptyWidth = 400;
constexpr VSTGUI::CCoord kEmptyHeight = 350;
} // namespace

CVEKBitmap::CVEKBitmap(int resourceId) : CBitmap(VSTGUI::CResourceDescription(resourceId))
{
    unsigned size = 0;
    const void* data = getVEKBinaryData(static_cast<unsigned>(resourceId), size);
    VSTGUI::IPlatformBitmap* pixels;
    if (data) {
        pixels = VSTGUI::IPlatformBitmap::createFromMemory(data, size);
    } else {
        VSTGUI::CPoint emptySize(kEmptyWidth, kEmptyHeight);
        pixels = VSTGUI::IPlatformBitmap::create(&emptySize);
    }
    setPlatformBitmap(pixels);
    if (pixels)
        pixels->forget();
}
