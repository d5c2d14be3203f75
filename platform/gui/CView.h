#pragma once

#include <cstdint>

#include "platform/gui/CBaseObject.h"
#include "platform/gui/CButtonState.h"
#include "platform/gui/CRect.h"
#include "platform/gui/VstKeyCode.h"

namespace VSTGUI {

class CBitmap;
class CDrawContext;
class CFrame;

// A rectangle of the user interface. Its size, its mouseable area and the
// points of the mouse events it gets are in the coordinates of its parent.
class CView : public CBaseObject {
public:
    explicit CView(const CRect& size);
    ~CView() override;

    virtual void draw(CDrawContext* context);
    // Draws the part of the view inside updateRect and marks the view clean.
    virtual void drawRect(CDrawContext* context, const CRect& updateRect);
    virtual bool checkUpdate(const CRect& updateRect) const { return updateRect.rectOverlap(size); }

    virtual bool isDirty() const { return dirty; }
    virtual void setDirty(bool state = true) { dirty = state; }
    // Asks the frame to redraw rect, given in the coordinates of the view's
    // size, at its next idle.
    virtual void invalidRect(const CRect& rect);
    virtual void invalid() { invalidRect(size); }

    virtual CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseEntered(CPoint& where, const CButtonState& buttons);
    virtual CMouseEventResult onMouseExited(CPoint& where, const CButtonState& buttons);
    // The press the view handled will get no release: it was removed, or
    // another press came first. A gesture it began ends here.
    virtual CMouseEventResult onMouseCancel();
    virtual bool onWheel(const CPoint& where, const float& distance, const CButtonState& buttons);
    // Passes both axes on to the form without an axis.
    virtual bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance,
                         const CButtonState& buttons);
    // Keys answer 1 when used, -1 when not.
    virtual int32_t onKeyDown(VstKeyCode& keyCode);
    virtual int32_t onKeyUp(VstKeyCode& keyCode);
    virtual bool hitTest(const CPoint& where, const CButtonState& buttons = CButtonState());

    // Moves or resizes the view; with invalid set, both the old and the new
    // area are redrawn.
    virtual void setViewSize(const CRect& rect, bool invalid = true);
    const CRect& getViewSize() const { return size; }
    CCoord getWidth() const { return size.getWidth(); }
    CCoord getHeight() const { return size.getHeight(); }
    virtual void setMouseableArea(const CRect& rect) { mouseableArea = rect; }
    const CRect& getMouseableArea() const { return mouseableArea; }

    // Converts a point from the coordinates this view gives its children (for
    // a plain view, those of its parent) to frame coordinates, and back.
    virtual CPoint& localToFrame(CPoint& point) const;
    virtual CPoint& frameToLocal(CPoint& point) const;

    CView* getParentView() const { return parentView; }
    virtual CFrame* getFrame() const;
    bool isAttached() const { return parentView != nullptr; }
    // True when view is this view or lies inside it.
    bool contains(const CView* view) const;
    virtual bool attached(CView* parent);
    virtual bool removed(CView* parent);

    // Keeps a reference on the bitmap.
    virtual void setBackground(CBitmap* background);
    CBitmap* getBackground() const { return background; }
    // Drawn in place of the background while mouse input is disabled; keeps
    // a reference on the bitmap.
    virtual void setDisabledBackground(CBitmap* bitmap);
    CBitmap* getDisabledBackground() const { return disabledBackground; }
    // The bitmap the view's state calls for: the disabled one when the mouse
    // is disabled and there is one, else the background.
    CBitmap* getDrawBackground() const;
    virtual void setMouseEnabled(bool state = true) { mouseEnabled = state; }
    bool getMouseEnabled() const { return mouseEnabled; }
    virtual void setVisible(bool state);
    bool isVisible() const { return visible; }

    virtual void takeFocus() {}
    virtual void looseFocus() {}
    virtual bool isTypeOf(IdStringPtr type) const;
    virtual CView* newCopy() const { return nullptr; }

protected:
    CRect size;
    CRect mouseableArea;
    CView* parentView = nullptr;
    CBitmap* background = nullptr;
    CBitmap* disabledBackground = nullptr;
    bool dirty = false;
    bool mouseEnabled = true;
    bool visible = true;
};

} // namespace VSTGUI
