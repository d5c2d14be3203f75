#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/gui/IClipboard.h"
#include "platform/gui/X11ClipboardOwner.h"

namespace VSTGUI {

// The X CLIPBOARD as one editor window sees it. A copy is held by the
// process's clipboard owner at least while the window lives, so that a paste
// into any of its windows needs no round trip. Another client's text is
// asked for through the window and taken when its answer comes in with the
// window's events, which its owner hands in: the host's own toolkit, which
// owns what was copied in the host, answers on the thread the editor runs
// on, and only once the editor gives that thread back.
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
    // The answer to this window's request for the text.
    void receive(const XSelectionEvent& answer);

private:
    std::optional<std::string> readProperty();

    Display* display;
    Window window;
    Atom clipboard;
    Atom utf8String;
    Atom property;
    Time eventTime = CurrentTime;
    // The process's owner, from this window's first copy on.
    std::shared_ptr<X11ClipboardOwner> owner;
    // The request waiting for its answer, and until when it waits.
    Pasted waiting;
    std::chrono::steady_clock::time_point waitingUntil;
};

} // namespace VSTGUI
