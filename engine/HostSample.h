#pragma once

#include <cmath>

// How samples cross between the host's sample type and the engine's doubles.

// A host sample as the engine takes it. One that is not finite would keep
// every filter it reaches at NaN for good, so it counts as silence.
template <typename T>
inline double fromHost(T x)
{
    const double v = static_cast<double>(x);
    return std::isfinite(v) ? v : 0.0;
}
