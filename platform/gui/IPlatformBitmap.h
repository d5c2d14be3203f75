#pragma once

#include <cstdint>

#include "platform/gui/CBaseObject.h"
#include "platform/gui/CPoint.h"

namespace VSTGUI {

// The pixels behind a CBitmap.
class IPlatformBitmap : public CBaseObject {
public:
    // A transparent bitmap of the given size.
    static IPlatformBitmap* create(CPoint* size);
    // A bitmap decoded from PNG data; null when the data are not a PNG image.
    static IPlatformBitmap* createFromMemory(const void* data, uint32_t size);

    virtual const CPoint& getSize() const = 0;
};

} // namespace VSTGUI
