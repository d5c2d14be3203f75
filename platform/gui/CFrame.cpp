/*
 * Implements the top-level container of an editor window. It owns a platform frame, either an
 * X11Frame or an OffscreenFrame, and a cairo back buffer of its own size. Views report damage
 * through invalidRect, which unites it into one rectangle. idle() invalidates dirty views, redraws
 * the gathered area into the back buffer and presents it. Platform events arrive through the
 * platformOn methods. These drop input once the window is closed, route it to an open popup, or
 * otherwise pass it to the view tree while recording the mouse location.
 */
#include "platform/gui/CFrame.h"

#include <cmath>
#include <cstring>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/ITextFieldListener.h"
#include "platform/gui/OffscreenFrame.h"
#include "platform/gui/RunLoop.h"
#include "platform/gui/SharedPointer.h"
#include "platform/gui/VSTGUIEditorInterface.h"
#include "platform/gui/X11Frame.h"

namespace VSTGUI {

namespace {

// The pixels the area touches, each whole: a pixel redrawn only in part
// would keep part of its old colour under the half-transparent edges drawn
// over it again, and come out unlike a full redraw.
CRect wholePixels(const CRect& area)
{
    return CRect(std::floor(area.left), std::floor(area.top), std::ceil(area.right), std::ceil(area.bottom));
}

} // namespace

CFrame::CFrame(const CRect& size, VSTGUIEditorInterface* editor) : CViewContainer(size), editor(editor) {}

CFrame::~CFrame()
{
    removeAll();
    // closeWindow does nothing when the frame was never opened or is already closed.
    closeWindow();
}

bool CFrame::open(void* parent, PlatformType type)
{
    // A frame opens only once until closeWindow resets platformFrame.
    if (platformFrame)
        return false;
    if (type == PlatformType::kOffscreen)
        platformFrame = std::make_shared<OffscreenFrame>();
    else
        platformFrame = X11Frame::open(this, parent, size);
    // If no window could be made, no back buffer is created and the frame does not join the run
    // loop.
    if (!platformFrame)
        return false;
    createBackBuffer();
    // Marks the frame for drawing, so the first idle fills the new buffer.
    invalid();
    RunLoop::instance().addFrame(this);
    return true;
}

void CFrame::close()
{
    removeAll();
    closeWindow();
    // Drops the reference the frame was created with. The caller must not use the frame after this
    // call.
    forget();
}

void CFrame::closeWindow()
{
    if (!platformFrame)
        return;
    // The popup goes first, while platformFrame is still there for closePopup to tell. The back
    // buffer goes last.
    closePopup();
    RunLoop::instance().removeFrame(this);
    platformFrame.reset();
    cairo_surface_destroy(backBuffer);
    backBuffer = nullptr;
}

void CFrame::createBackBuffer()
{
    if (backBuffer)
        cairo_surface_destroy(backBuffer);
    // Sizes are truncated, so 300.7 wide gives a 300-pixel buffer.
    backBuffer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(getWidth()),
                                            static_cast<int>(getHeight()));
}

bool CFrame::setSize(CCoord width, CCoord height)
{
    // An unchanged size does nothing and still reports success.
    if (width == getWidth() && height == getHeight())
        return true;
    CRect newSize(size.left, size.top, size.left + width, size.top + height);
    // The frame keeps its top-left corner, and the mouseable area follows the new extent.
    setViewSize(newSize, false);
    setMouseableArea(newSize);
    invalid();
    if (platformFrame) {
        // The new picture is shown before the window takes its new size, and
        // so before the host hears of it: the first picture a host can show
        // at the new size is the new one, whenever it grows its own window.
        createBackBuffer();
        idle();
        platformFrame->setSize(newSize);
    }
    return true;
}

bool CFrame::getCurrentMouseLocation(CPoint& where) const
{
    // Falls back to the last location a mouse event brought. It reports true either way.
    if (platformFrame && platformFrame->getCurrentMousePosition(where))
        return true;
    where = lastMouseLocation;
    return true;
}

void CFrame::invalidateDirtyViews(CViewContainer* container)
{
    for (int32_t i = 0; i < container->getNbViews(); ++i) {
        CView* view = container->getView(i);
        // Hidden views, and everything inside them, are skipped.
        if (!view->isVisible())
            continue;
        if (view->isDirty())
            view->invalid();
        if (auto* inner = dynamic_cast<CViewContainer*>(view))
            invalidateDirtyViews(inner);
    }
}

