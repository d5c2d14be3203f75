/*
 * Embeds the editor as a child of the host's window on a display connection of its own. open
 * creates and maps that window under an error trap, and processEvents later drains the
 * connection's queue. It passes events for the frame's window or an open popup to the callback,
 * offsetting popup events by the popup's top-left so the callback sees frame coordinates. present
 * hands the back buffer to X11WindowPicture and keeps a reference to it, so the popup can be
 * repainted from it. Once the host destroys the window, the destroyed flag makes later calls
 * return without acting.
 */
#include "platform/gui/X11Frame.h"

#include <X11/Xutil.h>

#include <cstdint>

#include "platform/gui/IPlatformFrameCallback.h"
#include "platform/gui/X11ErrorTrap.h"
#include "platform/gui/X11EventTranslator.h"
#include "platform/gui/X11RootPosition.h"

namespace VSTGUI {

namespace {

// StructureNotifyMask brings the DestroyNotify that sets destroyed; no focus changes are selected
// for the frame's own window.
constexpr long kEventMask = ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask
                            | EnterWindowMask | LeaveWindowMask | KeyPressMask | KeyReleaseMask
                            | StructureNotifyMask;

// Scans the window's property list linearly; a failed list gives a count of 0 and a result of
// false.
bool hasProperty(Display* display, Window window, Atom property)
{
    int propertyCount = 0;
    Atom* properties = XListProperties(display, window, &propertyCount);
    bool found = false;
    for (int i = 0; i < propertyCount; ++i)
        found = found || properties[i] == property;
    if (properties)
        XFree(properties);
    return found;
}

} // namespace

std::shared_ptr<X11Frame> X11Frame::open(IPlatformFrameCallback* callback, void* parent, const CRect& size)
{
    // The host passes the X window id inside the pointer value.
    const auto parentWindow = static_cast<Window>(reinterpret_cast<uintptr_t>(parent));
    if (parentWindow == 0)
        return nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return nullptr;

    Window window = 0;
    XWindowAttributes windowAttributes{};
    bool created = false;
    {
        // A parent id that names no window makes XCreateWindow fail. The trap keeps that error
        // from reaching the host's handler, and hasFailed reports it.
        X11ErrorTrap trap(display);
        XSetWindowAttributes attributes{};
        attributes.event_mask = kEventMask;
        // With no background pixmap the server does not clear exposed areas before they are
        // painted again; NorthWest gravity keeps the contents in place on resize.
        attributes.background_pixmap = None;
        attributes.bit_gravity = NorthWestGravity;
        window = XCreateWindow(display, parentWindow, static_cast<int>(size.left), static_cast<int>(size.top),
                               static_cast<unsigned>(size.getWidth()), static_cast<unsigned>(size.getHeight()), 0,
                               CopyFromParent, InputOutput, CopyFromParent, CWEventMask | CWBackPixmap | CWBitGravity,
                               &attributes);
        // The first hasFailed syncs, so a creation error is known before the attributes are asked
        // for; the second covers the query itself.
        created = !trap.hasFailed() && XGetWindowAttributes(display, window, &windowAttributes) && !trap.hasFailed();
        if (created)
            XMapWindow(display, window);
    }
    if (!created) {
        // Closing the connection also frees a window it created before the failure.
        XCloseDisplay(display);
        return nullptr;
    }
    return std::shared_ptr<X11Frame>(new X11Frame(callback, display, window, windowAttributes));
}

X11Frame::X11Frame(IPlatformFrameCallback* callback, Display* display, Window window,
                   const XWindowAttributes& attributes)
    : callback(callback),
      display(display),
      window(window),
      picture(std::make_unique<X11WindowPicture>(display, window, attributes)),
      clipboard(display, window)
{
}

X11Frame::~X11Frame()
{
    // The popup and picture use the display and so are released before it closes.
    popupWindow.reset();
    // Its pixmap lives on the display, which closes below.
    picture.reset();
    // Drops the reference taken in present.
    if (lastBackBuffer)
        cairo_surface_destroy(lastBackBuffer);
    // Skipped after DestroyNotify, since the id no longer names a window.
    if (!destroyed) {
        X11ErrorTrap trap(display);
        XDestroyWindow(display, window);
    }
    XCloseDisplay(display);
}

void X11Frame::processEvents()
{
    X11ErrorTrap trap(display);
    bool handled = false;
    // XPending does not block. Events for other windows, such as ones left after the popup closed,
    // are read and dropped.
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xany.window == window) {
            handle(event, CPoint(0, 0));
            handled = true;
        } else if (popupWindow && event.xany.window == popupWindow->getWindow()) {
            handlePopupEvent(event);
            handled = true;
        }
    }
    // After a batch with handled events, the popup is repainted once from the last presented
    // pixels.
    if (handled && popupWindow)
        popupWindow->paint(lastBackBuffer);
}

