#pragma once

#include <vector>

#include "platform/gui/CColor.h"
#include "platform/gui/CView.h"

namespace VSTGUI {

// A view that holds other views and owns one reference on each. Its children
// are placed in its own coordinates, whose origin is its top-left corner.
//
// Mouse events go to the top-most child under the pointer, and only to it:
// an event it leaves unhandled does not reach the views beneath. A handled
// mouse-down captures the moves and the mouse-up that follow; without it, a
// move only hovers and reaches the child under the pointer with no button
// held. A capture that ends without a mouse-up (the child is removed, or a
// new press comes first) is cancelled with onMouseCancel. The child that
// handles an event is kept alive while it does, so a handler may remove its
// own container; a removed child loses any capture or hover it held.
class CViewContainer : public CView {
public:
    explicit CViewContainer(const CRect& size);
    ~CViewContainer() override;

    // Takes over the caller's reference on the view.
    virtual bool addView(CView* view);
    // Drops the container's reference unless withForget is false.
    virtual bool removeView(CView* view, bool withForget = true);
    virtual bool removeAll(bool withForget = true);
    bool isChild(const CView* view) const;
    int32_t getNbViews() const { return static_cast<int32_t>(children.size()); }
    CView* getView(int32_t index) const;
    // The top-most visible, mouse-enabled child whose mouseable area holds
    // the point, given in the container's own coordinates.
    CView* getViewAt(const CPoint& where, const CButtonState& buttons = CButtonState()) const;

    virtual void setBackgroundColor(const CColor& color);
    const CColor& getBackgroundColor() const { return backgroundColor; }
    virtual void setBackgroundOffset(const CPoint& offset) { backgroundOffset = offset; }
    const CPoint& getBackgroundOffset() const { return backgroundOffset; }

    void draw(CDrawContext* context) override;
    void drawRect(CDrawContext* context, const CRect& updateRect) override;
    // Fills with the background colour, then draws the background bitmap
    // from the background offset; rect is in the container's coordinates.
    virtual void drawBackgroundRect(CDrawContext* context, const CRect& rect);

    // rect is in the container's own coordinates.
    void invalidRect(const CRect& rect) override;
    void invalid() override;

    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseCancel() override;
    bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons) override;
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                 const CButtonState& buttons) override;

    CPoint& localToFrame(CPoint& point) const override;
    CPoint& frameToLocal(CPoint& point) const override;
    bool isTypeOf(IdStringPtr type) const override;

protected:
    CPoint toLocal(const CPoint& where) const;
    void changeMouseOverView(CView* view, const CPoint& where, const CButtonState& buttons);
    void cancelMouseDown();

    std::vector<CView*> children;
    CView* mouseDownView = nullptr;
    CView* mouseOverView = nullptr;
    CColor backgroundColor = kTransparentCColor;
    CPoint backgroundOffset;
};

} // namespace VSTGUI
