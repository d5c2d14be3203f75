/*
 * Checks the static coefficient calculators of StripProcessorK84 (the shelf models, the bell
 * models and the reactS, reactB and reactB2 interaction fits) against tabulated values. evaluate
 * routes a Model, a normalised gain v and a frequency f to the matching calculator and gathers its
 * outputs into one ModelOutput, so the table-driven tests can check every band model in one loop.
 * Every number goes through expectClose, whose tolerance is four epsilons relative to the expected
 * value. The interaction fits are called directly with their in/out reference arguments, starting
 * from chosen values so that an output left unwritten shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/FrequencyTables.h"
#include "engine/StripProcessorK84.h"

namespace {

// The enumerators index kModelNames, so both lists must stay in the same order.
enum Model { kLowShelf, kHighShelf, kLowBell, kMidBell, kHighBell };

const char* const kModelNames[] = {"low shelf", "high shelf", "low bell", "mid bell", "high bell"};

struct ModelOutput {
    // Q starts as NaN because the shelf calculators take no Q argument; for shelves it stays NaN
    // and the comparison skips it.
    double m = 0, F = 0, Q = std::numeric_limits<double>::quiet_NaN(), comp = 0, bend = 0;
};

ModelOutput evaluate(Model model, double v, double f)
{
    ModelOutput o;
    switch (model) {
    case kLowShelf: StripProcessorK84::calcLowShelf(v, f, o.m, o.F, o.comp, o.bend); break;
    case kHighShelf: StripProcessorK84::calcHighShelf(v, f, o.m, o.F, o.comp, o.bend); break;
    case kLowBell: StripProcessorK84::calcLowBell(v, f, o.m, o.F, o.Q, o.comp, o.bend); break;
    case kMidBell: StripProcessorK84::calcMidBell(v, f, o.m, o.F, o.Q, o.comp, o.bend); break;
    case kHighBell: StripProcessorK84::calcHighBell(v, f, o.m, o.F, o.Q, o.comp, o.bend); break;
    }
    return o;
}

// Within a few units in the last place.
void expectClose(double expected, double actual, const char* what)
{
    // The tolerance scales with |expected|, so an expected 0, such as m at 0 dB, has to come out
    // exactly 0.
    EXPECT_NEAR(expected, actual, 4 * std::numeric_limits<double>::epsilon() * std::fabs(expected)) << what;
}

// A kNoQ in the table is recognised with std::isnan, since NaN compares unequal even to itself.
constexpr double kNoQ = std::numeric_limits<double>::quiet_NaN();

// Expected values computed apart from this code, from the fitted tables,
// at v = 0 (-16 dB), 0.25 (-8 dB), 0.5 (0 dB), 0.75 (+8 dB) and 1 (+16 dB).
// The in-between values tell c from c^3 and from a / 16.
TEST(StripProcessorK84BandModels, CellsOfEveryTableMatchIndependentlyComputedValues)
{
    // Each row gives the band model, the frequency in Hz, the normalised gain v and the five
    // expected outputs.
    const struct {
        Model model;
        double f, v;
        double m, F, Q, comp, bend;
    } cases[] = {
        {kLowShelf, 63, 0.0, -16, 391.23000000000002, kNoQ, 0.89125093813374556, 1.6800000000000002},
        {kLowShelf, 63, 0.5, 0, 391.23000000000002, kNoQ, 1, 0.80000000000000004},
        {kLowShelf, 63, 1.0, 16, 58.152365839189969, kNoQ, 1.2373711899353526, 0.010000000000000009},
        {kLowShelf, 120, 0.25, -8, 656.10000000000002, kNoQ, 0.88170959547241801, 1.3816429025577353},
        {kLowShelf, 120, 0.75, 8, 232.28119282258373, kNoQ, 1.1484262213479164, 0.21060185874149506},
        {kLowShelf, 300, 0.0, -16, 2025, kNoQ, 0.91306143529317585, 1.6499999999999999},
        {kLowShelf, 550, 1.0, 16, 551.82541772868331, kNoQ, 1, 0.90000000000000002}, // not a shelf frequency
        {kHighShelf, 10000, 0.0, -15.648, 1481.4814814814815, kNoQ, 1.0115794542598986, 0.47000000000000003},
        {kHighShelf, 10000, 0.75, 8.4352, 4184.5832983233095, kNoQ, 1.0173323701521455, 1.0559228771254034},
        {kHighShelf, 8200, 1.0, 17.120000000000001, 7682.5022258840409, kNoQ, 1, 1.03},
        {kHighShelf, 28000, 0.25, -7.4400000000000004, 3982.2222222222217, kNoQ, 1, 0.6216295098822946},
        {kHighShelf, 12000, 0.5, 0, 1671.1111111111111, kNoQ, 1, 0.80000000000000004},
        {kLowBell, 120, 1.0, 15.52, 103.20001199999999, 0.96960000000000002, 1.1953635256737185, 0.040000000000000036},
        {kLowBell, 120, 0.75, 7.7599999999999998, 88.800005999999996, 0.30719999999999997, 1.1484262213479164,
         0.21060185874149506},
        {kLowBell, 33, 0.0, -16.32, 23.099999999999998, 0.12479999999999999, 0.87297136838811162, 1.8200000000000001},
        {kLowBell, 430, 0.25, -8.1600000000000001, 387.43000000000001, 0.12479999999999999, 0.93189462569392789,
         1.4436848121638937},
        {kLowBell, 550, 0.5, 0, 456.5, 0.29759999999999998, 1, 0.80000000000000004},
        {kMidBell, 680, 0.0, -16.972799999999999, 598.39999999999998, 0.13228799999999999, 0.93972331056463787,
         1.6499999999999999},
        {kMidBell, 680, 0.75, 7.8399999999999999, 647.38849853218778, 0.30719999999999997, 1.0602795336830875,
         0.17611233614303468},
        {kMidBell, 1200, 0.5, 0, 1056, 0.29759999999999998, 1, 0.75},
        {kMidBell, 3800, 1.0, 15.888, 3648.0000000000005, 0.96960000000000002, 1.0629185832756891, 0.79000000000000004},
        {kMidBell, 5600, 0.25, -8.0800000000000001, 5040, 0.13228799999999999, 1.0180174882670263, 0.93000000000000005},
        {kHighBell, 14000, 0.5, 0, 12880, 0.32735999999999998, 1, 0.80000000000000004},
        {kHighBell, 6800, 0.5, 0, 6290, 0.29759999999999998, 1, 0.80000000000000004},
        {kHighBell, 6800, 0.25, -8.1600000000000001, 6290, 0.1455168, 1.0180174882670263, 0.92000000000000004},
        {kHighBell, 8200, 0.75, 7.9199999999999999, 7798.3718293852498, 0.29798399999999997, 1.02831732542726,
         1.3040905155500373},
        {kHighBell, 8200, 0.5, 0, 7544, 0.28867199999999998, 1, 0.80000000000000004},
        {kHighBell, 28000, 1.0, 16, 26880, 0.95990399999999998, 1, 0.72000000000000008},
        {kHighBell, 28000, 0.0, -14.880000000000001, 26880, 0.1455168, 1, 1.0600000000000001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << kModelNames[c.model] << " at " << c.f << " Hz, v = " << c.v);
        const ModelOutput o = evaluate(c.model, c.v, c.f);
        expectClose(c.m, o.m, "m");
        expectClose(c.F, o.F, "F");
        // Only bell rows carry a Q to check.
        if (!std::isnan(c.Q))
            expectClose(c.Q, o.Q, "Q");
        expectClose(c.comp, o.comp, "comp");
        expectClose(c.bend, o.bend, "bend");
    }
}

// Walks every table entry from 1 up, since entry 0 switches a band off; at v = 0.5 each model must
// give m exactly 0 and comp exactly 1.
TEST(StripProcessorK84BandModels, AtZeroDecibelsEveryModelIsNeutral)
{
    const struct {
        Model model;
        const double* table;
    } models[] = {
        {kLowShelf, lowFreqArr}, {kHighShelf, highFreqArr}, {kLowBell, lowFreqArr},
        {kMidBell, midFreqArr},  {kHighBell, highFreqArr},
    };
    for (const auto& entry : models)
        for (int i = 1; i < kBandFreqCount; ++i) {
            const double f = entry.table[i];
            SCOPED_TRACE(testing::Message() << kModelNames[entry.model] << " at " << f << " Hz");
            const ModelOutput o = evaluate(entry.model, 0.5, f);
            EXPECT_EQ(0.0, o.m);
            EXPECT_EQ(1.0, o.comp);
            // Shelves at frequencies without a fit keep the neutral bend 0.9.
            const bool unfittedShelf = entry.model == kLowShelf && (f < 63 || f > 300);
            const bool lowerMidBell = entry.model == kMidBell && f <= 3000;
            EXPECT_EQ(unfittedShelf ? 0.9 : (lowerMidBell ? 0.75 : 0.8), o.bend);
        }
}

TEST(StripProcessorK84BandModels, WorkedExamples)
{
    // ln 16 is about 2.7726, so shelfK is about 6.54894 - 5.54562 = 1.00332, and 0.92 * 1.00332 *
    // 63 gives the F of about 58.152 also listed in the table above.
    const double shelfK = 6.54894 - 2.00016 * std::log(16.0);
    ModelOutput o = evaluate(kLowShelf, 1.0, 63);
    expectClose(16, o.m, "m");
    expectClose(0.92 * shelfK * 63, o.F, "F");
    expectClose(std::pow(10.0, 1.85 / 20), o.comp, "comp");
    expectClose(0.01, o.bend, "bend");

    // At v = 0 the high shelf's F is f / 6.75: 10000 / 6.75 = 1481.48 Hz, as in the table.
    o = evaluate(kHighShelf, 0.0, 10000);
    expectClose(-15.648, o.m, "m");
    expectClose(10000 / 6.75, o.F, "F");
    expectClose(std::pow(10.0, 0.1 / 20), o.comp, "comp");
    expectClose(0.47, o.bend, "bend");

    // F = 0.8600001 * 120 = 103.200012 Hz, the low-bell row at +16 dB.
    o = evaluate(kLowBell, 1.0, 120);
    expectClose(0.9696, o.Q, "Q");
    expectClose((0.7 + 0.16 + 0.0000001) * 120, o.F, "F");

    // Mid bell at -16 dB: F = 0.88 * 680 = 598.4 Hz and comp is -0.54 dB taken as a linear factor.
    o = evaluate(kMidBell, 0.0, 680);
    expectClose(-16.9728, o.m, "m");
    expectClose(0.88 * 680, o.F, "F");
    expectClose(std::pow(10.0, -0.54 / 20), o.comp, "comp");
    expectClose(1.65, o.bend, "bend");

    // 1.1 * 0.96 * 0.31 = 0.32736, the Q listed for the 14 kHz high bell at 0 dB.
    o = evaluate(kHighBell, 0.5, 14000);
    expectClose(1.1 * 0.96 * 0.31, o.Q, "Q");
}

// Values computed apart from this code, one point in every range of x and
// on both sides of the sign split.
TEST(StripProcessorK84BandModels, ShelfInteractionFit)
{
    // Each row gives the frequency ratio x, the signed gain d and the expected s, p and k; in
    // these rows k never changes with the sign of d, and s does only at x = 0.5.
    const struct {
        double x, d, s, p, k;
    } cases[] = {
        {0.01, 4.0, 0.1846334, 1.8178584999999998, 1.1821425000000001},
        {0.01, -4.0, 0.1846334, 1, 1.1821425000000001},
        {0.1, 4.0, 0.54949381687031018, 0.8437083213227019, 1.3355532999999999},
        {0.1, -4.0, 0.54949381687031018, 0.61907638917606667, 1.3355532999999999},
        {0.5, 4.0, 0.39977950000000001, 0.23509350000000007, 1.7721374999999999},
        {0.5, -4.0, 0.58334649999999999, 0.24625350000000001, 1.7721374999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", d = " << c.d);
        double s, p, k;
        // reactS writes s, p and k through its reference arguments.
        StripProcessorK84::reactS(c.x, s, p, k, c.d);
        expectClose(c.s, s, "s");
        expectClose(c.p, p, "p");
        expectClose(c.k, k, "k");
    }
}

TEST(StripProcessorK84BandModels, BellInteractionFit)
{
    // Each row gives x and the gain m going in, and the expected s, p, Q and m coming out; at x =
    // 0.03 Q and m come back as they went in.
    const struct {
        double x, m, s, p, Q, mOut;
    } cases[] = {
        {0.03, 6.0, 0.24292220674414031, 1, 0.5, 6},
        {0.03, -6.0, 0.24292220674414031, 1, 0.5, -6},
        {0.1, 6.0, 0.32380530000000002, 0.87504059999999995, 0.5, 6},
        {0.1, -6.0, 0.32380530000000002, 0.87504059999999995, 0.5, -5.6702436000000001},
        {0.5, 6.0, 0.2961395, 0.17116750000000014, 0.42372975000000002, 5.4785190000000004},
        {0.5, -6.0, 0.070648499999999892, 0.35027700000000006, 0.57627024999999998, -4.7535089999999993},
        {1.5, 6.0, 0.20822300000000002, 0.22255000000000025, 0.392849, 5.3308680000000006}, // x held to 1
        {1.5, -6.0, 0.12154599999999982, -0.23474899999999987, 0.607151, -4.7933039999999991},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", m = " << c.m);
        // s and p start at 7, a value no row expects, so an output left unwritten fails; Q and m
        // go in as 0.5 and the row's gain and come back changed or as they were.
        double s = 7, p = 7, Q = 0.5, m = c.m;
        StripProcessorK84::reactB(c.x, s, p, Q, m);
        expectClose(c.s, s, "s");
        expectClose(c.p, p, "p");
        expectClose(c.Q, Q, "Q");
        expectClose(c.mOut, m, "m");
    }
}

// The fit weighted by how strongly the bell's gain and the neighbour's add
// up: full for two strong boosts, scaled down for opposite or small gains.
TEST(StripProcessorK84BandModels, WeightedBellInteractionFit)
{
    // Each row adds the neighbour's gain d; the first row's p and Q equal what reactB gives at x =
    // 0.5 for a +6 dB boost, while its s and m differ.
    const struct {
        double x, m, d;
        double s, p, Q, mOut;
    } cases[] = {
        {0.5, 12.0, 10.0, 0.39308494829543755, 0.17116750000000014, 0.42372975000000002, 10.957038000000001},
        {0.5, 6.0, -2.0, 0.1184558, 0.66846700000000003, 0.46949190000000002, 5.7914076000000003},
        {0.1, -8.0, 0.0, 0.19428318, 0.92502435999999999, 0.5, -7.7361948800000002},
        {0.03, 0.0, 0.0, 0.048584441348828063, 1, 0.5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "x = " << c.x << ", m = " << c.m << ", d = " << c.d);
        // Same starting values as in the reactB test, for the same reason.
        double s = 7, p = 7, Q = 0.5, m = c.m;
        StripProcessorK84::reactB2(c.x, s, p, Q, m, c.d);
        expectClose(c.s, s, "s");
        expectClose(c.p, p, "p");
        expectClose(c.Q, Q, "Q");
        expectClose(c.mOut, m, "m");
    }
}

} // namespace
