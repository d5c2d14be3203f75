/*
 * Keeps a view's rectangle as its four edges; width and height are their differences, and a
 * default rectangle is all zeros.
 */
#pragma once

#include "platform/vst3/FTypes.h"

namespace Steinberg {

// A view's rectangle in pixels.
struct ViewRect {
    int32 left = 0;
    int32 top = 0;
    int32 right = 0;
    int32 bottom = 0;

    constexpr ViewRect() = default;
    constexpr ViewRect(int32 left, int32 top, int32 right, int32 bottom)
        : left(left), top(top), right(right), bottom(bottom)
    {
    }

    // No edge order is enforced: left 10 and right 4 give a width of -6.
    constexpr int32 getWidth() const { return right - left; }
    constexpr int32 getHeight() const { return bottom - top; }
};

} // namespace Steinberg
