/*
 * Wraps a reference-counted IPlatformBitmap that holds the pixels. It takes and drops references
 * when the pixels are replaced and in the destructor, and it hands drawing to
 * CDrawContext::drawBitmap. A bitmap without pixels reports a width and height of 0.
 */
#include "platform/gui/CBitmap.h"

#include <algorithm>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/IPlatformBitmap.h"

namespace VSTGUI {

CBitmap::CBitmap(const CResourceDescription& description) : resourceDescription(description) {}

CBitmap::CBitmap(CCoord width, CCoord height) : resourceDescription(0)
{
    CPoint size(width, height);
    platformBitmap = IPlatformBitmap::create(&size);
}

CBitmap::CBitmap(IPlatformBitmap* bitmap) : resourceDescription(0)
{
    setPlatformBitmap(bitmap);
}

CBitmap::~CBitmap()
{
    if (platformBitmap)
        platformBitmap->forget();
}

CCoord CBitmap::getWidth() const
{
    return platformBitmap ? platformBitmap->getSize().x : 0;
}

CCoord CBitmap::getHeight() const
{
    return platformBitmap ? platformBitmap->getSize().y : 0;
}

void CBitmap::setPlatformBitmap(IPlatformBitmap* bitmap)
{
    // The new bitmap is remembered before the old one is forgotten. Setting the same bitmap again
    // therefore never deletes it in between.
    if (bitmap)
        bitmap->remember();
    if (platformBitmap)
        platformBitmap->forget();
    platformBitmap = bitmap;
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
    if (context)
        context->drawBitmap(this, rect, offset, alpha);
}

void CBitmap::drawFrame(CDrawContext* context, const CRect& rect, int32_t frame, CCoord frameHeight, float alpha)
{
    // A zero or negative frame height would be divided by below.
    if (frameHeight <= 0)
        return;
    // Only whole frames count. A height of 100 with frames of 30 gives 3 frames, and frame 5 is
    // then drawn as frame 2, from offset y 60.
    const int32_t frames = static_cast<int32_t>(getHeight() / frameHeight);
    if (frames <= 0)
        return;
    frame = std::clamp(frame, 0, frames - 1);
    draw(context, rect, CPoint(0, frame * frameHeight), alpha);
}

} // namespace VSTGUI
