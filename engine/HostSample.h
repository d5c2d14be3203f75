#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// How samples cross between the host's sample type and the engine's doubles.

// A host sample as the engine takes it. One that is not finite would keep
// every filter it reaches at NaN for good, so it counts as silence.
template <typename T>
inline double fromHost(T x)
{
    const double v = static_cast<double>(x);
    return std::isfinite(v) ? v : 0.0;
}

// An engine sample as the host gets it. A float below the smallest normal one
// becomes a zero of the same sign, so that a fading tail does not hand the
// host subnormals to mix; doubles go out as they are.
template <typename T>
inline T toHost(double v)
{
    const T x = static_cast<T>(v);
    if constexpr (std::is_same_v<T, float>)
        return std::fabs(x) < std::numeric_limits<float>::min() ? std::copysign(0.0f, x) : x;
    else
        return x;
}
