/*
 * Derives the strip's band settings from its switches and gains. updateParalellOnePole builds the
 * configuration code and provisional gain targets. configureBands then runs the band models for
 * the enabled bands and, per combination, adjusts neighbouring filters with the reactS and reactB2
 * fits. The bands' comp and bend values become the output factor and the high cut's bend. Last,
 * updateExtra passes bend on and restartRamps starts per-sample ramps toward the new targets.
 */
#include <algorithm>
#include <cmath>

#include "engine/StripProcessorK84.h"

// The band configuration: from the strip's settings to the configuration
// code, the gain targets, the high cut's bend and the band filters' settings,
// through the band models and the interaction fits of neighbouring bands.

namespace {

constexpr double kBandCharacter = 0.09;

double gainOfDb(double dB)
{
    return std::pow(10.0, dB / 20.0);
}

// How strongly two gains in dB add up: 0 for opposite gains, 2 for two
// full boosts or cuts.
double weight(double d1, double d2)
{
    // Each gain is clamped to ±16 first. So 10 and 6 give 1, 16 and 16 give 2, 10 and -10 give 0,
    // and 20 with 16 counts as 16 with 16.
    const double sum = std::clamp(d1, -16.0, 16.0) + std::clamp(d2, -16.0, 16.0);
    return std::clamp(std::fabs(sum) / 16.0, 0.0, 2.0);
}

double shelfSlopeScale(double w)
{
    // Equals 1 at w = 1 from both sides. It falls to 0.2 at w = 0 and rises to 1.34 at w = 2.
    return w > 1 ? (w - 1) * 1.34 + (2 - w) : 0.2 * (1 - w) + w;
}

double shelfBeta(double w)
{
    // 0.1 at w = 0 and 1 for w >= 1. It sets how much of a fit's offset from 1 is kept.
    return w > 1 ? 1.0 : 0.1 * (1 - w) + w;
}

double bellSlopeScale(double w, double x)
{
    // For w <= 1 it matches shelfSlopeScale and ignores x. At w = 2 and x = 0.1 it is about 1.139.
    return w > 1 ? (w - 1) * (3.47681 * x - 2.73452 * x * x + 0.818196) + (2 - w) : 0.2 * (1 - w) + w;
}

double bellBeta(double w)
{
    return w > 1 ? 1.0 : 0.2 * (1 - w) + w;
}

// The Q multiplier of a boosting bell far from its neighbour; a cut mirrors it about 1.
double bellBoostQFit(double x)
{
    // Equals 1 at x = 0.2, where reactB starts using it, and about 0.786 at x = 1. The cut's 2
    // minus it gives about 1.214 there.
    return 0.481178 * x * x - 0.84529 * x + 1.14981;
}

// Adding and taking away 1e-14 rounds a small ramp step to a multiple of
// about 1.6e-30, so a vanishing step becomes exactly 0.
double flushTiny(double v)
{
    v += 1e-14;
    v -= 1e-14;
    return v;
}

template <class Composite>
void matchRate(Composite& filter, double rate)
{
    if (filter.sampleRate != rate)
        filter.setSampleRate(rate);
}

} // namespace

void StripProcessorK84::updateParalellOnePole()
{
    settingsPending = false;
    if (process) {
        // A low band is a shelf or a bell, never both, so config holds at most one low flag and
        // one high flag.
        const int low = lowOn ? (lowShelf ? kLowShelfOn : kLowBellOn) : 0;
        const int high = highOn ? (highType ? kHighShelfOn : kHighBellOn) : 0;
        config = low + high + (midOn ? kMidBellOn : 0);
    } else {
        config = kBandsBypassed;
    }
    // Bands that are off keep these targets; no filter uses them.
    gLowDest = std::pow(10.0, 1.02 * lowGain / 20.0);
    gMidDest = std::pow(10.0, 1.02 * midGain / 20.0);
    gHighDest = std::pow(10.0, 1.02 * highGain / 20.0);
    // configureBands must come first. updateExtra reads the bend it sets, and restartRamps reads
    // outDest and the targets it overwrites.
    configureBands();
    updateExtra();
    restartRamps();
}

