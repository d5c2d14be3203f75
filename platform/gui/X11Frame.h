#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include <memory>

#include "platform/gui/DoubleClickDetector.h"
#include "platform/gui/IPlatformFrame.h"

namespace VSTGUI {

class IPlatformFrameCallback;

// A child window of the host's X11 window, on a display connection of its
// own. Its events are read only when the run loop asks for them.
class X11Frame : public IPlatformFrame {
public:
    // Null when the display cannot be opened or the parent is no window.
    static std::shared_ptr<X11Frame> open(IPlatformFrameCallback* callback, void* parent, const CRect& size);
    ~X11Frame() override;

    void processEvents() override;
    void present(cairo_surface_t* backBuffer, const CRect& rect) override;
    void setSize(const CRect& size) override;
    bool getCurrentMousePosition(CPoint& where) const override;

    Window getWindow() const { return window; }

private:
    X11Frame(IPlatformFrameCallback* callback, Display* display, Window window, cairo_surface_t* surface);
    void handle(XEvent& event);
    void handleButtonPress(const XButtonEvent& event);
    void handleButtonRelease(const XButtonEvent& event);
    void handleKey(XKeyEvent& event, bool down);

    IPlatformFrameCallback* callback;
    Display* display;
    Window window;
    cairo_surface_t* surface;
    // The host destroyed its window, and this one with it.
    bool destroyed = false;
    DoubleClickDetector doubleClicks;
};

} // namespace VSTGUI
