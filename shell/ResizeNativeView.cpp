#include "shell/ResizeNativeView.h"

#include <X11/Xlib.h>

#include <cstdint>

#include "platform/gui/X11ErrorTrap.h"

namespace Velmarin {

// The parent is the host's X11 window id. A window that is gone by now is
// an error the trap keeps from reaching the host's error handler.
void resizeNativeView(void* parent, int width, int height)
{
    if (!parent || width <= 0 || height <= 0)
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    {
        VSTGUI::X11ErrorTrap trap(display);
        XResizeWindow(display, static_cast<Window>(reinterpret_cast<uintptr_t>(parent)), static_cast<unsigned>(width),
                      static_cast<unsigned>(height));
        trap.hasFailed();
    }
    XCloseDisplay(display);
}

} // namespace Velmarin
