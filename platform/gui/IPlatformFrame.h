#pragma once

#include <cairo.h>

#include <memory>

#include "platform/gui/CRect.h"

namespace VSTGUI {

class TextField;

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
    // Shows the field over the frame with the keyboard and the mouse, until
    // closeTextField; false when there is no window for it.
    virtual bool openTextField(const std::shared_ptr<TextField>& field) = 0;
    virtual void closeTextField() = 0;
};

} // namespace VSTGUI
