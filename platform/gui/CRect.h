#pragma once

#include "platform/gui/CPoint.h"

namespace VSTGUI {

// A rectangle of left, top, right and bottom edges. A point lies inside when
// left <= x < right and top <= y < bottom.
struct CRect {
    CCoord left = 0;
    CCoord top = 0;
    CCoord right = 0;
    CCoord bottom = 0;

    CRect() = default;
    CRect(CCoord left, CCoord top, CCoord right, CCoord bottom) : left(left), top(top), right(right), bottom(bottom) {}
    CRect(const CPoint& origin, const CPoint& size)
        : left(origin.x), top(origin.y), right(origin.x + size.x), bottom(origin.y + size.y)
    {
    }

    CCoord getWidth() const { return right - left; }
    CCoord getHeight() const { return bottom - top; }
    CRect& setWidth(CCoord width);
    CRect& setHeight(CCoord height);
    CPoint getTopLeft() const { return CPoint(left, top); }
    CPoint getCenter() const { return CPoint(left + getWidth() / 2, top + getHeight() / 2); }
    bool isEmpty() const { return right <= left || bottom <= top; }

    CRect& offset(CCoord dx, CCoord dy);
    CRect& moveTo(CCoord x, CCoord y);
    CRect& inset(CCoord dx, CCoord dy);

    bool pointInside(const CPoint& where) const;
    // True when the two rectangles overlap or touch at an edge.
    bool rectOverlap(const CRect& other) const;
    // Intersects with other; an empty result has zero size.
    CRect& bound(const CRect& other);
    // Grows to hold other as well; an empty rectangle takes other as it is.
    CRect& unite(const CRect& other);

    bool operator==(const CRect& other) const;
    bool operator!=(const CRect& other) const { return !(*this == other); }
};

} // namespace VSTGUI
