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

// An engine sample as the host gets it. Whatever went wrong inside, nothing
// that is not finite goes out, nor a double too large for a float, which the
// conversion would make inf: such a sample goes out as silence. A float below
// the smallest normal one goes out as a zero of its sign, so that a fading
// tail does not hand the host subnormals to mix. Every other sample goes out
// as it is.
template <typename T>
inline T toHost(double v)
{
    const T x = static_cast<T>(v);
    const T magnitude = std::fabs(x);
    if (!(magnitude <= std::numeric_limits<T>::max()))
        return T(0);
    if constexpr (std::is_same_v<T, float>)
        return magnitude < std::numeric_limits<float>::min() ? std::copysign(0.0f, x) : x;
    else
        return x;
}
