#pragma once

#include <xcb/xcb.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace VSTGUI {

// Holds the X CLIPBOARD for the process and answers other clients from a
// thread and a connection of its own. As soon as the clipboard changes
// hands, a host's toolkit asks the new owner what it holds and waits for the
// answer on its GUI thread, the very thread that runs the editors: answered
// from the editors' events, it would wait for itself until it gave up. The
// owner starts with the first copy and serves every editor of the process
// that copied; it goes, and what was copied with it, once the last of them
// has closed and nothing keeps it (see keep). XCB reports this connection's
// errors to it alone, so a requestor that vanished never reaches the host's
// error handler.
class X11ClipboardOwner {
public:
    // The process's owner, started for the first caller; null without a
    // display.
    static std::shared_ptr<X11ClipboardOwner> shared();
    // The process's owner if one runs, else null.
    static std::shared_ptr<X11ClipboardOwner> running();
    // Counted keeps, from any thread: while one holds, the owner outlives
    // the editors that copied, so that what was copied can still be pasted
    // elsewhere after they closed. The last letGo ends the owner no editor
    // holds, its thread joined before it returns, so that no code of a
    // library unloaded next is left running.
    static void keep();
    static void letGo();
    ~X11ClipboardOwner();
    X11ClipboardOwner(const X11ClipboardOwner&) = delete;
    X11ClipboardOwner& operator=(const X11ClipboardOwner&) = delete;

    // Puts text on the clipboard as of the server time of the user's event,
    // waiting a moment for the server to give it to this process.
    void own(const std::string& text, xcb_timestamp_t time);
    // Whether the connection to the server is lost: then the owner answers
    // nobody, and a new one must take its place.
    bool hasEnded();
    // What this process copied, while it holds the clipboard.
    std::optional<std::string> ownText();
    // The window through which the clipboard is held.
    xcb_window_t getWindow() const { return window; }

private:
    X11ClipboardOwner(xcb_connection_t* connection, xcb_window_t window);
    struct Registry;
    static Registry& registry();
    xcb_atom_t atom(const char* name);
    void serve();
    void handle(const xcb_generic_event_t& event);
    void takeClipboard();
    bool ownsClipboard();
    void answer(const xcb_selection_request_event_t& request);
    void wakeServer();

    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_atom_t clipboard;
    xcb_atom_t utf8String;
    xcb_atom_t targets;
    // Wakes the serving thread: written by the editors' thread.
    int wakeRead = -1, wakeWrite = -1;

    std::mutex mutex;
    std::condition_variable taken;
    // The text this process holds the clipboard with, none while it does not.
    std::optional<std::string> text;
    // The copy waiting for the serving thread to take the clipboard with it;
    // copies are counted, so that each waits for its own to be taken.
    struct Copy {
        std::string text;
        xcb_timestamp_t time;
    };
    std::optional<Copy> copy;
    unsigned copiesAsked = 0, copiesTaken = 0;
    bool ended = false;

    std::atomic<bool> stopping{false};
    std::thread server;
};

} // namespace VSTGUI
