/*
 * Builds a symmetric Blackman-windowed sinc half-band kernel, computing each offset once and
 * writing it on both sides of the centre.
 */
#include "engine/HalfBandKernel.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;
// The even taps' sine term is a rounding residue of about 2e-17.
constexpr double kZeroBelow = 1e-16;

} // namespace

void fillHalfBandKernel(double* taps, int length)
{
    const int centre = length / 2;
    const double n = length;
    for (int i = 0; i <= centre; ++i) {
        const double sinc = i == 0 ? 0.5 : std::sin(kPi * i / 2) / ((n + 1) * std::sin(kPi * i / n));
        const double window = 0.5 * std::cos(i * kTwoPi / n) + 0.42 + 0.08 * std::cos(i * kFourPi / n);
        const double c = window * sinc;
        // Doubling makes the centre tap 2 * 0.5 * 1.0 = 1.0, since the window at i = 0 is 0.5 +
        // 0.42 + 0.08.
        const double tap = std::fabs(c) < kZeroBelow ? 0.0 : 2.0 * c;
        taps[centre + i] = taps[centre - i] = tap;
    }
}
