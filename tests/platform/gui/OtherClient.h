#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

// Another client on the test's server that owns the clipboard and answers
// every request for UTF-8 text with its text, or never answers at all. It
// answers from a thread of its own, or, as a host's toolkit does on the GUI
// thread the editor shares with it, only when the test serves it. An answer
// has reached the server when it is given.
class OtherClient {
public:
    enum Answering { kFromItsOwnThread, kWhenServed };

    OtherClient(const std::string& display, std::optional<std::string> text,
                Answering answering = kFromItsOwnThread)
        : text(std::move(text))
    {
        connection = XOpenDisplay(display.c_str());
        window = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
        XSetSelectionOwner(connection, XInternAtom(connection, "CLIPBOARD", False), window, CurrentTime);
        XSync(connection, False);
        if (answering == kFromItsOwnThread)
            thread = std::thread([this] { answerUntilStopped(); });
    }
    ~OtherClient()
    {
        stopped = true;
        if (thread.joinable())
            thread.join();
        XCloseDisplay(connection);
    }

    // Answers the requests that came so far; answers how many came.
    int serve()
    {
        int served = 0;
        XEvent event;
        for (; XCheckTypedWindowEvent(connection, window, SelectionRequest, &event); ++served)
            answer(event.xselectionrequest);
        requests += served;
        return served;
    }
    // How many requests came, answered or not.
    int requestsSeen() const { return requests; }

private:
    void answerUntilStopped()
    {
        while (!stopped) {
            serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    void answer(const XSelectionRequestEvent& request)
    {
        if (!text)
            return;
        XSelectionEvent reply{};
        reply.type = SelectionNotify;
        reply.requestor = request.requestor;
        reply.selection = request.selection;
        reply.target = request.target;
        reply.property = request.property;
        reply.time = request.time;
        XChangeProperty(connection, request.requestor, request.property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text->data()), static_cast<int>(text->size()));
        XSendEvent(connection, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
        XSync(connection, False);
    }

    std::optional<std::string> text;
    Display* connection = nullptr;
    Window window = 0;
    std::atomic<bool> stopped{false};
    std::atomic<int> requests{0};
    std::thread thread;
};
