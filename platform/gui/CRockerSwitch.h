#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

namespace VSTGUI {

// Orientation of controls that have one.
enum CControlStyle : int32_t {
    kHorizontal = 1 << 0,
    kVertical = 1 << 1,
};

// A rocker of two halves, left and right (or top and bottom); the control
// built on it decides what a press on either half does and how it looks.
class CRockerSwitch : public CControl {
public:
    CRockerSwitch(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                  CBitmap* background, const CPoint& offset = CPoint(0, 0), int32_t style = kHorizontal);

    bool isTypeOf(IdStringPtr type) const override;

    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    const CPoint& getOffset() const { return offset; }
    int32_t getStyle() const { return style; }

protected:
    CCoord heightOfOneImage;
    CPoint offset;
    int32_t style;
};

} // namespace VSTGUI
