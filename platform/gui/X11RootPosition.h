#pragma once

#include <X11/Xlib.h>

namespace VSTGUI {

// Where the point (x, y) of a window lies on its screen's root window, with
// the window's attributes (its root and screen). False when the window can
// no longer be asked.
bool positionOnRoot(Display* display, Window window, int x, int y, XWindowAttributes& attributes, int& rootX,
                    int& rootY);

} // namespace VSTGUI