void StripProcessorK84::configureBands()
{
    // Code 0 means processing is on but every band is off. It gets its own bend, 0.6, apart from
    // the bypass value of 0.9.
    if (config == 0) {
        outDest = 1.0;
        bend = 0.6;
        return;
    }
    if (config == kBandsBypassed || !isBandCode(config)) {
        outDest = 1.0;
        bend = 0.9;
        return;
    }

    // Only the enabled bands are filled, and each switch case reads only those.
    BandResult low, mid, high;
    if (config & kLowShelfOn)
        calcLowShelf(lowGainNorm, lowFreq, low.m, low.F, low.comp, low.bend);
    if (config & kLowBellOn)
        calcLowBell(lowGainNorm, lowFreq, low.m, low.F, low.Q, low.comp, low.bend);
    if (config & kMidBellOn)
        calcMidBell(midGainNorm, midFreq, mid.m, mid.F, mid.Q, mid.comp, mid.bend);
    if (config & kHighShelfOn)
        calcHighShelf(highGainNorm, highFreq, high.m, high.F, high.comp, high.bend);
    if (config & kHighBellOn)
        calcHighBell(highGainNorm, highFreq, high.m, high.F, high.Q, high.comp, high.bend);

    // The pairs of gains that weigh each interaction differ from case to
    // case, as fitted; they are kept exactly as found.
    const double fL = lowFreq, fM = midFreq, fH = highFreq;
    const Skirt plain;
    switch (config) {
    case kLowShelfOn:
        applyShelf(*lowShelfFilter, low.F, 0.0, 1.0);
        outDest = low.comp;
        bend = low.bend;
        break;
    case kHighShelfOn:
        applyShelf(*highShelfFilter, high.F, 0.0, 1.0);
        outDest = high.comp;
        bend = high.bend;
        break;
    case kLowBellOn:
        applyBell(*lowBell, low, plain, plain);
        outDest = low.comp;
        bend = low.bend;
        break;
    case kMidBellOn:
        applyBell(*midBell, mid, plain, plain);
        outDest = mid.comp;
        bend = mid.bend;
        break;
    case kHighBellOn:
        applyBell(*highBell, high, plain, plain);
        outDest = high.comp;
        bend = high.bend;
        break;
    case kLowShelfOn + kHighShelfOn: {
        const double x = fL / fH;
        // Here the weight comes from both bands' model gains m, not from lowGain and highGain.
        lowShelfNextTo(x, low.m, high.m, low);
        highShelfNextTo(x, low.m, high.m, high);
        outputOfPair(low, high);
        break;
    }
    case kLowBellOn + kHighShelfOn: {
        const double x = fL / fH;
        // bellNextTo writes the adjusted Q and m back into low. applyBell reads them through its
        // reference, and gLowDest is later taken from the adjusted low.m.
        applyBell(*lowBell, low, plain, bellNextTo(x, low, highGain));
        highShelfNextTo(x, lowGain, high.m, high);
        outputOfPair(low, high);
        break;
    }
    case kLowShelfOn + kMidBellOn: {
        const double x = fL / fM;
        lowShelfNextTo(x, midGain, low.m, low);
        applyBell(*midBell, mid, reciprocal(bellNextTo(x, mid, lowGain)), plain);
        // This pair weights the compensations 0.8 and 0.2 instead of taking outputOfPair's
        // geometric mean.
        outDest = 0.8 * low.comp + 0.2 * mid.comp;
        bend = 0.7 * low.bend + 0.4 * mid.bend;
        break;
    }
    case kMidBellOn + kHighShelfOn: {
        const double x = fM / fH;
        applyBell(*midBell, mid, plain, bellNextTo(x, mid, highGain));
        highShelfNextTo(x, midGain, high.m, high);
        outputOfPair(mid, high);
        break;
    }
    case kLowShelfOn + kMidBellOn + kHighShelfOn:
        midBellBetween(mid);
        lowShelfNextTo(0.5 * fL / fH + fL / fM, midGain, low.m, low);
        highShelfNextTo(0.5 * fL / fH + fM / fH, midGain, high.m, high);
        outputOfThree(low, mid, high);
        break;
    case kLowBellOn + kMidBellOn: {
        const double x = fL / fM;
        // Both skirts are fitted before either bell is applied. Each bellNextTo changes only the
        // band passed to it.
        const Skirt lowRight = bellNextTo(x, low, midGain);
        const Skirt midLeft = bellNextTo(x, mid, lowGain);
        applyBell(*lowBell, low, plain, lowRight);
        applyBell(*midBell, mid, reciprocal(midLeft), plain);
        outputOfPair(low, mid);
        break;
    }
    case kLowBellOn + kMidBellOn + kHighShelfOn:
        midBellBetween(mid);
        applyBell(*lowBell, low, plain, bellNextTo(0.5 * fL / fH + fL / fM, low, midGain));
        highShelfNextTo(0.5 * fL / fH + fM / fH, midGain, high.m, high);
        outputOfThree(low, mid, high);
        break;
    case kLowShelfOn + kHighBellOn: {
        const double x = fL / fH;
        lowShelfNextTo(x, highGain, low.m, low);
        applyBell(*highBell, high, reciprocal(bellNextTo(x, high, lowGain)), plain);
        outputOfPair(low, high);
        break;
    }
    case kLowBellOn + kHighBellOn: {
        const double x = fL / fH;
        const Skirt lowRight = bellNextTo(x, low, highGain);
        const Skirt highLeft = bellNextTo(x, high, lowGain);
        applyBell(*lowBell, low, plain, lowRight);
        applyBell(*highBell, high, reciprocal(highLeft), plain);
        outputOfPair(low, high);
        break;
    }
    case kMidBellOn + kHighBellOn: {
        const double x = fM / fH;
        const Skirt midRight = bellNextTo(x, mid, highGain);
        const Skirt highLeft = bellNextTo(x, high, midGain);
        applyBell(*midBell, mid, plain, midRight);
        // The factor itself, not its reciprocal as next to any other band.
        applyBell(*highBell, high, highLeft, plain);
        outputOfPair(mid, high);
        break;
    }
    case kLowShelfOn + kMidBellOn + kHighBellOn:
        midBellBetween(mid);
        lowShelfNextTo(0.5 * fL / fH + fL / fM, midGain, low.m, low);
        applyBell(*highBell, high, reciprocal(bellNextTo(0.5 * fL / fH + fM / fH, high, midGain)), plain);
        outputOfThree(low, mid, high);
        break;
    case kLowBellOn + kMidBellOn + kHighBellOn: {
        midBellBetween(mid);
        const Skirt lowRight = bellNextTo(0.5 * fL / fH + fL / fM, low, midGain);
        const Skirt highLeft = bellNextTo(0.5 * fL / fH + fM / fH, high, midGain);
        applyBell(*lowBell, low, plain, lowRight);
        applyBell(*highBell, high, reciprocal(highLeft), plain);
        outputOfThree(low, mid, high);
        break;
    }
    }

    // The model gains, including any neighbour adjustment to m, replace the provisional targets
    // set in updateParalellOnePole.
    if (config & (kLowShelfOn | kLowBellOn))
        gLowDest = gainOfDb(low.m);
    if (config & kMidBellOn)
        gMidDest = gainOfDb(mid.m);
    if (config & (kHighShelfOn | kHighBellOn))
        gHighDest = gainOfDb(high.m);
}

