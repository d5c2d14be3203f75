#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

namespace VSTGUI {

// Shows the frame of its film that its value selects: value 0 the first
// frame, value 1 the last. It takes no mouse input.
class CMovieBitmap : public CControl {
public:
    CMovieBitmap(const CRect& size, CControlListener* listener, int32_t tag, int32_t subPixmaps,
                 CCoord heightOfOneImage, CBitmap* background, const CPoint& offset = CPoint(0, 0));

    void draw(CDrawContext* context) override;
    bool isTypeOf(IdStringPtr type) const override;

    int32_t getNumSubPixmaps() const { return subPixmaps; }
    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    const CPoint& getOffset() const { return offset; }

protected:
    // trunc((frames - 1) * value + 0.5), the product in single precision.
    int32_t frameOfValue() const;
    // Draws the film frame into the view, counted from the offset.
    void drawFrame(CDrawContext* context, int32_t frame);

    int32_t subPixmaps;
    CCoord heightOfOneImage;
    CPoint offset;
};

} // namespace VSTGUI
