/*
 * Maps between normalised gain and film position using two fitted log/exp curves for the upper
 * half, and mirrors them about 0.5 for the lower half.
 */
#include "editor/GainDisplayCurve.h"

#include <algorithm>
#include <cmath>

namespace GainDisplayCurve {

namespace {

// The upper half of the curve; the lower half is its mirror image.
float upperAnalog(float u)
{
    const auto a = static_cast<float>(0.561501 * std::log(5.09949 * u));
    return static_cast<float>(0.195897 * std::exp(1.78416 * a));
}

float upperLinear(float u)
{
    const auto e = static_cast<float>(0.196098 * std::exp(1.78094 * u));
    return static_cast<float>(0.560488 * std::log(5.10473 * e));
}

float mirrored(float (*upper)(float), float x)
{
    float y;
    // Above 0.5 the curve is used directly. Otherwise x is reflected: x = 0.2 evaluates upper(0.8)
    // and returns 1 minus it. The inner clamp keeps each half on its own side of 0.5, and exactly
    // 0.5 takes the mirrored branch.
    if (x > 0.5f)
        y = std::clamp(upper(x), 0.5f, 1.f);
    else
        y = 1.f - std::clamp(upper(1.f - x), 0.5f, 1.f);
    return std::clamp(y, 0.f, 1.f);
}

} // namespace

float analogFromLinear(float x)
{
    return mirrored(upperAnalog, x);
}

float linearFromAnalog(float x)
{
    return mirrored(upperLinear, x);
}

} // namespace GainDisplayCurve
