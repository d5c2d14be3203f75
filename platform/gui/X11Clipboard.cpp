#include "platform/gui/X11Clipboard.h"

#include <X11/Xatom.h>

#include "platform/gui/X11ErrorTrap.h"

namespace VSTGUI {

namespace {

// How long a paste waits for another client's answer: a paste that comes
// later than this would surprise the user more than none.
constexpr std::chrono::seconds kAnswerTime(1);
// A line of text needs no more; a longer clipboard is cut.
constexpr long kMostBytes = 4096;

// What this process copied last, and the window that owns it.
struct Copied {
    Window owner = None;
    std::string text;
};

Copied& copied()
{
    static Copied last;
    return last;
}

// STRING is Latin-1: characters beyond it become '?'.
std::string latin1FromUtf8(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        unsigned code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += code <= 0xFF ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

std::string utf8FromLatin1(const unsigned char* text, unsigned long length)
{
    std::string out;
    for (unsigned long i = 0; i < length; ++i) {
        if (text[i] < 0x80) {
            out += static_cast<char>(text[i]);
        } else {
            out += static_cast<char>(0xC0 | (text[i] >> 6));
            out += static_cast<char>(0x80 | (text[i] & 0x3F));
        }
    }
    return out;
}

} // namespace

X11Clipboard::X11Clipboard(Display* display, Window window)
    : display(display), window(window), clipboard(XInternAtom(display, "CLIPBOARD", False)),
      utf8String(XInternAtom(display, "UTF8_STRING", False)), targets(XInternAtom(display, "TARGETS", False)),
      property(XInternAtom(display, "VEK_CLIPBOARD", False))
{
}

// The server gives up the selection with the window.
X11Clipboard::~X11Clipboard()
{
    release();
}

void X11Clipboard::setText(const std::string& text)
{
    X11ErrorTrap trap(display);
    XSetSelectionOwner(display, clipboard, window, eventTime);
    if (XGetSelectionOwner(display, clipboard) == window)
        copied() = Copied{window, text};
}

void X11Clipboard::release()
{
    if (copied().owner == window)
        copied() = Copied();
}

void X11Clipboard::requestText(Pasted pasted)
{
    waiting = nullptr;
    X11ErrorTrap trap(display);
    const Window owner = XGetSelectionOwner(display, clipboard);
    if (owner == None)
        return;
    if (owner == copied().owner) {
        pasted(copied().text);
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

void X11Clipboard::answer(const XSelectionRequestEvent& request)
{
    XSelectionEvent reply{};
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.time = request.time;
    reply.property = None;
    // Clients older than the convention name no property: the target serves.
    const Atom into = request.property != None ? request.property : request.target;
    X11ErrorTrap trap(display);
    if (request.selection == clipboard && copied().owner == window) {
        const std::string& text = copied().text;
        if (request.target == targets) {
            const Atom offered[] = {targets, utf8String, XA_STRING};
            XChangeProperty(display, request.requestor, into, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(offered), 3);
            reply.property = into;
        } else if (request.target == utf8String || request.target == XA_STRING) {
            const std::string sent = request.target == XA_STRING ? latin1FromUtf8(text) : text;
            XChangeProperty(display, request.requestor, into, request.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(sent.data()), static_cast<int>(sent.size()));
            reply.property = into;
        }
    }
    XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
}

} // namespace VSTGUI
