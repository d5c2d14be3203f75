#pragma once

#include <X11/Xlib.h>

namespace VSTGUI {

// X errors are reported through one handler per process, which the host may
// own, and whose default ends the process. While a trap lives, the errors of
// the requests made on its display are caught and only recorded. Traps nest:
// the innermost one on the display records an error.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits for the requests made so far and tells whether one failed.
    bool hasFailed();

private:
    static int onError(Display* display, XErrorEvent* event);

    Display* display;
    X11ErrorTrap* enclosing;
    bool failed = false;
};

} // namespace VSTGUI
