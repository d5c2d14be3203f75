#pragma once

#include <optional>

// truncate(x) toward zero as a grid index; nothing when x is NaN or beyond
// the range of int, where the conversion would be undefined.
inline std::optional<int> truncatedIndex(double x)
{
    if (!(x > -2147483648.0 && x < 2147483648.0))
        return std::nullopt;
    return static_cast<int>(x);
}
