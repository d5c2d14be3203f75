#pragma once

// The discrete frequencies of the equaliser bands and of the preamplifier
// high-pass, in Hz. Entry 0 of every table is -1.0: the band or filter is off.
// The strips and the parameters' value texts share these very tables, so the
// text a user reads is the frequency the strip sets.

constexpr int kBandFreqCount = 10;
constexpr int kHighPassFreqCount = 12;

extern const double lowFreqArr[kBandFreqCount];
extern const double midFreqArr[kBandFreqCount];
extern const double highFreqArr[kBandFreqCount];
extern const double highPassFreqTX09Arr[kHighPassFreqCount];

// Returns the entry that the normalised position x selects in a table of
// count entries: x is held to [0, 1] (NaN counts as 0), then rounded to the
// nearest of count evenly spaced positions.
double transformDiscreetPos2FreqK84(const double* table, int count, double x);