void StripProcessorK84::lowShelfNextTo(double x, double d1, double d2, const BandResult& low)
{
    double s, p, k;
    // reactS treats m >= 0 as a boost, so a 0 dB shelf takes the boost fit.
    reactS(x, s, p, k, low.m);
    const double w = weight(d1, d2);
    const double beta = shelfBeta(w);
    // Each fitted value enters as (v - 1) * beta + 1: beta 1 keeps the fit, beta 0.1 keeps a tenth
    // of its offset from 1. The low shelf multiplies F by the blended k. highShelfNextTo divides F
    // by it instead and takes the reciprocal of the blended p.
    applyShelf(*lowShelfFilter, low.F * ((k - 1) * beta + 1), shelfSlopeScale(w) * s, (p - 1) * beta + 1);
}

void StripProcessorK84::highShelfNextTo(double x, double d1, double d2, const BandResult& high)
{
    double s, p, k;
    reactS(x, s, p, k, high.m);
    const double w = weight(d1, d2);
    const double beta = shelfBeta(w);
    applyShelf(*highShelfFilter, high.F / ((k - 1) * beta + 1), shelfSlopeScale(w) * s,
               1 / ((p - 1) * beta + 1));
}

// The mid bell between a lower and an upper band: its right skirt first,
// then its left one, each fit starting from what the one before left.
void StripProcessorK84::midBellBetween(BandResult& mid)
{
    const Skirt right = bellNextTo(midFreq / highFreq, mid, highGain);
    const Skirt left = bellNextTo(lowFreq / midFreq, mid, lowGain);
    applyBell(*midBell, mid, reciprocal(left), right);
}

