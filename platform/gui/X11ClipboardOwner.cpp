/*
 * Runs one clipboard owner per process. shared creates it on an XCB connection of its own with an
 * input-only window, and the constructor starts a thread that serves selection requests. An
 * editor's copy goes through own: it leaves the text in copy, wakes the thread through a pipe, and
 * waits up to kCopyTime for takeClipboard to claim CLIPBOARD with it. After construction the
 * connection is used from the serving thread, and other threads reach it through the pipe and the
 * mutex-guarded fields. A process-wide Registry, with its own lock, tracks the owner weakly and
 * holds it strongly while keep counts are held.
 */
#include "platform/gui/X11ClipboardOwner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/gui/NeverDestroyed.h"
#include "platform/gui/Utf8.h"

namespace VSTGUI {

namespace {

// A copy that the serving thread has not taken by then is left to it: the
// editor goes on, and a paste before it is taken gets the clipboard before.
constexpr std::chrono::milliseconds kCopyTime(500);

} // namespace

// The process's owner, and what keeps it beyond its editors.
struct X11ClipboardOwner::Registry {
    std::mutex lock;
    // Weak, so the owner goes once the editors' pointers and kept have dropped it. running returns
    // it without checking hasEnded; shared does check.
    std::weak_ptr<X11ClipboardOwner> current;
    // The balance of keep over letGo calls; kept is set while it is above zero.
    unsigned keeps = 0;
    // The owner while keeps are held.
    std::shared_ptr<X11ClipboardOwner> kept;
};

X11ClipboardOwner::Registry& X11ClipboardOwner::registry()
{
    return neverDestroyed<Registry>();
}

std::shared_ptr<X11ClipboardOwner> X11ClipboardOwner::running()
{
    Registry& held = registry();
    std::lock_guard<std::mutex> lock(held.lock);
    return held.current.lock();
}

void X11ClipboardOwner::keep()
{
    Registry& held = registry();
    std::lock_guard<std::mutex> lock(held.lock);
    // Only the first keep pins the owner. If none runs yet, kept stays null until shared creates
    // one and pins it there.
    if (held.keeps++ == 0)
        held.kept = held.current.lock();
}

void X11ClipboardOwner::letGo()
{
    Registry& held = registry();
    std::shared_ptr<X11ClipboardOwner> last;
    {
        std::lock_guard<std::mutex> lock(held.lock);
        // A letGo with no keeps held returns without touching the count. For example, keeps 2
        // becomes 1 and returns, while keeps 1 becomes 0 and releases kept.
        if (held.keeps == 0 || --held.keeps > 0)
            return;
        // kept is moved out under the lock, so concurrent keep or shared calls see a consistent
        // registry while the release happens afterward.
        last = std::move(held.kept);
    }
    // Joined here, outside the lock, unless an editor still holds it.
    last.reset();
}

std::shared_ptr<X11ClipboardOwner> X11ClipboardOwner::shared()
{
    Registry& held = registry();
    std::lock_guard<std::mutex> lock(held.lock);
    // A live owner whose thread has ended is replaced by a new one; holders of the old one keep it
    // until they drop it.
    if (std::shared_ptr<X11ClipboardOwner> owner = held.current.lock(); owner && !owner->hasEnded())
        return owner;
    int screenNumber = 0;
    // screenNumber receives the default screen named by the DISPLAY setting, and its root window
    // is found below.
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t window = xcb_generate_id(connection);
    // A 1x1 input-only window that is not mapped; it serves only as the selection owner and as the
    // source of replies.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screens.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    std::shared_ptr<X11ClipboardOwner> owner(new X11ClipboardOwner(connection, window));
    // Without the wake pipe no thread was started; dropping the owner here closes the connection
    // through the destructor.
    if (owner->wakeRead < 0)
        return nullptr;
    held.current = owner;
    // Keeps taken before any owner existed pin this one as well.
    if (held.keeps > 0)
        held.kept = owner;
    return owner;
}

// The atoms are interned in the initializer list, which works because connection is declared
// before them and so is set first.
X11ClipboardOwner::X11ClipboardOwner(xcb_connection_t* connection, xcb_window_t window)
    : connection(connection), window(window), clipboard(atom("CLIPBOARD")), utf8String(atom("UTF8_STRING")),
      targets(atom("TARGETS"))
{
    int ends[2];
    // Nonblocking, so wakeServer never blocks on a full pipe and serve's drain loop stops when the
    // pipe is empty. On failure wakeRead stays -1 and shared rejects the owner.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    wakeRead = ends[0];
    wakeWrite = ends[1];
    // Sends the window creation before the thread takes the connection over.
    xcb_flush(connection);
    server = std::thread([this] { serve(); });
}

// The server gives up the clipboard with the connection.
X11ClipboardOwner::~X11ClipboardOwner()
{
    if (server.joinable()) {
        // stopping is checked at the head of serve's loop; the wake byte breaks its poll so the
        // check runs.
        stopping = true;
        wakeServer();
        server.join();
    }
    if (wakeRead >= 0) {
        close(wakeRead);
        close(wakeWrite);
    }
    xcb_disconnect(connection);
}

xcb_atom_t X11ClipboardOwner::atom(const char* name)
{
    // Blocks for the reply; an error yields XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

void X11ClipboardOwner::own(const std::string& copied, xcb_timestamp_t time)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (ended)
        return;
    // A newer copy overwrites one not yet taken, so only the latest claims the clipboard.
    copy = Copy{copied, time};
    // For example, two quick copies ask for serials 1 and 2. If takeClipboard runs after both, it
    // sets copiesTaken to 2 and both waits finish.
    const unsigned asked = ++copiesAsked;
    wakeServer();
    // Returns when this copy is taken, when the thread has ended, or after kCopyTime.
    taken.wait_for(lock, kCopyTime, [&] { return copiesTaken >= asked || ended; });
}

bool X11ClipboardOwner::hasEnded()
{
    std::lock_guard<std::mutex> lock(mutex);
    return ended;
}

std::optional<std::string> X11ClipboardOwner::ownText()
{
    std::lock_guard<std::mutex> lock(mutex);
    return text;
}

void X11ClipboardOwner::wakeServer()
{
    const char byte = 0;
    // A full pipe wakes the thread as well as one more byte would.
    [[maybe_unused]] const ssize_t written = write(wakeWrite, &byte, 1);
}

void X11ClipboardOwner::serve()
{
    while (!stopping && !xcb_connection_has_error(connection)) {
        // Drains events already read into XCB's buffer first, since poll would not report them.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            handle(*event);
            std::free(event);
        }
        pollfd watched[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {wakeRead, POLLIN, 0}};
        // A failed poll, such as an interrupted one, goes round the loop again.
        if (poll(watched, 2, -1) < 0)
            continue;
        if (watched[1].revents & POLLIN) {
            char bytes[64];
            // Empties the pipe, so several wakes cost one takeClipboard.
            while (read(wakeRead, bytes, sizeof(bytes)) > 0) {
            }
            takeClipboard();
        }
    }
    // Wakes waiting own calls so they return at once; hasEnded then lets shared start a new owner.
    std::lock_guard<std::mutex> lock(mutex);
    ended = true;
    taken.notify_all();
}

