/*
 * Turns one band's normalized gain v and frequency f into what its filter needs: gain m in dB,
 * frequency F, bell Q, an output compensation and a bend value. Each calc method maps v through
 * gainPoint and picks its band's table row for f with rowFor. It then evaluates that row's cells,
 * whose closed forms are Comp and Line. Boost and cut use separate cells in the same row, chosen
 * by compAndBend and bellFreqFactor.
 */
#include <cmath>

#include "engine/StripProcessorK84.h"

// Fitted models of each band type at each table frequency. Every row of the
// tables below is one frequency; each cell keeps the form of its fit.

namespace {

// A band's gain value on the strip's grid: a in dB, c from 0 at 0 dB to 1
// at +-16 dB on a log scale, and t = a / 16.
struct GainPoint {
    double a, c, t;
};

GainPoint gainPoint(double v)
{
    GainPoint g;
    g.a = StripProcessorK84::gainGridDb(v);
    // Dividing by log10(17) maps |a| = 16 to exactly 1, and a = 8 to log10(9) / log10(17) ≈ 0.776.
    // The sign is dropped, so a boost and a cut of equal size share c.
    g.c = std::log10(1.0 + std::fabs(g.a)) / 1.2304489213782739; // log10(17)
    g.t = g.a / 16.0;
    return g;
}

// A compensation cell: 10^(k * c / 20), or 10^(k * c^3 / 20) when cubed.
struct Comp {
    double k;
    bool cubed;
    double operator()(const GainPoint& g) const
    {
        // Cubing keeps small gains near 1. At c = 0.5, dBCubed(1.09) gives 10^(1.09 * 0.125 / 20)
        // ≈ 1.016, where dB(1.09) gives ≈ 1.065.
        const double x = cubed ? g.c * g.c * g.c : g.c;
        // At a = 0, c is 0, so every Comp returns exactly 1. dB(1.85) at a = +16 gives 10^(1.85 /
        // 20) ≈ 1.237.
        return std::pow(10.0, k * x / 20.0);
    }
};

constexpr Comp dB(double k) { return {k, false}; }
constexpr Comp dBCubed(double k) { return {k, true}; }
constexpr Comp kOne = dB(0.0);

// A linear cell: base + k * c, or base + k * (a / 16); some frequency
// factors add a square term, (base + k2 * (a / 16)^2) + k * (a / 16).
struct Line {
    double base;
    double k;
    bool overT;
    double k2;
    // Example: lineC(0.8, -0.79) gives 0.8 at a = 0 and 0.01 at a = +16, where c = 1.
    double operator()(const GainPoint& g) const { return (base + k2 * g.t * g.t) + k * (overT ? g.t : g.c); }
};

constexpr Line lineC(double base, double k) { return {base, k, false, 0.0}; }
constexpr Line lineT(double base, double k) { return {base, k, true, 0.0}; }
// The arguments arrive as base, k2, k but are stored in field order. squareT(0.7, 0.16, 0.0000001)
// at a = 16 gives 0.7 + 0.16 + 0.0000001.
constexpr Line squareT(double base, double k2, double k) { return {base, k, true, k2}; }
constexpr Line flat(double value) { return lineC(value, 0.0); }

// The row of frequency f: keys are whole numbers of Hz, and the last row of
// every table serves frequencies it does not list.
template <class Row, int N>
const Row& rowFor(const Row (&table)[N], double f)
{
    // Adding 0.5 and truncating rounds a positive f half up. So 81.5 Hz finds the 82 row, while
    // 81.4 Hz becomes 81 and falls through to the last row.
    const double key = std::trunc(f + 0.5);
    // Keys must match exactly, with no interpolation between neighbouring rows. The last row's key
    // is never compared.
    for (int i = 0; i < N - 1; ++i)
        if (table[i].key == key)
            return table[i];
    return table[N - 1];
}

// Shelf frequency factor: narrower shelves for more boost.
double shelfK(const GainPoint& g)
{
    // Gives ≈ 1.003 at +16 dB and ≈ 5.16 at +2 dB. It climbs past 6.75 for boosts below about 0.9
    // dB. The a > 0 test keeps the log away from zero and negative gains.
    return g.a > 0 ? 6.54894 - 2.00016 * std::log(g.a) : 6.75;
}

// Bell Q before any per-frequency factor; cuts use a fixed value.
double bellQ0(const GainPoint& g, double cutQ)
{
    // A gain of exactly 0 takes the boost polynomial below, not the cut value.
    if (g.a < 0)
        return cutQ;
    // Gives 0.2976 at t = 0, its least value ≈ 0.221 near t = 0.24 (about +3.9 dB), and 0.9696 at
    // t = 1.
    return 0.96 * (0.31 - 0.66 * g.t + 1.36 * g.t * g.t);
}

constexpr double kLowBellCutQ = 0.1248;
constexpr double kUpperBellCutQ = 0.132288;

// factor scales F. The boost cells serve a > 0 and the cut cells a <= 0, both read through
// compAndBend.
struct LowShelfRow {
    double key, factor;
    Comp boostComp;
    Line boostBend;
    Comp cutComp;
    Line cutBend;
};

// The key-0 row is the fallback for unlisted frequencies: compensation 1 and a flat bend of 0.9 on
// both sides.
const LowShelfRow kLowShelf[] = {
    {63, 0.92, dB(1.85), lineC(0.8, -0.79), dB(-1.0), lineC(0.8, 0.88)},
    {82, 1.0, dB(1.55), lineC(0.8, -0.79), dB(-1.1), lineC(0.8, 0.92)},
    {120, 0.81, dB(1.55), lineC(0.8, -0.76), dB(-1.41), lineC(0.8, 0.75)},
    {200, 0.98, dB(1.55), lineC(0.8, -0.79), dB(-0.95), lineC(0.8, 0.92)},
    {300, 1.0, dB(1.21), lineC(0.8, -0.79), dB(-0.79), lineC(0.8, 0.85)},
    {0, 1.0, kOne, flat(0.9), kOne, flat(0.9)},
};

struct HighShelfRow {
    double key, factor;
    double boostM;
    Comp boostComp;
    Line boostBend;
    double cutM;
    Comp cutComp;
    Line cutBend;
};

const HighShelfRow kHighShelf[] = {
    {6800, 1.0, 1.0611, kOne, lineC(0.8, 0.23), 1.0, dB(0.2), lineC(0.8, -0.23)},
    {8200, 0.94, 1.07, kOne, lineC(0.8, 0.23), 1.0, dB(0.2), lineC(0.8, -0.23)},
    {10000, 1.0, 1.0544, dBCubed(0.32), lineC(0.8, 0.33), 0.978, dB(0.1), lineC(0.8, -0.33)},
    {12000, 0.94, 1.0544, kOne, lineC(0.8, 0.23), 0.978, kOne, lineC(0.8, -0.23)},
    {14000, 1.0, 1.06, kOne, lineC(0.8, 0.23), 0.978, kOne, lineC(0.8, -0.23)},
    {17500, 0.92, 1.06, kOne, lineC(0.8, 0.27), 0.955, kOne, lineC(0.8, -0.23)},
    {20000, 0.96, 1.06, kOne, lineC(0.8, 0.33), 0.94, kOne, lineC(0.8, -0.23)},
    {24000, 0.96, 1.06, kOne, lineC(0.8, 0.33), 0.958, kOne, lineC(0.8, -0.23)},
    {28000, 0.96, 1.04, kOne, lineC(0.8, 0.33), 0.93, kOne, lineC(0.8, -0.23)},
    {0, 1.0, 1.0, kOne, flat(0.9), 1.0, kOne, flat(0.9)},
};

// Bells: the frequency factor splits at a >= 0 / a < 0, everything else at
// a > 0 / a <= 0. Where the gain factor splits at a >= 0 it still gives 0 at
// a = 0 on either side.
struct LowBellRow {
    double key;
    Line boostFreqFactor;
    double cutFreqFactor;
    Comp boostComp;
    Line boostBend;
    Comp cutComp;
    Line cutBend;
};

// Only the 120 Hz row has a square term. Its linear k of 1e-7 adds at most 1e-7, so F follows t^2
// there.
const LowBellRow kLowBell[] = {
    {33, lineC(0.74, 0.08), 0.7, dB(1.55), lineC(0.8, -0.79), dB(-1.18), lineC(0.8, 1.02)},
    {63, lineC(0.78, 0.12), 0.74, dB(1.85), lineC(0.8, -0.79), dB(-1.0), lineC(0.8, 0.88)},
    {82, lineC(0.84, 0.12), 0.82, dB(1.55), lineC(0.8, -0.79), dB(-1.1), lineC(0.8, 0.92)},
    {120, squareT(0.7, 0.16, 0.0000001), 0.7, dB(1.55), lineC(0.8, -0.76), dB(-1.41), lineC(0.8, 0.75)},
    {200, lineC(0.9, 0.1), 0.82, dB(1.55), lineC(0.8, -0.79), dB(-0.95), lineC(0.8, 0.92)},
    {300, lineC(0.9, 0.08), 0.84, dB(1.21), lineC(0.8, -0.79), dB(-0.79), lineC(0.8, 1.02)},
    {370, lineC(0.9, 0.08), 0.84, dB(1.12), lineC(0.8, -0.79), dB(-0.79), lineC(0.8, 1.02)},
    {430, lineC(0.901, 0.14), 0.901, dB(1.12), lineC(0.8, -0.79), dB(-0.79), lineC(0.8, 0.83)},
    {550, lineC(0.83, 0.13), 0.834, dB(1.12), lineC(0.8, -0.79), dB(-1.1), lineC(0.8, 0.75)},
    {0, flat(1.0), 1.0, kOne, flat(0.8), kOne, flat(0.8)},
};

struct MidBellRow {
    double key;
    Line boostFreqFactor;
    double cutFreqFactor;
    // boostM and cutM scale a into m. At 680 Hz, cutM = 1.0608 turns a -16 dB cut into m ≈ -16.97.
    double boostM, cutM;
    Comp boostComp;
    Line boostBend;
    Comp cutComp;
    Line cutBend;
};

const MidBellRow kMidBell[] = {
    {680, lineC(0.89, 0.08), 0.88, 0.98, 1.0608, dBCubed(1.09), lineC(0.75, -0.74), dB(-0.54), lineT(0.75, -0.9)},
    {800, lineC(0.91, 0.08), 0.88, 0.98, 1.0608, dBCubed(1.09), lineC(0.75, -0.74), dB(-0.54), lineT(0.75, -0.9)},
    {1200, lineC(0.88, 0.08), 0.88, 1.02, 1.0608, dBCubed(0.52), lineC(0.75, -0.69), kOne, lineT(0.75, -1.07)},
    {1800, lineC(0.88, 0.08), 0.88, 1.02, 1.0608, dBCubed(0.52), lineC(0.75, -0.49), kOne, lineT(0.75, -1.07)},
    {2500, lineC(0.94, 0.08), 0.94, 1.02, 1.0608, dBCubed(1.2), lineC(0.75, -0.09), kOne, lineT(0.75, -0.71)},
    {3000, lineC(0.96, 0.04), 0.96, 0.97, 1.02, dBCubed(1.66), lineC(0.75, -0.09), kOne, lineT(0.75, -0.46)},
    {3800, lineC(0.92, 0.04), 0.9, 0.993, 1.01, dBCubed(0.53), lineC(0.8, -0.01), kOne, lineT(0.8, -0.16)},
    {4600, lineC(0.92, 0.04), 0.9, 0.986, 1.01, dBCubed(0.52), lineC(0.8, 0.1), dB(0.2), lineT(0.8, -0.26)},
    {5600, lineC(0.92, 0.04), 0.9, 0.986, 1.01, dBCubed(0.92), lineC(0.8, 0.9), dB(0.2), lineT(0.8, -0.26)},
    {0, flat(1.0), 1.0, 1.0, 1.0, kOne, flat(0.8), kOne, flat(0.8)},
};

// The high bell's Q factor has a value of its own at a = 0.
struct HighBellRow {
    double key;
    Line boostFreqFactor;
    double cutFreqFactor;
    double boostM;
    Comp boostComp;
    Line boostBend;
    double boostQ;
    double cutM;
    Comp cutComp;
    Line cutBend;
    double cutQ, flatQ;
};

const HighBellRow kHighBell[] = {
    {6800, lineC(0.925, 0.041), 0.925, 1.0611, kOne, lineC(0.8, 0.2), 1.0, 1.02, dB(0.2), lineT(0.8, -0.24), 1.1, 1.0},
    {8200, lineC(0.92, 0.04), 0.9, 0.99, dBCubed(0.52), lineC(0.8, 0.65), 0.97, 1.04, dB(0.2), lineT(0.8, -0.26), 1.1, 0.97},
    {10000, lineC(0.92, 0.04), 0.9, 0.99, dBCubed(0.52), lineC(0.8, 0.65), 0.97, 0.998, dB(0.2), lineT(0.8, -0.26), 1.1, 0.97},
    {12000, lineC(0.876, 0.04), 0.876, 1.0544, kOne, lineC(0.8, -0.07), 0.999, 0.978, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {14000, lineC(0.92, 0.04), 0.92, 1.039, kOne, lineC(0.8, -0.08), 1.05, 0.978, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {17500, lineC(0.88, 0.04), 0.88, 1.02, kOne, lineC(0.8, -0.08), 1.0, 0.955, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {20000, lineC(0.92, 0.04), 0.92, 1.02, kOne, lineC(0.8, -0.08), 1.0, 0.94, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {24000, lineC(0.93, 0.018), 0.93, 1.02, kOne, lineC(0.8, -0.08), 0.99, 0.958, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {28000, flat(0.96), 0.96, 1.0, kOne, lineC(0.8, -0.08), 0.99, 0.93, kOne, lineT(0.8, -0.26), 1.1, 1.1},
    {0, flat(1.0), 1.0, 1.0, kOne, flat(0.8), 1.0, 1.0, kOne, flat(0.8), 1.0, 1.0},
};

template <class Row>
double bellFreqFactor(const Row& row, const GainPoint& g)
{
    // At a = 0 the boost line gives its base: 0.74 at 33 Hz, against the cut's 0.7.
    return g.a >= 0 ? row.boostFreqFactor(g) : row.cutFreqFactor;
}

// The cells every row has: compensation and bend, split at a > 0.
template <class Row>
void compAndBend(const Row& row, const GainPoint& g, double& comp, double& bend)
{
    // At a = 0 the cut cells are used. Their Comp gives 1 and their line gives its base, so 0 dB
    // yields comp 1 and the cut bend's base.
    const bool boost = g.a > 0;
    comp = boost ? row.boostComp(g) : row.cutComp(g);
    bend = boost ? row.boostBend(g) : row.cutBend(g);
}

} // namespace

void StripProcessorK84::calcLowShelf(double v, double f, double& m, double& F, double& comp, double& bend)
{
    const GainPoint g = gainPoint(v);
    const LowShelfRow& row = rowFor(kLowShelf, f);
    m = g.a;
    // Example: f = 82 at a = +16 gives F ≈ 1.003 * 82 ≈ 82.3, but at a = 0 it gives 6.75 * 82 ≈
    // 553.5. m is the grid gain unscaled.
    F = shelfK(g) * f * row.factor;
    compAndBend(row, g, comp, bend);
}

void StripProcessorK84::calcHighShelf(double v, double f, double& m, double& F, double& comp, double& bend)
{
    const GainPoint g = gainPoint(v);
    const HighShelfRow& row = rowFor(kHighShelf, f);
    // At 10 kHz, a +16 dB boost gives m ≈ 1.0544 * 16 ≈ 16.87 and F ≈ 10000 / 1.003 ≈ 9967. At a =
    // 0, m is 0 whichever multiplier applies.
    m = (g.a > 0 ? row.boostM : row.cutM) * g.a;
    F = (f / shelfK(g)) * row.factor;
    compAndBend(row, g, comp, bend);
}

void StripProcessorK84::calcLowBell(double v, double f, double& m, double& F, double& Q, double& comp,
                                    double& bend)
{
    const GainPoint g = gainPoint(v);
    const LowBellRow& row = rowFor(kLowBell, f);
    // The same multipliers serve every low-bell frequency: +16 dB becomes m = 15.52 and -16 dB
    // becomes -16.32.
    m = (g.a > 0 ? 0.97 : 1.02) * g.a;
    F = bellFreqFactor(row, g) * f;
    Q = bellQ0(g, kLowBellCutQ);
    compAndBend(row, g, comp, bend);
}

void StripProcessorK84::calcMidBell(double v, double f, double& m, double& F, double& Q, double& comp,
                                    double& bend)
{
    const GainPoint g = gainPoint(v);
    const MidBellRow& row = rowFor(kMidBell, f);
    m = (g.a > 0 ? row.boostM : row.cutM) * g.a;
    F = bellFreqFactor(row, g) * f;
    Q = bellQ0(g, kUpperBellCutQ);
    compAndBend(row, g, comp, bend);
}

void StripProcessorK84::calcHighBell(double v, double f, double& m, double& F, double& Q, double& comp,
                                     double& bend)
{
    const GainPoint g = gainPoint(v);
    const HighBellRow& row = rowFor(kHighBell, f);
    m = (g.a > 0 ? row.boostM : row.cutM) * g.a;
    F = bellFreqFactor(row, g) * f;
    // At 8200 Hz, a cut gives Q = 1.1 * 0.132288 ≈ 0.1455. At exactly 0 dB, flatQ 0.97 scales
    // 0.2976 to ≈ 0.289.
    const double qFactor = g.a > 0 ? row.boostQ : (g.a < 0 ? row.cutQ : row.flatQ);
    Q = qFactor * bellQ0(g, kUpperBellCutQ);
    compAndBend(row, g, comp, bend);
}
