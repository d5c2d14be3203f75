#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>

#include "platform/gui/IClipboard.h"

namespace VSTGUI {

// The X CLIPBOARD selection, owned through one window of a display
// connection whose events the owner hands in. What this process copied is
// kept by the process, so that a paste into any of its windows needs no
// round trip, and answered to other clients while the owning window lives.
// Another client's text is asked for and taken when its answer comes in
// with the window's events: the host's own toolkit, which owns what was
// copied in the host, answers on the thread the editor runs on, and only
// once the editor gives that thread back.
class X11Clipboard : public IClipboard {
public:
    X11Clipboard(Display* display, Window window);
    ~X11Clipboard() override;
    X11Clipboard(const X11Clipboard&) = delete;
    X11Clipboard& operator=(const X11Clipboard&) = delete;

    void setText(const std::string& text) override;
    void requestText(Pasted pasted) override;

    // The time of the user's last key or button event, for taking ownership.
    void setEventTime(Time time) { eventTime = time; }
    // Another client asks for the text; answers UTF8_STRING, STRING and TARGETS.
    void answer(const XSelectionRequestEvent& request);
    // Another client took the clipboard.
    void release();
    // The answer to this window's request for the text.
    void receive(const XSelectionEvent& answer);

private:
    std::optional<std::string> readProperty();

    Display* display;
    Window window;
    Atom clipboard;
    Atom utf8String;
    Atom targets;
    Atom property;
    Time eventTime = CurrentTime;
    // The request waiting for its answer, and until when it waits.
    Pasted waiting;
    std::chrono::steady_clock::time_point waitingUntil;
};

} // namespace VSTGUI
