/*
 * Finds where a window's point lies on its root window, translating against the root that the
 * window's own attributes name.
 */
#include "platform/gui/X11RootPosition.h"

namespace VSTGUI {

bool positionOnRoot(Display* display, Window window, int x, int y, XWindowAttributes& attributes, int& rootX,
                    int& rootY)
{
    Window child = None;
    return XGetWindowAttributes(display, window, &attributes)
        && XTranslateCoordinates(display, window, attributes.root, x, y, &rootX, &rootY, &child);
}

} // namespace VSTGUI