StripProcessorK84::Skirt StripProcessorK84::bellNextTo(double x, BandResult& band, double d)
{
    Skirt skirt;
    // reactB assigns s and p on every branch, so their incoming values do not affect the result.
    // band.Q and band.m are changed in place.
    reactB2(x, skirt.s, skirt.p, band.Q, band.m, d);
    return skirt;
}

StripProcessorK84::Skirt StripProcessorK84::reciprocal(Skirt skirt)
{
    // Keeps the slope and inverts the factor, so p = 1.25 becomes 0.8.
    return {skirt.s, 1 / skirt.p};
}

void StripProcessorK84::applyShelf(TwoPoleFilter& filter, double F, double slope, double factor)
{
    matchRate(filter, sampleRate);
    filter.setFreq(F);
    filter.setStatus(1);
    filter.setCharacter(kBandCharacter);
    filter.setSaturation(bandSaturation);
    filter.setSlope(slope, factor);
}

void StripProcessorK84::applyBell(SlopeFilter& filter, const BandResult& band, Skirt left, Skirt right)
{
    matchRate(filter, sampleRate);
    filter.setFreq(band.F);
    filter.setQ(band.Q);
    filter.setStatus(1);
    filter.setCharacter(kBandCharacter);
    filter.setSaturation(bandSaturation);
    filter.setSlopeL(left.s, left.p);
    filter.setSlopeR(right.s, right.p);
}

void StripProcessorK84::outputOfPair(const BandResult& lower, const BandResult& upper)
{
    // Geometric mean of the two compensations. The bend weights sum to 1.1, so two bends of 0.8
    // give 0.88.
    outDest = std::sqrt(lower.comp * upper.comp);
    bend = 0.7 * lower.bend + 0.4 * upper.bend;
}

// Multiplied by 0.33, not divided by 3: three bands at 0 dB give 0.99.
void StripProcessorK84::outputOfThree(const BandResult& low, const BandResult& mid, const BandResult& high)
{
    outDest = 0.33 * (low.comp + mid.comp + high.comp);
    bend = 0.33 * (low.bend + mid.bend + high.bend);
}

void StripProcessorK84::updateExtra()
{
    matchRate(*dcBlocker, sampleRate);
    dcBlocker->setStatus(1);
    dcBlocker->setFreq(5.0);
    matchRate(*highCut, sampleRate);
    highCut->setBend(static_cast<float>(bend));
}

