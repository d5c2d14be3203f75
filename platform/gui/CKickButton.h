#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

namespace VSTGUI {

// A momentary button: on (its maximum) while the left button holds it down
// over it, off (its minimum) again when released. Its film has two frames,
// off and on, counted from the offset.
class CKickButton : public CControl {
public:
    CKickButton(const CRect& size, CControlListener* listener, int32_t tag, CCoord heightOfOneImage,
                CBitmap* background, const CPoint& offset = CPoint(0, 0));

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    bool isTypeOf(IdStringPtr type) const override;

    CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    const CPoint& getOffset() const { return offset; }

protected:
    // Draws frame `frame` of the film, counted from the offset.
    void drawFrame(CDrawContext* context, int32_t frame);
    // Off again, the end of the press's gesture.
    CMouseEventResult release();

    CCoord heightOfOneImage;
    CPoint offset;
};

} // namespace VSTGUI
