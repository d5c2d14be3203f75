#pragma once

#include <cmath>

// The transformers' per-sample arithmetic for a lane type V: double, or a
// vector of doubles whose lanes each compute what a double would. The kernels
// of two lanes and those of four share it.
//
// Every translation unit keeps its own copy (anonymous namespace), so that
// the linker never lets code built for AVX2 stand in for another unit's.
namespace {
namespace StripArithmetic {

inline double magnitude(double v)
{
    return std::fabs(v);
}

// The sign bit cleared in every lane.
template <typename V>
inline V magnitude(V v)
{
    using Bits = decltype(v < v);
    return (V)((Bits)v & (Bits{} + 0x7fffffffffffffffLL));
}

// The transformers' curve: odd-symmetric, a cubic up to 20.37, then a
// nearly flat line that continues it.
template <typename V>
inline V transform(V u)
{
    const V m = magnitude(u);
    const V t = m <= 20.37 ? 0.998081 * m + 0.000705321 * m * m - 0.000824844 * m * m * m
                           : (m - 20.37) * 0.00333 + 13.651773893805768;
    return u < 0 ? -t : t;
}

} // namespace StripArithmetic
} // namespace
