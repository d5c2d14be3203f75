#include "platform/gui/X11PopupWindow.h"

#include <cmath>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/FramePopup.h"
#include "platform/gui/X11ErrorTrap.h"
#include "platform/gui/X11RootPosition.h"

namespace VSTGUI {

namespace {

constexpr long kEventMask =
    ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask | KeyReleaseMask
    | FocusChangeMask;
constexpr unsigned kPointerMask = ButtonPressMask | ButtonReleaseMask | PointerMotionMask;

// The whole pixels the popup covers.
CRect pixelArea(const CRect& rect)
{
    CRect area(std::round(rect.left), std::round(rect.top), std::round(rect.right), std::round(rect.bottom));
    if (area.getWidth() < 1)
        area.right = area.left + 1;
    if (area.getHeight() < 1)
        area.bottom = area.top + 1;
    return area;
}

// Where a popup that leaves the frame goes: on the frame's root window, at
// the place of area in the frame.
bool placeOnScreen(Display* display, Window frameWindow, const CRect& area, Window& parent, CPoint& at)
{
    XWindowAttributes frameAttributes{};
    int x = 0, y = 0;
    if (!positionOnRoot(display, frameWindow, static_cast<int>(area.left), static_cast<int>(area.top), frameAttributes,
                        x, y))
        return false;
    parent = frameAttributes.root;
    at = CPoint(x, y);
    return true;
}

} // namespace

std::unique_ptr<X11PopupWindow> X11PopupWindow::open(Display* display, Window frameWindow,
                                                     const std::shared_ptr<FramePopup>& popup)
{
    const CRect area = pixelArea(popup->getRect());
    Window window = 0;
    XWindowAttributes windowAttributes{};
    {
        X11ErrorTrap trap(display);
        Window parent = frameWindow;
        CPoint at = area.getTopLeft();
        XSetWindowAttributes attributes{};
        attributes.event_mask = kEventMask;
        attributes.background_pixmap = None;
        unsigned long valueMask = CWEventMask | CWBackPixmap;
        if (popup->mayLeaveFrame()) {
            if (!placeOnScreen(display, frameWindow, area, parent, at) || trap.hasFailed())
                return nullptr;
            attributes.override_redirect = True;
            valueMask |= CWOverrideRedirect;
        }
        window = XCreateWindow(display, parent, static_cast<int>(at.x), static_cast<int>(at.y),
                               static_cast<unsigned>(area.getWidth()), static_cast<unsigned>(area.getHeight()), 0,
                               CopyFromParent, InputOutput, CopyFromParent, valueMask, &attributes);
        if (trap.hasFailed())
            return nullptr;
        if (!XGetWindowAttributes(display, window, &windowAttributes) || trap.hasFailed()) {
            XDestroyWindow(display, window);
            return nullptr;
        }
        XMapRaised(display, window);
    }
    std::unique_ptr<X11PopupWindow> popupWindow(new X11PopupWindow(display, window, windowAttributes, area, popup));
    popupWindow->takeInput();
    return popupWindow;
}

X11PopupWindow::X11PopupWindow(Display* display, Window window, const XWindowAttributes& attributes,
                               const CRect& area, const std::shared_ptr<FramePopup>& popup)
    : display(display), window(window), area(area), popup(popup), presenter(display, attributes)
{
}

// Without the grab (another client holds one, or the frame is not shown)
// the popup still works: presses on the frame reach it through the frame,
// and it hears when it loses the focus. With the pointer held, it holds the
// keyboard too: a host or window manager that moves the focus as the popup
// opens (its own click handling does) would otherwise take the keys away.
// The keyboard is held only with the pointer, so that a press elsewhere
// always reaches the popup and ends it.
void X11PopupWindow::takeInput()
{
    X11ErrorTrap trap(display);
    int revert = 0;
    XGetInputFocus(display, &previousFocus, &revert);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    pointerGrabbed = XGrabPointer(display, window, False, kPointerMask, GrabModeAsync, GrabModeAsync, None, None,
                                  CurrentTime)
                     == GrabSuccess;
    keyboardGrabbed = pointerGrabbed
                      && XGrabKeyboard(display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime)
                             == GrabSuccess;
}

X11PopupWindow::~X11PopupWindow()
{
    X11ErrorTrap trap(display);
    if (keyboardGrabbed)
        XUngrabKeyboard(display, CurrentTime);
    if (pointerGrabbed)
        XUngrabPointer(display, CurrentTime);
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    if (focus == window && previousFocus != window)
        XSetInputFocus(display, previousFocus, RevertToParent, CurrentTime);
    XDestroyWindow(display, window);
}

void X11PopupWindow::paint(cairo_surface_t* frameBackBuffer)
{
    const int width = static_cast<int>(area.getWidth());
    const int height = static_cast<int>(area.getHeight());
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (frameBackBuffer) {
        cairo_t* cr = cairo_create(image);
        cairo_set_source_surface(cr, frameBackBuffer, -area.left, -area.top);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    {
        CDrawContext context(image);
        context.translate(-area.left, -area.top);
        popup->draw(&context);
    }
    X11ErrorTrap trap(display);
    presenter.present(window, image, CRect(0, 0, width, height));
    cairo_surface_destroy(image);
}

} // namespace VSTGUI
