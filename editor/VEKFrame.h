#pragma once

#include "platform/gui/CFrame.h"

// The editor's root frame. While a modal view is set, it takes the mouse and
// wheel events, in frame coordinates, in place of the frame's views.
class VEKFrame : public VSTGUI::CFrame {
public:
    VEKFrame(const VSTGUI::CRect& size, VSTGUI::VSTGUIEditorInterface* editor);

    VSTGUI::CMouseEventResult onMouseDown(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseUp(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    VSTGUI::CMouseEventResult onMouseMoved(VSTGUI::CPoint& where, const VSTGUI::CButtonState& buttons) override;
    bool onWheel(const VSTGUI::CPoint& where, const VSTGUI::CMouseWheelAxis& axis, const float& distance,
                 const VSTGUI::CButtonState& buttons) override;
    using CFrame::onWheel;

    // The frame does not own the modal view.
    void makeModal(VSTGUI::CView* view) { modalView = view; }
    // Ends the modal routing and redraws the whole frame.
    void closeModal();
    virtual VSTGUI::CView* getModal() const { return modalView; }
    void setGetsFocus(bool state) { getsFocus = state; }

private:
    VSTGUI::CView* modalView = nullptr;
    bool getsFocus = false;
};
