#pragma once

#include <cstdint>

#include "platform/gui/CButtonState.h"
#include "platform/gui/CRect.h"
#include "platform/gui/VstKeyCode.h"

namespace VSTGUI {

// The calls through which a platform window hands its events to the frame.
class IPlatformFrameCallback {
public:
    virtual void platformInvalidRect(const CRect& rect) = 0;
    virtual CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons) = 0;
    virtual CMouseEventResult platformOnMouseExited(CPoint& where, const CButtonState& buttons) = 0;
    virtual bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                      const CButtonState& buttons) = 0;
    virtual int32_t platformOnKeyDown(VstKeyCode& key) = 0;
    virtual int32_t platformOnKeyUp(VstKeyCode& key) = 0;
    // The open popup's window lost the keyboard focus.
    virtual void platformOnPopupFocusLost() = 0;

protected:
    ~IPlatformFrameCallback() = default;
};

} // namespace VSTGUI
