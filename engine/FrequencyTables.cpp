/*
 * Holds the stepped frequency tables for the bands and the high-pass, and maps a normalised
 * position to one of a table's entries.
 */
#include "engine/FrequencyTables.h"

const double lowFreqArr[kBandFreqCount] = {-1.0, 550, 430, 370, 300, 200, 120, 82, 63, 33};
const double midFreqArr[kBandFreqCount] = {-1.0, 5600, 4600, 3800, 3000, 2500, 1800, 1200, 800, 680};
const double highFreqArr[kBandFreqCount] = {-1.0, 28000, 24000, 20000, 17500, 14000, 12000, 10000, 8200, 6800};
const double highPassFreqTX09Arr[kHighPassFreqCount] = {-1.0, 20, 30, 50, 70, 100, 140, 200, 280, 400, 560, 800};

double transformDiscreetPos2FreqK84(const double* table, int count, double x)
{
    // Written so that NaN fails the first test and selects entry 0.
    if (!(x >= 0.0))
        x = 0.0;
    else if (x > 1.0)
        x = 1.0;
    // Example with count 10: x = 0.5 gives int(9 * 0.5 + 0.5) = 5, and x = 0.05 gives int(0.95) =
    // 0, the off entry.
    const int i = static_cast<int>((count - 1) * x + 0.5);
    if (i >= count - 1)
        return table[count - 1];
    if (i < 0)
        return table[0];
    return table[i];
}
