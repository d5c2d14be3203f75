/*
 * A plain value type. offset changes the point in place and returns it for chaining, while + and -
 * return new points. Equality compares both coordinates exactly.
 */
#pragma once

namespace VSTGUI {

using CCoord = double;

// A point in pixels; y grows downward.
struct CPoint {
    CCoord x = 0;
    CCoord y = 0;

    CPoint() = default;
    CPoint(CCoord x, CCoord y) : x(x), y(y) {}

    // (2, 3).offset(1, -1) gives (3, 2).
    CPoint& offset(CCoord dx, CCoord dy)
    {
        x += dx;
        y += dy;
        return *this;
    }

    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
    bool operator!=(const CPoint& other) const { return !(*this == other); }
    CPoint operator+(const CPoint& other) const { return CPoint(x + other.x, y + other.y); }
    CPoint operator-(const CPoint& other) const { return CPoint(x - other.x, y - other.y); }
};

} // namespace VSTGUI
