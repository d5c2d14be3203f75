#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

// What the CLIPBOARD's owner answers requestor, a window of display, asking
// for target: the property's type and bytes, or nothing within ten seconds.
// It waits as a host's toolkit does, on the thread that runs the editors,
// which handle no event meanwhile.
inline std::optional<std::pair<Atom, std::string>> requestClipboard(Display* display, Window requestor,
                                                                     Atom target)
{
    const Atom property = XInternAtom(display, "TEST_PASTE", False);
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False), target, property, requestor, CurrentTime);
    XFlush(display);
    XEvent event;
    bool answered = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!(answered = XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event) == True)
           && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!answered || event.xselection.property == None)
        return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, requestor, property, 0, 1024, True, AnyPropertyType, &type, &format, &count, &after,
                       &data);
    std::string bytes(reinterpret_cast<const char*>(data), count * (format == 32 ? sizeof(long) : format / 8));
    XFree(data);
    return std::make_pair(type, bytes);
}

// The UTF-8 text the CLIPBOARD's owner answers, or nothing.
inline std::optional<std::string> clipboardText(Display* display, Window requestor)
{
    const auto answer = requestClipboard(display, requestor, XInternAtom(display, "UTF8_STRING", False));
    return answer ? std::optional<std::string>(answer->second) : std::nullopt;
}