void CFrame::idle()
{
    if (!platformFrame)
        return;
    // Keeps the frame alive through the pass, even if drawing closes it.
    SharedPointer<CFrame> guard(this);
    invalidateDirtyViews(this);
    if (invalidArea.isEmpty())
        return;
    // An area of (2.5, 3.2)-(10.1, 8) becomes (2, 3)-(11, 8).
    const CRect area = wholePixels(invalidArea);
    // The area is cleared before drawing, so damage reported while drawing waits for the next
    // idle.
    invalidArea = CRect();
    {
        // The block ends the context, and with it its cairo context, before the surface is flushed
        // and shown.
        CDrawContext context(backBuffer);
        drawRect(&context, area);
    }
    cairo_surface_flush(backBuffer);
    platformFrame->present(backBuffer, area);
}

void CFrame::processPlatformEvents()
{
    // A handler may close the frame; the window stays until its loop is done.
    std::shared_ptr<IPlatformFrame> window = platformFrame;
    // Only the local copy is used, so a reset of platformFrame during processEvents does not free
    // the window.
    if (window)
        window->processEvents();
}

void CFrame::invalidRect(const CRect& rect)
{
    CRect area(rect);
    // Damage is held to the frame. On a 400×300 frame, (-5,-5)-(10,10) adds (0,0)-(10,10).
    area.bound(CRect(0, 0, getWidth(), getHeight()));
    invalidArea.unite(area);
}

void CFrame::beginEdit(int32_t index)
{
    if (editor)
        editor->beginEdit(index);
}

void CFrame::endEdit(int32_t index)
{
    if (editor)
        editor->endEdit(index);
}

int32_t CFrame::getKnobMode() const
{
    // Without an editor, knobs use circular mode.
    return editor ? editor->getKnobMode() : kCircularMode;
}

void CFrame::setFocusView(CView* view)
{
    // Focusing the focused view again sends no focus calls.
    if (view == focusView)
        return;
    CView* previous = focusView;
    // The new view is recorded before the old one hears looseFocus.
    focusView = view;
    if (previous)
        previous->looseFocus();
    if (focusView)
        focusView->takeFocus();
}

void CFrame::onViewRemoved(CView* view)
{
    // Focus is dropped without calling looseFocus. A popup whose owner lies in the removed view is
    // closed.
    if (view->contains(focusView))
        focusView = nullptr;
    if (popup && view->contains(popupOwner))
        closePopup();
}

bool CFrame::openPopup(const std::shared_ptr<FramePopup>& newPopup, CView* owner, std::function<void(bool)> ended)
{
    // One popup at a time, only with a window, and only if the platform accepts it. Otherwise
    // nothing changes and ended is never called.
    if (popup || !platformFrame || !platformFrame->openPopup(newPopup))
        return false;
    popup = newPopup;
    popupOwner = owner;
    popupEnded = std::move(ended);
    return true;
}

void CFrame::closePopup()
{
    if (!popup)
        return;
    popup.reset();
    popupOwner = nullptr;
    // The callback is dropped uncalled. endPopup takes it out first when it needs to call it.
    popupEnded = nullptr;
    if (platformFrame)
        platformFrame->closePopup();
}

unsigned long CFrame::getTopLevelWindow() const
{
    // 0 without a window.
    return platformFrame ? platformFrame->getTopLevelWindow() : 0;
}

bool CFrame::getScreenArea(CRect& area) const
{
    // False without a window.
    return platformFrame && platformFrame->getScreenArea(area);
}

// The popup's windows are gone before anyone hears of its end, so that
// whatever they open gets the keyboard and the mouse.
void CFrame::endPopup(FramePopup::Outcome outcome)
{
    // kOpen means the popup keeps running.
    if (outcome == FramePopup::kOpen || !popup)
        return;
    // Moved out first, because closePopup clears popupEnded.
    std::function<void(bool)> ended = std::move(popupEnded);
    closePopup();
    if (ended)
        ended(outcome == FramePopup::kConfirmed);
}

