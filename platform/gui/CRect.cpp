/*
 * Rectangle operations on the four edges. The mutators change the rectangle in place and return it
 * for chaining.
 */
#include "platform/gui/CRect.h"

#include <algorithm>

namespace VSTGUI {

// The left edge stays put; a negative width leaves the rectangle empty.
CRect& CRect::setWidth(CCoord width)
{
    right = left + width;
    return *this;
}

CRect& CRect::setHeight(CCoord height)
{
    bottom = top + height;
    return *this;
}

CRect& CRect::offset(CCoord dx, CCoord dy)
{
    left += dx;
    right += dx;
    top += dy;
    bottom += dy;
    return *this;
}

CRect& CRect::moveTo(CCoord x, CCoord y)
{
    // (10, 20, 30, 40).moveTo(5, 5) shifts by (-5, -15) to (5, 5, 25, 25), keeping the size.
    return offset(x - left, y - top);
}

CRect& CRect::inset(CCoord dx, CCoord dy)
{
    // Each side moves in by the amount given: (0, 0, 10, 10).inset(2, 3) gives (2, 3, 8, 7).
    left += dx;
    right -= dx;
    top += dy;
    bottom -= dy;
    return *this;
}

bool CRect::pointInside(const CPoint& where) const
{
    // For (0, 0, 10, 10), x = 10 is outside while x = 0 is inside.
    return where.x >= left && where.x < right && where.y >= top && where.y < bottom;
}

bool CRect::rectOverlap(const CRect& other) const
{
    // (0, 0, 10, 10) and (10, 0, 20, 10): 10 < 10 is false, so they count as overlapping.
    return !(right < other.left || left > other.right || bottom < other.top || top > other.bottom);
}

CRect& CRect::bound(const CRect& other)
{
    left = std::max(left, other.left);
    top = std::max(top, other.top);
    right = std::min(right, other.right);
    bottom = std::min(bottom, other.bottom);
    // (0, 0, 10, 10) bounded by (20, 20, 30, 30) gives edges 20, 20, 10, 10, which collapse to the
    // zero-size rectangle at (20, 20).
    if (isEmpty())
        right = left, bottom = top;
    return *this;
}

CRect& CRect::unite(const CRect& other)
{
    // An empty rectangle adds nothing, so its position does not stretch the result.
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return *this = other;
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
    return *this;
}

bool CRect::operator==(const CRect& other) const
{
    return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
}

} // namespace VSTGUI