void X11Frame::handlePopupEvent(XEvent& event)
{
    switch (event.type) {
    case Expose:
        popupWindow->paint(lastBackBuffer);
        break;
    case FocusOut:
        // Focus moving into the window or the pointer's own notices are no
        // loss, nor a focus move while the popup holds the keyboard: the keys
        // still come here. Once its grab is gone, focus moves are normal again.
        if ((event.xfocus.mode == NotifyNormal
             || (event.xfocus.mode == NotifyWhileGrabbed && !popupWindow->holdsKeyboard()))
            && event.xfocus.detail != NotifyInferior && event.xfocus.detail != NotifyPointer)
            callback->platformOnPopupFocusLost();
        break;
    case ButtonPress:
    case ButtonRelease:
        // A press on another X screen comes without a position: outside.
        if (!event.xbutton.same_screen)
            event.xbutton.x = event.xbutton.y = -1;
        // Popup coordinates are shifted by the popup's top-left into frame coordinates, so -1,-1
        // lands just outside the popup.
        handle(event, popupWindow->getArea().getTopLeft());
        break;
    default:
        handle(event, popupWindow->getArea().getTopLeft());
        break;
    }
}

void X11Frame::handle(XEvent& event, const CPoint& origin)
{
    switch (event.type) {
    case DestroyNotify:
        destroyed = true;
        break;
    case Expose: {
        const XExposeEvent& e = event.xexpose;
        // When the picture repaints exposures itself, nothing is invalidated. Otherwise the
        // exposed area is redrawn through the callback: x 10, y 20, width 30, height 40 becomes
        // the rect (10, 20, 40, 60).
        if (!picture->paintsExposures())
            callback->platformInvalidRect(CRect(e.x, e.y, e.x + e.width, e.y + e.height));
        break;
    }
    case ButtonPress:
        handleButtonPress(event.xbutton, origin);
        break;
    case ButtonRelease:
        handleButtonRelease(event.xbutton, origin);
        break;
    case MotionNotify: {
        CPoint where = CPoint(origin.x + event.xmotion.x, origin.y + event.xmotion.y);
        callback->platformOnMouseMoved(where, X11EventTranslator::buttonsFromState(event.xmotion.state));
        break;
    }
    case EnterNotify:
    case LeaveNotify:
        handleCrossing(event.xcrossing);
        break;
    case KeyPress:
        handleKey(event.xkey, true);
        break;
    case SelectionNotify:
        // The reply to a paste request made through the clipboard.
        clipboard.receive(event.xselection);
        break;
    case KeyRelease:
        handleKey(event.xkey, false);
        break;
    default:
        break;
    }
}

void X11Frame::handleButtonPress(const XButtonEvent& event, const CPoint& origin)
{
    // Recorded so that a later copy or paste can use the server time of the user's latest event.
    clipboard.setEventTime(event.time);
    CPoint where = CPoint(origin.x + event.x, origin.y + event.y);
    // The state holds the modifiers and the buttons held before this one.
    CButtonState modifiers(X11EventTranslator::buttonsFromState(event.state).getModifierState());
    // Buttons 4 to 7 are the wheel's steps, up, down, left and right.
    if (event.button >= 4 && event.button <= 7) {
        // Button 4 gives Y +1, 5 gives Y -1, 6 gives X +1 and 7 gives X -1.
        const CMouseWheelAxis axis = event.button <= 5 ? kMouseWheelAxisY : kMouseWheelAxisX;
        const float distance = (event.button == 4 || event.button == 6) ? 1.f : -1.f;
        callback->platformOnMouseWheel(where, axis, distance, modifiers);
        return;
    }
    const int32_t button = X11EventTranslator::buttonFromNumber(event.button);
    if (button == 0)
        return;
    CButtonState buttons(modifiers() | button);
    // A press of the same button close enough in time and place to the last one is reported with
    // kDoubleClick added.
    if (doubleClicks.press(button, static_cast<uint32_t>(event.time), where))
        buttons |= kDoubleClick;
    callback->platformOnMouseDown(where, buttons);
}

void X11Frame::handleButtonRelease(const XButtonEvent& event, const CPoint& origin)
{
    const int32_t button = X11EventTranslator::buttonFromNumber(event.button);
    if (button == 0)
        return;
    CPoint where = CPoint(origin.x + event.x, origin.y + event.y);
    CButtonState modifiers(X11EventTranslator::buttonsFromState(event.state).getModifierState());
    callback->platformOnMouseUp(where, CButtonState(modifiers() | button));
}