bool CFrame::openTextField(const CRect& rect, const std::string& text, const TextFieldStyle& style, CView* owner,
                           ITextFieldListener* listener)
{
    // The field gets the window's clipboard, or none when there is no window.
    auto field = std::make_shared<TextField>(rect, text, style, platformFrame ? platformFrame->getClipboard() : nullptr);
    // The lambda holds the field, so its text can still be read after closePopup has let go of it.
    return openPopup(field, owner, [field, listener](bool confirmed) {
        if (listener)
            listener->textFieldEnded(field->getText(), confirmed);
    });
}

TextField* CFrame::getTextField() const
{
    // Null when no popup is open, or when the open popup is not a text field.
    return dynamic_cast<TextField*>(popup.get());
}

int32_t CFrame::onKeyDown(VstKeyCode& keyCode)
{
    // The reference keeps the focus view alive while it handles the key. -1 means no view took it.
    SharedPointer<CView> target(focusView);
    return target ? target->onKeyDown(keyCode) : -1;
}

int32_t CFrame::onKeyUp(VstKeyCode& keyCode)
{
    SharedPointer<CView> target(focusView);
    return target ? target->onKeyUp(keyCode) : -1;
}

CMouseEventResult CFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // Each mouse entry records the location that getCurrentMouseLocation falls back on.
    lastMouseLocation = where;
    return CViewContainer::onMouseDown(where, buttons);
}

CMouseEventResult CFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    lastMouseLocation = where;
    return CViewContainer::onMouseUp(where, buttons);
}

CMouseEventResult CFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    lastMouseLocation = where;
    return CViewContainer::onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    lastMouseLocation = where;
    return CViewContainer::onMouseExited(where, buttons);
}

bool CFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                     const CButtonState& buttons)
{
    lastMouseLocation = where;
    return CViewContainer::onWheel(where, axis, distance, buttons);
}

bool CFrame::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CFrame") == 0 || CViewContainer::isTypeOf(type);
}

void CFrame::platformInvalidRect(const CRect& rect)
{
    invalidRect(rect);
}

// While a popup is open, the views get no input: the popup takes the keys
// and the mouse, and the wheel does nothing. A frame whose window closed
// takes none either, though the window's loop may still hand it events.
CMouseEventResult CFrame::platformOnMouseDown(CPoint& where, const CButtonState& buttons)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return kMouseEventNotHandled;
    // The local copy keeps the popup alive while its handler runs and endPopup resets the member.
    if (std::shared_ptr<FramePopup> open = popup) {
        // The popup takes the press wherever it is, and the outcome may end it.
        endPopup(open->onMouseDown(where, buttons));
        return kMouseEventHandled;
    }
    return onMouseDown(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseMoved(CPoint& where, const CButtonState& buttons)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return kMouseEventNotHandled;
    if (popup) {
        popup->onMouseMoved(where, buttons);
        return kMouseEventHandled;
    }
    return onMouseMoved(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseUp(CPoint& where, const CButtonState& buttons)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return kMouseEventNotHandled;
    if (popup) {
        // The release reaches the popup without its position or buttons, and its result cannot end
        // the popup.
        popup->onMouseUp();
        return kMouseEventHandled;
    }
    return onMouseUp(where, buttons);
}

CMouseEventResult CFrame::platformOnMouseExited(CPoint& where, const CButtonState& buttons)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return kMouseEventNotHandled;
    if (popup)
        return kMouseEventHandled;
    return onMouseExited(where, buttons);
}

bool CFrame::platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                                  const CButtonState& buttons)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return false;
    if (popup)
        return true;
    return onWheel(where, axis, distance, buttons);
}

int32_t CFrame::platformOnKeyDown(VstKeyCode& key)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return -1;
    if (std::shared_ptr<FramePopup> open = popup) {
        // A key press may end the popup, confirmed or not, as its handler decides.
        endPopup(open->onKeyDown(key));
        return 1;
    }
    return onKeyDown(key);
}

int32_t CFrame::platformOnKeyUp(VstKeyCode& key)
{
    SharedPointer<CFrame> guard(this);
    if (!isOpen())
        return -1;
    // Key releases are swallowed while a popup is open.
    if (popup)
        return 1;
    return onKeyUp(key);
}

void CFrame::platformOnPopupFocusLost()
{
    SharedPointer<CFrame> guard(this);
    // Losing focus ends the popup only if its onFocusLost says so.
    if (std::shared_ptr<FramePopup> open = popup)
        endPopup(open->onFocusLost());
}

} // namespace VSTGUI
