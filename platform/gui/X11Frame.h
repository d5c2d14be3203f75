#pragma once

#include <X11/Xlib.h>
#include <cairo.h>

#include <memory>

#include "platform/gui/DoubleClickDetector.h"
#include "platform/gui/IPlatformFrame.h"
#include "platform/gui/X11Clipboard.h"
#include "platform/gui/X11PopupWindow.h"
#include "platform/gui/X11WindowPicture.h"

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
    bool getScreenArea(CRect& area) const override;
    bool openPopup(const std::shared_ptr<FramePopup>& popup) override;
    void closePopup() override;
    IClipboard* getClipboard() override { return &clipboard; }
    unsigned long getTopLevelWindow() const override;

    Window getWindow() const { return window; }

private:
    X11Frame(IPlatformFrameCallback* callback, Display* display, Window window,
             const XWindowAttributes& attributes);
    // origin: where the event's window lies in the frame.
    void handle(XEvent& event, const CPoint& origin);
    void handlePopupEvent(XEvent& event);
    void handleButtonPress(const XButtonEvent& event, const CPoint& origin);
    void handleButtonRelease(const XButtonEvent& event, const CPoint& origin);
    void handleCrossing(const XCrossingEvent& event);
    void handleKey(XKeyEvent& event, bool down);

    IPlatformFrameCallback* callback;
    Display* display;
    Window window;
    std::unique_ptr<X11WindowPicture> picture;
    // The host destroyed its window, and this one with it.
    bool destroyed = false;
    DoubleClickDetector doubleClicks;
    X11Clipboard clipboard;
    std::unique_ptr<X11PopupWindow> popupWindow;
    // The frame's pixels as last presented, shown under the popup.
    cairo_surface_t* lastBackBuffer = nullptr;
};

} // namespace VSTGUI
