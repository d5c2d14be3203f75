/*
 * Builds a rocker switch by storing its per-image height, bitmap offset and orientation style, and
 * answers type queries for its own name before deferring to CControl.
 */
#include "platform/gui/CRockerSwitch.h"

#include <cstring>

namespace VSTGUI {

CRockerSwitch::CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                             CBitmap* background, const CPoint& offset, int32_t style)
    : CControl(size, listener, tag, background), heightOfOneImage(heightOfOneImage), offset(offset), style(style)
{
}

bool CRockerSwitch::isTypeOf(IdStringPtr type) const
{
    // A match on this class's name answers true at once; any other name is passed up the chain of
    // bases.
    return std::strcmp(type, "CRockerSwitch") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
