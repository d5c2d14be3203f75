/*
 * Checks the taps of HalfBandKernel for lengths 63, 127 and 255 against fixed values and against
 * the half-band form. The form is symmetric about the centre, every even offset but 0 is zero, and
 * the centre is exactly 0.9999999999999999.
 */
#include <gtest/gtest.h>

#include "engine/HalfBandKernel.h"

namespace {

template <int Length>
void expectHalfBandStructure(int nonZero)
{
    const HalfBandKernel<Length> kernel;
    const int h = HalfBandKernel<Length>::kHalf;
    int count = 0;
    for (int i = -h; i <= h; ++i) {
        EXPECT_EQ(kernel.tap(i), kernel.tap(-i)) << i;
        if (i != 0 && i % 2 == 0) {
            EXPECT_EQ(0.0, kernel.tap(i)) << i;
        }
        // For 127, kHalf 63 gives 64 odd taps from ±1 to ±63 plus the centre, 65 in all.
        count += kernel.tap(i) != 0.0;
    }
    EXPECT_EQ(nonZero, count);
    EXPECT_EQ(0.9999999999999999, kernel.tap(0));
}

// Exact comparisons pin the kernels bit for bit, so any change in how the taps are computed fails
// here.
TEST(HalfBandKernel, CheckValues)
{
    const HalfBandKernel<127> up;
    EXPECT_EQ(0.6310769357600265, up.tap(1));
    EXPECT_EQ(-0.20884627616573265, up.tap(3));
    EXPECT_EQ(-8.607638167440096e-07, up.tap(63));
    EXPECT_EQ(-8.607638167440096e-07, up.tap(-63));
    EXPECT_EQ(0.6339911820062178, HalfBandKernel<255>().tap(1));
    EXPECT_EQ(0.6243802607212108, HalfBandKernel<63>().tap(1));
}

TEST(HalfBandKernel, OnlyTheCentreAndTheOddTapsAreNonZero)
{
    expectHalfBandStructure<127>(65);
    expectHalfBandStructure<255>(129);
    expectHalfBandStructure<63>(33);
}

} // namespace
