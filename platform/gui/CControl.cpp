/*
 * Implements a control's value, tag and edit-gesture handling. setValue and bounceValue hold the
 * value to vmin..vmax. Tag changes and edit gestures go to the listener and the frame's editor,
 * and beginDrag and endDrag pair one beginEdit with one endEdit per drag. Dirtiness compares value
 * with oldValue, which setDirty moves apart or together.
 */
#include "platform/gui/CControl.h"

#include <cstring>

#include "platform/gui/CControlListener.h"
#include "platform/gui/CFrame.h"

namespace VSTGUI {

CControl::CControl(const CRect& size, CControlListener* listener, int32_t tag, CBitmap* bitmap)
    : CView(size), listener(listener), tag(tag)
{
    setBackground(bitmap);
}

void CControl::setValue(float newValue)
{
    // With vmin 0 and vmax 1, 1.5 becomes 1 and -0.2 becomes 0.
    if (newValue < vmin)
        newValue = vmin;
    else if (newValue > vmax)
        newValue = vmax;
    value = newValue;
}

void CControl::bounceValue()
{
    if (value > vmax)
        value = vmax;
    else if (value < vmin)
        value = vmin;
}

void CControl::setTag(int32_t newTag)
{
    // The listener hears before and after the change, so it can act on the old tag and then on the
    // new one.
    if (listener)
        listener->controlTagWillChange(this);
    tag = newTag;
    if (listener)
        listener->controlTagDidChange(this);
}

void CControl::beginEdit()
{
    if (listener)
        listener->controlBeginEdit(this);
    if (CFrame* frame = getFrame())
        frame->beginEdit(tag);
}

void CControl::endEdit()
{
    // The editor hears of the end before the listener does, the reverse of the order in beginEdit.
    if (CFrame* frame = getFrame())
        frame->endEdit(tag);
    if (listener)
        listener->controlEndEdit(this);
}

void CControl::valueChanged()
{
    if (listener)
        listener->valueChanged(this);
}

CMouseEventResult CControl::onMouseCancel()
{
    return endDrag();
}

void CControl::beginDrag()
{
    // A second press during a drag starts no second gesture.
    if (dragging)
        return;
    beginEdit();
    dragging = true;
}

CMouseEventResult CControl::endDrag()
{
    // Without a running drag nothing is reported. A cancel after the release therefore does not
    // call endEdit a second time.
    if (!dragging)
        return kMouseEventNotHandled;
    dragging = false;
    endEdit();
    return kMouseEventHandled;
}

bool CControl::isDirty() const
{
    return oldValue != value || CView::isDirty();
}

void CControl::setDirty(bool state)
{
    // With value 0.3, marking dirty sets oldValue to -1. With value -1 it sets oldValue to 0.
    CView::setDirty(state);
    // Marking dirty must leave the old value different from the value.
    if (state)
        oldValue = value != -1.f ? -1.f : 0.f;
    else
        oldValue = value;
}

void CControl::copyValuesTo(CControl& copy) const
{
    copy.value = value;
    copy.oldValue = oldValue;
    copy.defaultValue = defaultValue;
    copy.vmin = vmin;
    copy.vmax = vmax;
    copy.backOffset = backOffset;
}

bool CControl::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CControl") == 0 || CView::isTypeOf(type);
}

} // namespace VSTGUI
