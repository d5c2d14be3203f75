#pragma once

#include "engine/FrequencyTables.h"
#include "engine/StripProcessorK84.h"

// The parameter values of one equaliser strip, with the band frequencies
// given as table entries (0 switches the band off) and the gains as
// normalised values (0.5 is 0 dB).
struct StripK84Settings {
    double lowType = 0.0;
    int low = 0;
    double lowGain = 0.5;
    int mid = 0;
    double midGain = 0.5;
    double highType = 0.0;
    int high = 0;
    double highGain = 0.5;
    float process = 1.0f;
};

// The normalised position that selects table entry k.
inline double entryPosition(int k)
{
    return k / static_cast<double>(kBandFreqCount - 1);
}

inline void applySettings(StripProcessorK84& strip, const StripK84Settings& s)
{
    strip.setLowType(s.lowType);
    strip.setLowFreq(entryPosition(s.low));
    strip.setLowGain(s.lowGain);
    strip.setMidFreq(entryPosition(s.mid));
    strip.setMidGain(s.midGain);
    strip.setHighType(s.highType);
    strip.setHighFreq(entryPosition(s.high));
    strip.setHighGain(s.highGain);
    strip.setProcess(s.process);
    strip.applyPendingSettings();
}

// Table entries of the band frequencies used by the tests.
namespace Entry {
constexpr int kLow550 = 1, kLow300 = 4, kLow200 = 5, kLow120 = 6, kLow63 = 8, kLow33 = 9;
constexpr int kMid5600 = 1, kMid3000 = 4, kMid1200 = 7, kMid680 = 9;
constexpr int kHigh28000 = 1, kHigh14000 = 5, kHigh10000 = 7, kHigh6800 = 9;
} // namespace Entry
