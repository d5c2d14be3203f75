#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/CViewContainer.h"
#include "platform/gui/FramePopup.h"
#include "platform/gui/IPlatformFrameCallback.h"
#include "platform/gui/PlatformType.h"
#include "platform/gui/TextField.h"

namespace VSTGUI {

class IPlatformFrame;
class ITextFieldListener;
class VSTGUIEditorInterface;

// The root view of an editor. Opened on a platform window, it draws its views
// into a back buffer and shows the changed parts of it; it has no run loop
// of its own: RunLoop::pump hands it the window's events and calls idle.
class CFrame : public CViewContainer, public IPlatformFrameCallback {
public:
    CFrame(const CRect& size, VSTGUIEditorInterface* editor);
    ~CFrame() override;

    // parent is the id of the X11 window to embed in, or unused offscreen.
    virtual bool open(void* parent, PlatformType type = PlatformType::kDefaultNative);
    // Removes and releases all views, closes the window and drops the
    // reference the frame was created with.
    virtual void close();
    // Closes the window alone: the views stay, and the frame draws nothing
    // and takes no input any more.
    void closeWindow();
    bool isOpen() const { return platformFrame != nullptr; }

    // Draws and shows the frame at its new size, then resizes its window.
    virtual bool setSize(CCoord width, CCoord height);
    // The pointer's last known position in frame coordinates.
    virtual bool getCurrentMouseLocation(CPoint& where) const;
    // Redraws the dirty views and the invalid area and shows them.
    virtual void idle();
    // Hands the platform window's pending events to the frame.
    void processPlatformEvents();
    // The frame's pixels as last drawn (premultiplied ARGB), null while closed.
    cairo_surface_t* getBackBuffer() const { return backBuffer; }

    VSTGUIEditorInterface* getEditor() const { return editor; }
    void beginEdit(int32_t index);
    void endEdit(int32_t index);
    int32_t getKnobMode() const;

    void setFocusView(CView* view);
    CView* getFocusView() const { return focusView; }
    int32_t onKeyDown(VstKeyCode& keyCode) override;
    int32_t onKeyUp(VstKeyCode& keyCode) override;
    // Called by a container before it lets view go.
    void onViewRemoved(CView* view);

    // Shows popup over the frame. While it is open it takes all keyboard and
    // mouse input of the frame and its window; when it ends it closes, and
    // then ended hears whether it was confirmed. Removing owner, the view it
    // belongs to, or closing the frame closes it without a word. False when
    // the platform has no window for it or a popup is already open.
    bool openPopup(const std::shared_ptr<FramePopup>& popup, CView* owner, std::function<void(bool)> ended);
    FramePopup* getPopup() const { return popup.get(); }
    // Closes the open popup; nobody hears of it.
    void closePopup();
    // The screen's area in frame coordinates; false without a screen.
    bool getScreenArea(CRect& area) const;
    // The top-level window holding the frame's window; 0 without one.
    unsigned long getTopLevelWindow() const;

    // Opens a native text field over rect (frame coordinates) with the whole
    // text selected, as a popup; the listener hears how the edit ended.
    bool openTextField(const CRect& rect, const std::string& text, const TextFieldStyle& style, CView* owner,
                       ITextFieldListener* listener);
    // Null while no text field is open.
    TextField* getTextField() const;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;
    using CViewContainer::onWheel;

    void invalidRect(const CRect& rect) override;
    CFrame* getFrame() const override { return const_cast<CFrame*>(this); }
    bool isTypeOf(IdStringPtr type) const override;

    // The platform window's calls; each keeps the frame alive while it runs.
    void platformInvalidRect(const CRect& rect) override;
    CMouseEventResult platformOnMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult platformOnMouseExited(CPoint& where, const CButtonState& buttons) override;
    bool platformOnMouseWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                              const CButtonState& buttons) override;
    int32_t platformOnKeyDown(VstKeyCode& key) override;
    int32_t platformOnKeyUp(VstKeyCode& key) override;
    void platformOnPopupFocusLost() override;

private:
    void createBackBuffer();
    void invalidateDirtyViews(CViewContainer* container);
    void endPopup(FramePopup::Outcome outcome);

    VSTGUIEditorInterface* editor;
    std::shared_ptr<IPlatformFrame> platformFrame;
    cairo_surface_t* backBuffer = nullptr;
    CRect invalidArea;
    CPoint lastMouseLocation;
    CView* focusView = nullptr;
    std::shared_ptr<FramePopup> popup;
    CView* popupOwner = nullptr;
    std::function<void(bool)> popupEnded;
};

} // namespace VSTGUI
