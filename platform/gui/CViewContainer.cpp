/*
 * Implements a view container. Children are kept in a vector in drawing order, so drawing goes
 * first to last while hit tests search from the last, top-most child. Both drawing and events are
 * translated by the container's top-left corner. One captured child (mouseDownView) gets the moves
 * and release after a handled press, and one hovered child (mouseOverView) gets enter and exit
 * calls; removal clears both, and handlers run under a SharedPointer.
 */
#include "platform/gui/CViewContainer.h"

#include <algorithm>
#include <cstring>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {

CViewContainer::CViewContainer(const CRect& size) : CView(size) {}

CViewContainer::~CViewContainer()
{
    removeAll();
}

bool CViewContainer::addView(CView* view)
{
    if (!view)
        return false;
    children.push_back(view);
    // The view is attached first so that its invalidation can reach this container's parent chain.
    view->attached(this);
    view->invalid();
    return true;
}

bool CViewContainer::removeView(CView* view, bool withForget)
{
    auto it = std::find(children.begin(), children.end(), view);
    if (it == children.end())
        return false;
    // While still attached, so that a gesture it began reaches the frame.
    if (mouseDownView == view)
        cancelMouseDown();
    // Hover is dropped without an exit call to the removed view.
    if (mouseOverView == view)
        mouseOverView = nullptr;
    // The frame is told while the view is still attached to this container.
    if (CFrame* frame = getFrame())
        frame->onViewRemoved(view);
    // Invalidated before it is erased and detached, because a detached view's invalidRect no
    // longer reaches a parent.
    view->invalid();
    children.erase(it);
    view->removed(this);
    if (withForget)
        view->forget();
    return true;
}

bool CViewContainer::removeAll(bool withForget)
{
    // Removing from the back erases without shifting the remaining children.
    while (!children.empty())
        removeView(children.back(), withForget);
    return true;
}

bool CViewContainer::isChild(const CView* view) const
{
    return std::find(children.begin(), children.end(), view) != children.end();
}

CView* CViewContainer::getView(int32_t index) const
{
    return index >= 0 && index < getNbViews() ? children[index] : nullptr;
}

CView* CViewContainer::getViewAt(const CPoint& where, const CButtonState& buttons) const
{
    // Starts from the last child, which is drawn last and so lies on top.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CView* child = *it;
        if (child->isVisible() && child->getMouseEnabled() && child->hitTest(where, buttons))
            return child;
    }
    return nullptr;
}

void CViewContainer::setBackgroundColor(const CColor& color)
{
    backgroundColor = color;
    setDirty(true);
}

void CViewContainer::draw(CDrawContext* context)
{
    drawRect(context, size);
}

void CViewContainer::drawRect(CDrawContext* context, const CRect& updateRect)
{
    CRect area(updateRect);
    // Moves the update rectangle from the parent's coordinates into the container's own and clips
    // it to the container. For example, a container at (10,10) sized 100x100 with update
    // (0,0,50,50) gives area (0,0,40,40).
    area.offset(-size.left, -size.top);
    area.bound(CRect(0, 0, getWidth(), getHeight()));
    if (area.isEmpty())
        return;

    context->saveGlobalState();
    // After this translation, children draw at their own sizes, which are in container
    // coordinates.
    context->translate(size.left, size.top);
    context->setClipRect(area);
    drawBackgroundRect(context, area);
    for (CView* child : children) {
        if (!child->isVisible() || !child->checkUpdate(area))
            continue;
        CRect childArea(child->getViewSize());
        childArea.bound(area);
        if (childArea.isEmpty())
            continue;
        context->saveGlobalState();
        context->setClipRect(childArea);
        child->drawRect(context, childArea);
        // Each child draws under its own saved state, so one child's clip does not leak into the
        // next.
        context->restoreGlobalState();
    }
    context->restoreGlobalState();
    setDirty(false);
}

void CViewContainer::drawBackgroundRect(CDrawContext* context, const CRect& rect)
{
    // A fully transparent colour skips the fill.
    if (backgroundColor.alpha > 0) {
        context->setFillColor(backgroundColor);
        context->drawRect(rect, kDrawFilled);
    }
    if (background)
        background->draw(context, CRect(0, 0, getWidth(), getHeight()), backgroundOffset);
}

void CViewContainer::invalidRect(const CRect& rect)
{
    if (!parentView || !visible)
        return;
    CRect area(rect);
    // Converts to the parent's coordinates and clips to the container's area, so a child cannot
    // invalidate beyond it.
    area.offset(size.left, size.top);
    area.bound(size);
    if (!area.isEmpty())
        parentView->invalidRect(area);
}

