/*
 * Tests transformDiscreetPos2FreqK84, which turns a control position into an entry of a frequency
 * table, and the order of the tables' entries. The entry index is the position times count − 1,
 * rounded to the nearest. Position 0, anything below it and NaN give −1, and anything at or above
 * 1 gives the last entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/FrequencyTables.h"

namespace {

struct PositionCase {
    const char* table;
    const double* entries;
    int count;
    float x;
    double expected;
};

TEST(FrequencyTables, PositionsSelectTheEntriesUsersSee)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.0555 × 9 = 0.4995 rounds to entry 0, giving −1; 0.0556 × 9 = 0.5004 rounds to entry 1,
    // giving 550.
    const PositionCase cases[] = {
        {"low", lowFreqArr, 10, 0.0f, -1.0},
        {"mid", midFreqArr, 10, 0.0f, -1.0},
        {"high", highFreqArr, 10, 0.0f, -1.0},
        {"high-pass", highPassFreqTX09Arr, 12, 0.0f, -1.0},
        {"low", lowFreqArr, 10, 1.0f, 33.0},
        {"mid", midFreqArr, 10, 1.0f, 680.0},
        {"high", highFreqArr, 10, 1.0f, 6800.0},
        {"high-pass", highPassFreqTX09Arr, 12, 1.0f, 800.0},
        // The boundary between off and the first entry lies at 0.5/9.
        {"low", lowFreqArr, 10, 0.0555f, -1.0},
        {"low", lowFreqArr, 10, 0.0556f, 550.0},
        {"high", highFreqArr, 10, 1.0f / 9.0f, 28000.0},
        {"low", lowFreqArr, 10, 1.5f, 33.0},
        {"low", lowFreqArr, 10, -0.2f, -1.0},
        {"high-pass", highPassFreqTX09Arr, 12, 0.5f, 140.0},
        {"mid", midFreqArr, 10, 5.0f / 9.0f, 2500.0},
        {"mid", midFreqArr, 10, nan, -1.0},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << " at " << c.x);
        EXPECT_EQ(c.expected, transformDiscreetPos2FreqK84(c.entries, c.count, c.x));
    }
}

TEST(FrequencyTables, BandTablesFallAndHighPassRises)
{
    // Entry 0, the one position 0 selects, is left out: band tables fall from entry 1 on and the
    // high-pass table rises.
    for (const double* table : {lowFreqArr, midFreqArr, highFreqArr})
        for (int i = 2; i < kBandFreqCount; ++i)
            EXPECT_LT(table[i], table[i - 1]);
    for (int i = 2; i < kHighPassFreqCount; ++i)
        EXPECT_GT(highPassFreqTX09Arr[i], highPassFreqTX09Arr[i - 1]);
}

} // namespace