void X11ClipboardOwner::handle(const xcb_generic_event_t& event)
{
    // Errors come as events with type 0: a requestor that closed its window
    // before its answer came, which nobody needs to hear of.
    switch (event.response_type & 0x7F) {
    case XCB_SELECTION_REQUEST:
        answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        break;
    case XCB_SELECTION_CLEAR:
        // A clear may come after this process took the clipboard back.
        if (reinterpret_cast<const xcb_selection_clear_event_t&>(event).selection == clipboard
            && !ownsClipboard()) {
            std::lock_guard<std::mutex> lock(mutex);
            text.reset();
        }
        break;
    default:
        break;
    }
}

void X11ClipboardOwner::takeClipboard()
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!copy)
        return;
    const Copy taking = std::move(*copy);
    copy.reset();
    // The serial is read together with the copy, so copies made while the lock is released below
    // keep waiting for their own turn.
    const unsigned serial = copiesAsked;
    // Unlocked during the server round trips, so own and ownText do not wait on them.
    lock.unlock();
    xcb_set_selection_owner(connection, window, clipboard, taking.time);
    // Setting the owner reports nothing back. Asking again shows whether the server accepted it,
    // which it does not for a time older than the current owner's; in that case the text is not
    // kept.
    const bool owned = ownsClipboard();
    lock.lock();
    if (owned)
        text = taking.text;
    // Advances even when the server refused, so the copier stops waiting.
    copiesTaken = serial;
    taken.notify_all();
}

bool X11ClipboardOwner::ownsClipboard()
{
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, clipboard), nullptr);
    // A null reply, as on a lost connection, counts as not owned.
    const bool owned = reply && reply->owner == window;
    std::free(reply);
    return owned;
}

void X11ClipboardOwner::answer(const xcb_selection_request_event_t& request)
{
    // An event goes to the server as 32 bytes, more than the notify's struct
    // holds: all of them come from this union, zeroed through its first member.
    union {
        char bytes[32];
        xcb_selection_notify_event_t notify;
    } event{};
    static_assert(sizeof(event) == 32, "an X event is 32 bytes on the wire");
    xcb_selection_notify_event_t& reply = event.notify;
    reply.response_type = XCB_SELECTION_NOTIFY;
    reply.time = request.time;
    reply.requestor = request.requestor;
    reply.selection = request.selection;
    reply.target = request.target;
    reply.property = XCB_ATOM_NONE;
    // Clients older than the convention name no property: the target serves.
    const xcb_atom_t into = request.property != XCB_ATOM_NONE ? request.property : request.target;
    const std::optional<std::string> held = ownText();
    // Another selection, no held text, or an unknown target leaves property as NONE, which refuses
    // the request.
    if (request.selection == clipboard && held) {
        if (request.target == targets) {
            // Three 32-bit atoms: the targets this owner converts to.
            const xcb_atom_t offered[] = {targets, utf8String, XCB_ATOM_STRING};
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, into, XCB_ATOM_ATOM, 32, 3,
                                offered);
            reply.property = into;
        } else if (request.target == utf8String || request.target == XCB_ATOM_STRING) {
            // STRING asks for Latin-1, produced by latin1FromUtf8; UTF8_STRING gets the bytes as
            // held.
            const std::string sent = request.target == XCB_ATOM_STRING ? latin1FromUtf8(*held) : *held;
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor, into, request.target, 8,
                                static_cast<uint32_t>(sent.size()), sent.data());
            reply.property = into;
        }
    }
    // Sent to the requestor with an empty event mask, which delivers it to the window's owning
    // client.
    xcb_send_event(connection, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event.bytes);
    // Flushed here, because the thread next blocks in poll.
    xcb_flush(connection);
}

} // namespace VSTGUI
