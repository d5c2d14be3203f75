#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gui/CRect.h"

namespace VSTGUI {

class FramePopup;
class IClipboard;

// The window a frame shows itself in.
class IPlatformFrame {
public:
    virtual ~IPlatformFrame() = default;
    // Hands the window's pending events to the frame.
    virtual void processEvents() = 0;
    // Shows rect of the frame's back buffer.
    virtual void present(cairo_surface_t* backBuffer, const CRect& rect) = 0;
    virtual void setSize(const CRect& size) = 0;
    // False when the platform cannot tell where the pointer is.
    virtual bool getCurrentMousePosition(CPoint& where) const = 0;
    // The screen's area in frame coordinates; false without a screen.
    virtual bool getScreenArea(CRect& area) const = 0;
    // Shows the popup over the frame with the keyboard and the mouse, until
    // closePopup; false when there is no window for it.
    virtual bool openPopup(const std::shared_ptr<FramePopup>& popup) = 0;
    virtual void closePopup() = 0;
    // The desktop's clipboard, null without one; it lives as long as the window.
    virtual IClipboard* getClipboard() { return nullptr; }
    // The top-level window that holds the frame, as the window manager knows
    // it, for another program's dialog to stay above; 0 when there is none.
    virtual unsigned long getTopLevelWindow() const { return 0; }
};

} // namespace VSTGUI
