/*
 * Draws the film frame that the value selects and clears the dirty flag after each draw. It has no
 * input handling of its own, so the value changes only from outside.
 */
#include "platform/gui/CMovieBitmap.h"

#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CMovieBitmap::CMovieBitmap(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                           CCoord heightOfOneImage, CBitmap* background, const CPoint& offset)
    : CControl(size, listener, tag, background), subPixmaps(subPixmaps), heightOfOneImage(heightOfOneImage),
      offset(offset)
{
}

int32_t CMovieBitmap::frameOfValue() const
{
    // Rounds to the nearest frame. With 5 frames, value 0.6 gives 4 * 0.6 + 0.5 = 2.9, so frame 2;
    // value 0.9 gives 4.1, so frame 4.
    return static_cast<int32_t>(static_cast<float>(subPixmaps - 1) * value + 0.5);
}

void CMovieBitmap::drawFrame(CDrawContext* context, int32_t frame)
{
    // Frame f starts f * heightOfOneImage below the offset in the image.
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size, CPoint(offset.x, offset.y + frame * heightOfOneImage));
}

void CMovieBitmap::draw(CDrawContext* context)
{
    drawFrame(context, frameOfValue());
    setDirty(false);
}

bool CMovieBitmap::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CMovieBitmap") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
