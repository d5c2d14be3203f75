#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

namespace VSTGUI {

// A switch of several positions stacked from top to bottom, one film frame
// each: value 0 is the top position and frame, value 1 the bottom one. A
// left click or drag selects the position under the pointer; only a press
// the switch got starts a drag, and its release or cancel ends it.
class CVerticalSwitch : public CControl {
public:
    // The film's frames are the view's height; there are as many positions
    // as frames.
    CVerticalSwitch(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background,
                    const CPoint& offset = CPoint(0, 0));

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;

    int32_t getNumPositions() const { return positions; }
    const CPoint& getOffset() const { return offset; }

protected:
    void selectPositionAt(const CPoint& where);

    int32_t positions;
    CCoord heightOfOneImage;
    CPoint offset;
};

} // namespace VSTGUI
