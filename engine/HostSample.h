#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// How samples cross between the host's sample type and the engine's doubles.

// The loudest host sample the engine takes in: +200 dBFS, a level no mix
// carries in earnest, and from anything up to it the filters settle within a
// second. Beyond it come only the values an upstream plug-in passes through
// on its way to inf.
constexpr double kLoudestHostSample = 1e10;

// A host sample as the engine takes it. One that is not finite would keep
// every filter it reaches at NaN for good, and one beyond the loudest would
// hold them at the limiter for seconds, so both count as silence.
template <typename T>
inline double fromHost(T x)
{
    const double v = static_cast<double>(x);
    return std::fabs(v) <= kLoudestHostSample ? v : 0.0;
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
