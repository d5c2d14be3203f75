#include "platform/gui/X11ErrorTrap.h"

namespace VSTGUI {

namespace {

X11ErrorTrap* innermost = nullptr;
// The handler in place before the outermost trap.
XErrorHandler outerHandler = nullptr;

} // namespace

X11ErrorTrap::X11ErrorTrap(Display* display) : display(display), enclosing(innermost)
{
    XSync(display, False);
    if (!enclosing)
        outerHandler = XSetErrorHandler(&X11ErrorTrap::onError);
    innermost = this;
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(display, False);
    innermost = enclosing;
    if (!enclosing)
        XSetErrorHandler(outerHandler);
}

bool X11ErrorTrap::hasFailed()
{
    XSync(display, False);
    return failed;
}

int X11ErrorTrap::onError(Display* display, XErrorEvent* event)
{
    for (X11ErrorTrap* trap = innermost; trap; trap = trap->enclosing)
        if (trap->display == display) {
            trap->failed = true;
            return 0;
        }
    // Errors of other connections belong to whoever made them.
    return outerHandler ? outerHandler(display, event) : 0;
}

} // namespace VSTGUI
