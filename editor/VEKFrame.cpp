/*
 * Sends the frame's mouse and wheel events to the modal view while one is set, and to the frame's
 * usual handling otherwise; closing the modal clears it and redraws the whole frame.
 */
#include "editor/VEKFrame.h"

#include "platform/gui/SharedPointer.h"

using namespace VSTGUI;

VEKFrame::VEKFrame(const CRect& size, VSTGUIEditorInterface* editor) : CFrame(size, editor) {}

CMouseEventResult VEKFrame::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!modalView)
        return CFrame::onMouseDown(where, buttons);
    // The reference keeps the modal view alive through its handler, even if that handler closes
    // the modal or removes the view from the frame.
    SharedPointer<CView> modal(modalView);
    return modal->onMouseDown(where, buttons);
}

CMouseEventResult VEKFrame::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    if (!modalView)
        return CFrame::onMouseUp(where, buttons);
    SharedPointer<CView> modal(modalView);
    return modal->onMouseUp(where, buttons);
}

CMouseEventResult VEKFrame::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!modalView)
        return CFrame::onMouseMoved(where, buttons);
    SharedPointer<CView> modal(modalView);
    return modal->onMouseMoved(where, buttons);
}

bool VEKFrame::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                       const CButtonState& buttons)
{
    if (!modalView)
        return CFrame::onWheel(where, axis, distance, buttons);
    SharedPointer<CView> modal(modalView);
    return modal->onWheel(where, axis, distance, buttons);
}

void VEKFrame::closeModal()
{
    // Redrawing the whole frame clears whatever the modal view drew over the other views.
    modalView = nullptr;
    invalid();
}