void CViewContainer::invalid()
{
    // Covers the whole container in its own coordinates, since this invalidRect expects those
    // rather than size.
    invalidRect(CRect(0, 0, getWidth(), getHeight()));
}

CPoint CViewContainer::toLocal(const CPoint& where) const
{
    return CPoint(where.x - size.left, where.y - size.top);
}

CMouseEventResult CViewContainer::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // A press while the last one is still held: its release went elsewhere.
    cancelMouseDown();
    CPoint local = toLocal(where);
    SharedPointer<CView> target(getViewAt(local, buttons));
    if (!target)
        return kMouseEventNotHandled;
    const CMouseEventResult result = target->onMouseDown(local, buttons);
    // A handler that removed its own view leaves nothing to capture.
    if (result == kMouseEventHandled && target->getParentView() == this)
        mouseDownView = target.get();
    return result;
}

CMouseEventResult CViewContainer::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    if (!mouseDownView)
        return kMouseEventNotHandled;
    // The capture is cleared before the handler runs, so a handler that removes the view or starts
    // a new press finds no stale capture.
    SharedPointer<CView> target(std::exchange(mouseDownView, nullptr));
    CPoint local = toLocal(where);
    return target->onMouseUp(local, buttons);
}

CMouseEventResult CViewContainer::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    CPoint local = toLocal(where);
    if (mouseDownView) {
        SharedPointer<CView> target(mouseDownView);
        return target->onMouseMoved(local, buttons);
    }
    // No view handled a press: whatever buttons are held, the move only hovers.
    const CButtonState hovering(buttons.getModifierState());
    CView* view = getViewAt(local, hovering);
    if (view != mouseOverView)
        changeMouseOverView(view, local, hovering);
    SharedPointer<CView> target(mouseOverView);
    if (!target)
        return kMouseEventNotHandled;
    return target->onMouseMoved(local, hovering);
}

CMouseEventResult CViewContainer::onMouseCancel()
{
    cancelMouseDown();
    return kMouseEventHandled;
}

void CViewContainer::cancelMouseDown()
{
    if (!mouseDownView)
        return;
    // Cleared before onMouseCancel runs, so a cancel reached again from inside the handler does
    // nothing.
    SharedPointer<CView> target(std::exchange(mouseDownView, nullptr));
    target->onMouseCancel();
}

void CViewContainer::changeMouseOverView(CView* view, const CPoint& where, const CButtonState& buttons)
{
    SharedPointer<CView> previous(mouseOverView);
    SharedPointer<CView> next(view);
    // The new hover is recorded before the exit call, so an exit handler already sees the
    // pointer's new view.
    mouseOverView = view;
    if (previous) {
        CPoint point(where);
        previous->onMouseExited(point, buttons);
    }
    // The exit handler may have removed the view the pointer entered.
    if (next && mouseOverView == next.get() && isChild(next.get())) {
        CPoint point(where);
        next->onMouseEntered(point, buttons);
    }
}

CMouseEventResult CViewContainer::onMouseExited(CPoint& where, const CButtonState& buttons)
{
    if (mouseOverView)
        changeMouseOverView(nullptr, toLocal(where), buttons);
    return kMouseEventHandled;
}

bool CViewContainer::onWheel(const CPoint& where, const float& distance, const CButtonState& buttons)
{
    // The form without an axis is treated as a vertical wheel.
    return onWheel(where, kMouseWheelAxisY, distance, buttons);
}

bool CViewContainer::onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                             const CButtonState& buttons)
{
    const CPoint local = toLocal(where);
    SharedPointer<CView> target(getViewAt(local, buttons));
    if (!target)
        return false;
    // The wheel goes to whichever child is under the pointer, ignoring any capture held by
    // mouseDownView.
    return target->onWheel(local, axis, distance, buttons);
}

CPoint& CViewContainer::localToFrame(CPoint& point) const
{
    // Adds this container's origin, then continues up the chain; frameToLocal undoes this with the
    // parents first.
    point.offset(size.left, size.top);
    return CView::localToFrame(point);
}

CPoint& CViewContainer::frameToLocal(CPoint& point) const
{
    CView::frameToLocal(point);
    return point.offset(-size.left, -size.top);
}

bool CViewContainer::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CViewContainer") == 0 || CView::isTypeOf(type);
}

} // namespace VSTGUI
