#include "platform/gui/X11ErrorTrap.h"

namespace VSTGUI {

namespace {

Display* trappedDisplay = nullptr;
XErrorHandler outerHandler = nullptr;
bool trappedError = false;

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display(display)
{
    XSync(display, False);
    previous = XSetErrorHandler(&X11ErrorTrap::onError);
    trappedDisplay = display;
    outerHandler = previous;
    trappedError = false;
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(display, False);
    XSetErrorHandler(previous);
    trappedDisplay = nullptr;
}

bool X11ErrorTrap::hasFailed()
{
    XSync(display, False);
    return trappedError;
}

int X11ErrorTrap::onError(Display* display, XErrorEvent* event)
{
    // Errors of other connections belong to whoever made them.
    if (display != trappedDisplay)
        return outerHandler ? outerHandler(display, event) : 0;
    trappedError = true;
    return 0;
}

} // namespace VSTGUI
