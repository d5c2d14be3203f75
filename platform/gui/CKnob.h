#pragma once

#include <cstdint>

#include "platform/gui/CControl.h"

namespace VSTGUI {

// The base of rotary controls: a background (the knob's face), an optional
// handle image, the offset of the face in its image and a drawing style.
// What turning it does is up to the knob built on it.
class CKnob : public CControl {
public:
    // Keeps a reference on the handle image, which may be null.
    CKnob(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* background, CBitmap* handle,
          const CPoint& offset = CPoint(0, 0), int32_t drawStyle = 0);
    ~CKnob() override;

    CBitmap* getHandleBitmap() const { return handleBitmap; }
    const CPoint& getOffset() const { return offset; }
    int32_t getDrawStyle() const { return drawStyle; }
    bool isTypeOf(IdStringPtr type) const override;

protected:
    CBitmap* handleBitmap;
    CPoint offset;
    int32_t drawStyle;
};

} // namespace VSTGUI
