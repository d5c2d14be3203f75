#pragma once

#include "platform/gui/CButtonState.h"
#include "platform/gui/CRect.h"
#include "platform/gui/VstKeyCode.h"

namespace VSTGUI {

class CDrawContext;

// Something the frame shows over its views, such as a text field or a menu,
// that takes all of the frame's keyboard and mouse input until it ends.
// Positions are in frame coordinates.
class FramePopup {
public:
    enum Outcome {
        kOpen,
        kConfirmed,
        kCancelled,
    };

    virtual ~FramePopup() = default;

    virtual Outcome onKeyDown(const VstKeyCode& key) = 0;
    virtual Outcome onMouseDown(const CPoint& where, const CButtonState& buttons) = 0;
    virtual void onMouseMoved(const CPoint& where, const CButtonState& buttons) = 0;
    virtual void onMouseUp() = 0;
    // The popup's window lost the keyboard focus to another window.
    virtual Outcome onFocusLost() = 0;

    virtual void draw(CDrawContext* context) const = 0;
    virtual const CRect& getRect() const = 0;
    // A popup that may leave the frame gets a window of its own on the
    // screen; any other lies inside the frame's window.
    virtual bool mayLeaveFrame() const = 0;
};

} // namespace VSTGUI
