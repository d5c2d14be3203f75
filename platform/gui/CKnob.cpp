/*
 * Holds a reference on the optional handle image for the knob's lifetime. The constructor
 * remembers it and the destructor forgets it, both skipping null. The type check falls back to
 * CControl's names.
 */
#include "platform/gui/CKnob.h"

#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CKnob::CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background, CBitmap* handle,
             const CPoint& offset, int32_t drawStyle)
    : CControl(size, listener, tag, background), handleBitmap(handle), offset(offset), drawStyle(drawStyle)
{
    if (handleBitmap)
        handleBitmap->remember();
}

CKnob::~CKnob()
{
    if (handleBitmap)
        handleBitmap->forget();
}

bool CKnob::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CKnob") == 0 || CControl::isTypeOf(type);
}

} // namespace VSTGUI
