/*
 * Implements the base view. It keeps its rectangle, its parent link and two reference-counted
 * background bitmaps, and forwards invalidation and coordinate conversion up the parent chain.
 * Every mouse, wheel and key event gets a not-handled default for subclasses to override. A parent
 * sets and clears the link through attached and removed.
 */
#include "platform/gui/CView.h"

#include <cstring>

#include "platform/gui/CBitmap.h"

namespace VSTGUI {

CView::CView(const CRect& size) : size(size), mouseableArea(size) {}

namespace {

// Remembers the new bitmap before forgetting the old one, so passing the bitmap already in the
// slot keeps it alive.
void replaceBitmap(CBitmap*& slot, CBitmap* bitmap)
{
    if (bitmap)
        bitmap->remember();
    if (slot)
        slot->forget();
    slot = bitmap;
}

} // namespace

CView::~CView()
{
    replaceBitmap(background, nullptr);
    replaceBitmap(disabledBackground, nullptr);
}

void CView::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, size);
    setDirty(false);
}

void CView::drawRect(CDrawContext* context, const CRect&)
{
    draw(context);
    setDirty(false);
}

void CView::invalidRect(const CRect& rect)
{
    // A view with no parent, or a hidden one, has nothing on screen to redraw, so the request
    // stops here.
    if (parentView && visible)
        parentView->invalidRect(rect);
}

CMouseEventResult CView::onMouseDown(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseUp(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseMoved(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseEntered(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseExited(CPoint&, const CButtonState&)
{
    return kMouseEventNotImplemented;
}

CMouseEventResult CView::onMouseCancel()
{
    return kMouseEventNotImplemented;
}

bool CView::onWheel(const CPoint&, const float&, const CButtonState&)
{
    return false;
}

bool CView::onWheel(const CPoint& where, const CMouseWheelAxis&, const float& distance, const CButtonState& buttons)
{
    return onWheel(where, distance, buttons);
}

int32_t CView::onKeyDown(VstKeyCode&)
{
    return -1;
}

int32_t CView::onKeyUp(VstKeyCode&)
{
    return -1;
}

bool CView::hitTest(const CPoint& where, const CButtonState&)
{
    return mouseableArea.pointInside(where);
}

void CView::setViewSize(const CRect& rect, bool invalidate)
{
    // The old area is invalidated at the parent before size changes, because invalid() afterwards
    // covers only the new area.
    if (invalidate && parentView)
        parentView->invalidRect(size);
    size = rect;
    if (invalidate)
        invalid();
}

CPoint& CView::localToFrame(CPoint& point) const
{
    // A plain view adds no offset of its own; only overrides shift the point, so the result is the
    // sum of those shifts along the parent chain.
    return parentView ? parentView->localToFrame(point) : point;
}

CPoint& CView::frameToLocal(CPoint& point) const
{
    return parentView ? parentView->frameToLocal(point) : point;
}

CFrame* CView::getFrame() const
{
    return parentView ? parentView->getFrame() : nullptr;
}

bool CView::contains(const CView* view) const
{
    // Walks up from view through its parents; a null view gives false.
    for (; view; view = view->getParentView())
        if (view == this)
            return true;
    return false;
}

bool CView::attached(CView* parent)
{
    parentView = parent;
    return true;
}

bool CView::removed(CView*)
{
    parentView = nullptr;
    return true;
}

void CView::setBackground(CBitmap* bitmap)
{
    replaceBitmap(background, bitmap);
    setDirty(true);
}

void CView::setDisabledBackground(CBitmap* bitmap)
{
    replaceBitmap(disabledBackground, bitmap);
    setDirty(true);
}

CBitmap* CView::getDrawBackground() const
{
    return !mouseEnabled && disabledBackground ? disabledBackground : background;
}

void CView::setVisible(bool state)
{
    if (visible == state)
        return;
    // Hiding invalidates while the view is still visible, and showing invalidates after the flag
    // is set, because invalidRect does nothing for a hidden view.
    if (!state)
        invalid();
    visible = state;
    if (state)
        invalid();
}

bool CView::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CView") == 0 || std::strcmp(type, "CBaseObject") == 0;
}

} // namespace VSTGUI