// A window manager's click grab wraps each press in a grab and an ungrab
// crossing, with the button already held: the pointer did not move, so they
// are no events at all. Any other crossing only hovers, whatever is held.
void X11Frame::handleCrossing(const XCrossingEvent& event)
{
    if (event.mode != NotifyNormal)
        return;
    CPoint where = CPoint(event.x, event.y);
    const CButtonState modifiers(X11EventTranslator::buttonsFromState(event.state).getModifierState());
    // Entering reports a move, so hovering starts at once.
    if (event.type == EnterNotify)
        callback->platformOnMouseMoved(where, modifiers);
    else
        callback->platformOnMouseExited(where, modifiers);
}

void X11Frame::handleKey(XKeyEvent& event, bool down)
{
    clipboard.setEventTime(event.time);
    KeySym keysym = 0;
    // Only the keysym is wanted. XLookupString applies Shift and Lock to it, so it matches what
    // was typed.
    XLookupString(&event, nullptr, 0, &keysym, nullptr);
    // As on the kit's other platforms, a modifier key alone is no key press.
    if (IsModifierKey(keysym))
        return;
    VstKeyCode key = X11EventTranslator::keyCode(keysym, event.state);
    if (down)
        callback->platformOnKeyDown(key);
    else
        callback->platformOnKeyUp(key);
}

void X11Frame::present(cairo_surface_t* backBuffer, const CRect& rect)
{
    if (destroyed)
        return;
    // A new buffer replaces the held reference, and the same one is not referenced twice.
    if (backBuffer != lastBackBuffer) {
        if (lastBackBuffer)
            cairo_surface_destroy(lastBackBuffer);
        lastBackBuffer = cairo_surface_reference(backBuffer);
    }
    X11ErrorTrap trap(display);
    picture->present(backBuffer, rect);
    // The popup lies over the frame, so a present that overlaps it must repaint it on top.
    if (popupWindow && rect.rectOverlap(popupWindow->getArea()))
        popupWindow->paint(backBuffer);
}

void X11Frame::setSize(const CRect& size)
{
    if (destroyed)
        return;
    X11ErrorTrap trap(display);
    // Only the size changes; the position set at creation stays.
    XResizeWindow(display, window, static_cast<unsigned>(size.getWidth()), static_cast<unsigned>(size.getHeight()));
}

bool X11Frame::getScreenArea(CRect& area) const
{
    if (destroyed)
        return false;
    X11ErrorTrap trap(display);
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    // x and y are the window's origin on the root, so the screen is expressed in the window's own
    // coordinates. A window at (100, 50) on a 1920x1080 screen gives (-100, -50, 1820, 1030).
    if (!positionOnRoot(display, window, 0, 0, attributes, x, y) || trap.hasFailed())
        return false;
    area = CRect(-x, -y, WidthOfScreen(attributes.screen) - x, HeightOfScreen(attributes.screen) - y);
    return true;
}

// The host's own top-level window is the one the window manager marked with
// WM_STATE; without a window manager, the ancestor just below the root.
unsigned long X11Frame::getTopLevelWindow() const
{
    if (destroyed)
        return 0;
    X11ErrorTrap trap(display);
    // Interned with create set, so the atom exists even before a window manager uses it.
    const Atom managed = XInternAtom(display, "WM_STATE", False);
    for (Window current = window;;) {
        if (hasProperty(display, current, managed))
            return trap.hasFailed() ? 0 : current;
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        const bool asked = XQueryTree(display, current, &root, &parent, &children, &count);
        if (children)
            XFree(children);
        if (!asked || trap.hasFailed())
            return 0;
        // Stops below the root; a None parent also ends the walk.
        if (parent == root || parent == None)
            return current;
        current = parent;
    }
}

bool X11Frame::openPopup(const std::shared_ptr<FramePopup>& popup)
{
    // One popup at a time, and none after the window is gone.
    if (destroyed || popupWindow)
        return false;
    popupWindow = X11PopupWindow::open(display, window, popup);
    return popupWindow != nullptr;
}

void X11Frame::closePopup()
{
    popupWindow.reset();
}

bool X11Frame::getCurrentMousePosition(CPoint& where) const
{
    Window root = 0;
    Window child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    if (destroyed)
        return false;
    X11ErrorTrap trap(display);
    if (!XQueryPointer(display, window, &root, &child, &rootX, &rootY, &x, &y, &mask))
        return false;
    where = CPoint(x, y);
    return true;
}

} // namespace VSTGUI