void StripProcessorK84::restartRamps()
{
    rampLeft = rampLength;
    const double length = static_cast<double>(rampLength);
    // Each step splits the distance to the target over rampLength samples. From 1.0 to 1.2 over
    // 100 samples gives 0.002.
    gLowStep = flushTiny((gLowDest - gLowCur) / length);
    gMidStep = flushTiny((gMidDest - gMidCur) / length);
    gHighStep = flushTiny((gHighDest - gHighCur) / length);
    outStep = flushTiny((outDest - outCur) / length);
}

void StripProcessorK84::reactS(double x, double& s, double& p, double& k, double d)
{
    // d = 0 counts as a boost. s and p depend on the sign only in some ranges, and k never does.
    // Example at x = 0.1: s ≈ 0.549, k ≈ 1.336, and for a boost p ≈ 0.844.
    const bool boost = d >= 0;
    if (x < 0.025) {
        s = 20.8716 * x - 0.0240826;
        p = boost ? 238.095 * x * x - 22.8571 * x + 2.02262 : 1.0;
        k = -238.095 * x * x + 22.8571 * x + 0.977381;
    } else if (x < 0.167) {
        s = 0.0286114 * std::log(x) + 0.615374;
        p = boost ? -0.512777 * std::log(1.92941 * x) : -0.273109 * std::log(1.03646 * x);
        k = -0.833567 * x + 1.41891;
    } else {
        s = boost ? 1.63263 * x * x - 1.54008 * x + 0.761662 : -1.39553 * x * x + 1.03096 * x + 0.416749;
        p = boost ? 1.22163 * x * x - 1.91064 * x + 0.885006 : 0.474206 * x * x - 1.01824 * x + 0.636822;
        k = -2.16859 * x * x + 2.92434 * x + 0.852115;
    }
}

void StripProcessorK84::reactB(double x, double& s, double& p, double& Q, double& m)
{
    // Below 0.064 only s is fitted, and qf and mf stay 1. Between 0.064 and 0.2, only cuts and m =
    // 0 change m.
    x = std::clamp(x, 0.0, 1.0);
    double qf = 1.0, mf = 1.0;
    if (x <= 0.064) {
        s = 0.100494 * std::log(373.844 * x);
        p = 1.0;
    } else if (x <= 0.2) {
        s = 1.14277 * x - 2.93607 * x * x + 0.238889;
        p = -4.09926 * x + 3.82966 * x * x + 1.24667;
        if (m <= 0)
            mf = -1.59926 * x + 3.82966 * x * x + 1.06667;
    } else if (m > 0) {
        s = -0.175833 * x + 0.384056;
        p = 1.83191 * x * x - 2.6451 * x + 1.03574;
        qf = bellBoostQFit(x);
        // At x = 0.5 a boost gives s ≈ 0.296, with Q scaled by ≈ 0.847 and m by ≈ 0.913.
        mf = 0.30061 * x * x - 0.500132 * x + 1.088;
    } else {
        s = 1.29121 * x * x - 1.83502 * x + 0.665356;
        p = -0.505388 * x * x - 0.41197 * x + 0.682609;
        qf = 2 - bellBoostQFit(x);
        mf = 0.465542 * x * x - 0.685048 * x + 1.01839;
    }
    Q = Q * qf;
    m = m * mf;
}

void StripProcessorK84::reactB2(double x, double& s, double& p, double& Q, double& m, double d)
{
    double fitS = s, fitP = p, fitQ = Q, fitM = m;
    reactB(x, fitS, fitP, fitQ, fitM);
    const double w = weight(d, m);
    // The weight uses the band's m from before the fit. The slope scale multiplies the fitted s
    // outright, while beta blends p, Q and m toward their fits. With beta 0.2, Q = 0.3 and fitQ =
    // 0.25, Q becomes 0.29.
    s = bellSlopeScale(w, std::clamp(x, 0.0, 1.0)) * fitS;
    const double beta = bellBeta(w);
    p = (fitP - 1) * beta + 1;
    Q = Q + (fitQ - Q) * beta;
    m = m + (fitM - m) * beta;
}
