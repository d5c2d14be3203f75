#include "platform/gui/X11Clipboard.h"

#include <X11/Xatom.h>

#include "platform/gui/Utf8.h"
#include "platform/gui/X11ErrorTrap.h"

namespace VSTGUI {

namespace {

// How long a paste waits for another client's answer: a paste that comes
// later than this would surprise the user more than none.
constexpr std::chrono::seconds kAnswerTime(1);
// A line of text needs no more; a longer clipboard is cut.
constexpr long kMostBytes = 4096;

} // namespace

X11Clipboard::X11Clipboard(Display* display, Window window)
    : display(display), window(window), clipboard(XInternAtom(display, "CLIPBOARD", False)),
      utf8String(XInternAtom(display, "UTF8_STRING", False)), property(XInternAtom(display, "VEK_CLIPBOARD", False))
{
}

X11Clipboard::~X11Clipboard() = default;

void X11Clipboard::setText(const std::string& text)
{
    if (!owner || owner->hasEnded())
        owner = X11ClipboardOwner::shared();
    if (owner)
        owner->own(text, static_cast<xcb_timestamp_t>(eventTime));
}

void X11Clipboard::requestText(Pasted pasted)
{
    waiting = nullptr;
    X11ErrorTrap trap(display);
    const Window current = XGetSelectionOwner(display, clipboard);
    if (current == None)
        return;
    const std::shared_ptr<X11ClipboardOwner> ownOwner = X11ClipboardOwner::running();
    if (ownOwner && current == ownOwner->getWindow()) {
        if (std::optional<std::string> text = ownOwner->ownText())
            pasted(*text);
        return;
    }
    XConvertSelection(display, clipboard, utf8String, property, window, eventTime);
    XFlush(display);
    waiting = std::move(pasted);
    waitingUntil = std::chrono::steady_clock::now() + kAnswerTime;
}

void X11Clipboard::receive(const XSelectionEvent& answer)
{
    if (answer.selection != clipboard)
        return;
    Pasted pasted = std::move(waiting);
    waiting = nullptr;
    if (answer.property == None)
        return;
    // Read even when nobody waits any longer, so that the property goes.
    const std::optional<std::string> text = readProperty();
    if (pasted && text && std::chrono::steady_clock::now() <= waitingUntil)
        pasted(*text);
}

std::optional<std::string> X11Clipboard::readProperty()
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, kMostBytes / 4, True, AnyPropertyType, &type, &format,
                           &count, &after, &data)
            != Success
        || !data)
        return std::nullopt;
    std::optional<std::string> text;
    if (format == 8 && type == utf8String)
        text = std::string(reinterpret_cast<const char*>(data), count);
    else if (format == 8 && type == XA_STRING)
        text = utf8FromLatin1(data, count);
    XFree(data);
    return text;
}

} // namespace VSTGUI
