#include "engine/StripProcessorK84.h"

#include <algorithm>
#include <cmath>

#include "engine/DryWetFilter.h"
#include "engine/FrequencyTables.h"
#include "engine/SectionKernel.h"
#include "engine/SwitchValue.h"

namespace {

constexpr double kConstructionRate = 96000.0;
constexpr double kTrafoInFreq = 50.0;
constexpr double kTrafoOutFreq = 30.0;
// The output transformer sees a twentieth of the signal.
constexpr double kTrafoOutScale = 0.05;
constexpr double kTrafoOutGain = 20.0;

// Entry 0 of a table switches the band off and keeps its frequency.
void selectFrequency(const double* table, double v, int32_t& on, double& freq)
{
    const double entry = transformDiscreetPos2FreqK84(table, kBandFreqCount, v);
    if (entry <= 0) {
        on = 0;
    } else {
        on = 1;
        freq = entry;
    }
}

void resumeTransformerPair(Filter& lp, Filter& hp, double rate)
{
    lp.suspend(true);
    hp.suspend(true);
    lp.setSampleRate(rate);
    hp.setSampleRate(rate);
    lp.setStatus(1);
    hp.setStatus(1);
}

// The transformers' curve: odd-symmetric, a cubic up to 20.37, then a
// nearly flat line that continues it.
inline double transform(double u)
{
    const double m = std::fabs(u);
    const double t = m <= 20.37 ? 0.998081 * m + 0.000705321 * m * m - 0.000824844 * m * m * m
                                : (m - 20.37) * 0.00333 + 13.651773893805768;
    return u < 0 ? -t : t;
}

// Splits the signal at the filters' crossover and saturates the low part.
void runTransformer(Filter& lp, Filter& hp, double* x, int n, double inScale, double outScale)
{
    SectionKernel<Filter> low(lp), high(hp);
    for (int i = 0; i < n; ++i) {
        const double v = inScale * x[i];
        x[i] = (transform(low.process(v)) + high.process(v)) * outScale;
    }
    low.store();
    high.store();
}

// The DC blocker, then both stages of the high cut. Each section sees the
// same samples as when the three run one after the other on the block.
void runDcBlockerAndHighCut(Filter& dcBlocker, TransHighCut& highCut, double* x, int n)
{
    SectionKernel<Filter> dc(dcBlocker);
    SectionKernel<DryWetFilter> stage1(*highCut.stage1), stage2(*highCut.stage2);
    for (int i = 0; i < n; ++i)
        x[i] = stage2.process(stage1.process(dc.process(x[i])));
    dc.store();
    stage1.store();
    stage2.store();
}

// The band and output gains in use for each sample of a piece of a block.
constexpr int kGainPiece = 64;

struct PieceGains {
    double low[kGainPiece], mid[kGainPiece], high[kGainPiece], out[kGainPiece];
};

// Moves the gain ramps on by n samples, recording the gains of each sample
// when asked to.
void advanceRamps(StripProcessorK84& s, int n, PieceGains* gains)
{
    double low = s.gLowCur, mid = s.gMidCur, high = s.gHighCur, out = s.outCur;
    uint64_t left = s.rampLeft;
    for (int i = 0; i < n; ++i) {
        if (left > 0) {
            --left;
            low += s.gLowStep;
            mid += s.gMidStep;
            high += s.gHighStep;
            out += s.outStep;
        } else {
            low = s.gLowDest;
            mid = s.gMidDest;
            high = s.gHighDest;
            out = s.outDest;
        }
        if (gains) {
            gains->low[i] = low;
            gains->mid[i] = mid;
            gains->high[i] = high;
            gains->out[i] = out;
        }
    }
    s.gLowCur = low;
    s.gMidCur = mid;
    s.gHighCur = high;
    s.outCur = out;
    s.rampLeft = left;
}

// A band takes the running sample u to u - (1 - g) * F(u).
class ShelfBand {
public:
    explicit ShelfBand(TwoPoleFilter& f) : first(*f.first), second(*f.second) {}
    double apply(double u, double g) { return u - (1.0 - g) * second.process(first.process(u)); }
    void store() const
    {
        first.store();
        second.store();
    }

private:
    SectionKernel<Filter> first;
    SectionKernel<DryWetFilter> second;
};

class BellBand {
public:
    explicit BellBand(SlopeFilter& f) : main(*f.main), highSkirt(*f.highSkirt), lowSkirt(*f.lowSkirt) {}
    double apply(double u, double g)
    {
        return u - (1.0 - g) * lowSkirt.process(highSkirt.process(main.process(u)));
    }
    void store() const
    {
        main.store();
        highSkirt.store();
        lowSkirt.store();
    }

private:
    SectionKernel<Filter> main;
    SectionKernel<DryWetFilter> highSkirt;
    SectionKernel<DryWetFilter> lowSkirt;
};

// One band over a whole piece: its filters see exactly the samples they see
// when the bands take turns sample by sample, and the loop stays short
// enough for consecutive samples to overlap.
template <class Band>
void runBand(Band band, const double* gain, double* x, int n)
{
    for (int i = 0; i < n; ++i)
        x[i] = band.apply(x[i], gain[i]);
    band.store();
}

} // namespace

StripProcessorK84::StripProcessorK84()
    : trafoInLP(std::make_unique<Filter>(kConstructionRate, Filter::kLowPass1, kTrafoInFreq, 1.0, 0.0)),
      trafoInHP(std::make_unique<Filter>(kConstructionRate, Filter::kHighPass1, kTrafoInFreq, 1.0, 0.0)),
      trafoOutLP(std::make_unique<Filter>(kConstructionRate, Filter::kLowPass1, kTrafoOutFreq, 1.0, 0.0)),
      trafoOutHP(std::make_unique<Filter>(kConstructionRate, Filter::kHighPass1, kTrafoOutFreq, 1.0, 0.0)),
      dcBlocker(std::make_unique<Filter>(kConstructionRate, Filter::kHighPass1, 1000.0, 1.0, 0.0)),
      highCut(std::make_unique<TransHighCut>(kConstructionRate)),
      lowShelfFilter(std::make_unique<TwoPoleFilter>(kConstructionRate, Filter::kLowPass1)),
      highShelfFilter(std::make_unique<TwoPoleFilter>(kConstructionRate, Filter::kHighPass1)),
      midBell(std::make_unique<SlopeFilter>(kConstructionRate, Filter::kBandPass)),
      highBell(std::make_unique<SlopeFilter>(kConstructionRate, Filter::kBandPass)),
      lowBell(std::make_unique<SlopeFilter>(kConstructionRate, Filter::kBandPass)),
      rampLength(glideLengthFor(kConstructionRate))
{
    trafoInLP->setStatus(1);
    trafoInHP->setStatus(1);
    trafoOutLP->setStatus(1);
    trafoOutHP->setStatus(1);
    dcBlocker->setStatus(1);
    dcBlocker->setFreq(5.0);
    highCut->setBend(static_cast<float>(bend));
    updateParalellOnePole();
}

StripProcessorK84::~StripProcessorK84() = default;

void StripProcessorK84::setProcess(float v)
{
    process = switchState(v);
    updateParalellOnePole();
}

void StripProcessorK84::setLowGain(double v)
{
    lowGain = gainGridDb(v);
    lowGainNorm = v;
    updateParalellOnePole();
}

void StripProcessorK84::setMidGain(double v)
{
    midGain = gainGridDb(v);
    midGainNorm = v;
    updateParalellOnePole();
}

void StripProcessorK84::setHighGain(double v)
{
    highGain = gainGridDb(v);
    highGainNorm = v;
    updateParalellOnePole();
}

bool StripProcessorK84::lowFreqAllowsShelf() const
{
    return lowFreq >= 63.0 && lowFreq <= 300.0;
}

void StripProcessorK84::setLowFreq(double v)
{
    selectFrequency(lowFreqArr, v, lowOn, lowFreq);
    if (lowType)
        lowShelf = lowFreqAllowsShelf() ? 1 : 0;
    updateParalellOnePole();
}

void StripProcessorK84::setMidFreq(double v)
{
    selectFrequency(midFreqArr, v, midOn, midFreq);
    updateParalellOnePole();
}

void StripProcessorK84::setHighFreq(double v)
{
    selectFrequency(highFreqArr, v, highOn, highFreq);
    updateParalellOnePole();
}

void StripProcessorK84::setLowType(double v)
{
    lowType = switchState(v);
    lowShelf = (lowType && lowFreqAllowsShelf()) ? 1 : 0;
    updateParalellOnePole();
}

void StripProcessorK84::setHighType(double v)
{
    highType = switchState(v);
    updateParalellOnePole();
}

void StripProcessorK84::dsblInTrafoDist(double v)
{
    trafoInOn = 1 - switchState(v);
}

void StripProcessorK84::dsblOutTrafoDist(double v)
{
    trafoOutOn = 1 - switchState(v);
}

void StripProcessorK84::dsblAmpDist(double v)
{
    ampOn = 1 - switchState(v);
    bandSaturation = 0.0;
    updateSat();
    updateParalellOnePole();
}

void StripProcessorK84::updateSat()
{
    ampBias = kAmpBias;
    ampC = kAmpC;
}

void StripProcessorK84::resetAll()
{
}

void StripProcessorK84::resetEq()
{
}

void StripProcessorK84::resume(double rate)
{
    sampleRate = rate;
    resumeTransformerPair(*trafoInLP, *trafoInHP, rate);
    resumeTransformerPair(*trafoOutLP, *trafoOutHP, rate);
    lowShelfFilter->suspend(true);
    highShelfFilter->suspend(true);
    midBell->suspend(true);
    highBell->suspend(true);
    lowBell->suspend(true);
    dcBlocker->suspend(true);
    highCut->suspend(true);
    // Re-derives the band filters at the new rate; the gains then jump.
    updateParalellOnePole();
    outCur = outDest;
    gLowCur = gLowDest;
    gMidCur = gMidDest;
    gHighCur = gHighDest;
    rampLength = glideLengthFor(rate);
    rampLeft = 0;
    gLowStep = gMidStep = gHighStep = outStep = 0.0;
}

void StripProcessorK84::processFrame(double* x, int n)
{
    if (n <= 0)
        return;
    if (trafoInOn)
        runTransformer(*trafoInLP, *trafoInHP, x, n, 1.0, 1.0);
    runDcBlockerAndHighCut(*dcBlocker, *highCut, x, n);
    if (process)
        runBandNetwork(x, n);
    if (ampOn)
        runAmplifier(x, n);
    if (trafoOutOn)
        runTransformer(*trafoOutLP, *trafoOutHP, x, n, kTrafoOutScale, kTrafoOutGain);
}

void StripProcessorK84::runBandNetwork(double* x, int n)
{
    if (config == 0 || config == kBandsBypassed) {
        // No band runs: the gains move on, the output gain is not applied.
        advanceRamps(*this, n, nullptr);
        return;
    }
    if (!isBandCode(config)) {
        advanceRamps(*this, n, nullptr);
        std::fill(x, x + n, 0.0);
        return;
    }
    for (int at = 0; at < n; at += kGainPiece)
        runBandPiece(x + at, std::min(kGainPiece, n - at));
}

void StripProcessorK84::runBandPiece(double* x, int n)
{
    PieceGains gains;
    advanceRamps(*this, n, &gains);
    if (config & kHighShelfOn)
        runBand(ShelfBand(*highShelfFilter), gains.high, x, n);
    else if (config & kHighBellOn)
        runBand(BellBand(*highBell), gains.high, x, n);
    if (config & kMidBellOn)
        runBand(BellBand(*midBell), gains.mid, x, n);
    if (config & kLowShelfOn)
        runBand(ShelfBand(*lowShelfFilter), gains.low, x, n);
    else if (config & kLowBellOn)
        runBand(BellBand(*lowBell), gains.low, x, n);
    for (int i = 0; i < n; ++i)
        x[i] = x[i] * gains.out[i];
}

void StripProcessorK84::runAmplifier(double* x, int n) const
{
    for (int i = 0; i < n; ++i) {
        const double s = x[i];
        x[i] = limiterCurve(s / (std::fabs(ampBias + s) * ampC + 1.0));
    }
}

double StripProcessorK84::transformerCurve(double u)
{
    return transform(u);
}

double StripProcessorK84::limiterCurve(double a)
{
    // Above 2.8 the excess p is scaled by 0.8^p, and from 7 on by the
    // constant 0.8^4.2, which continues the curve as a straight line.
    constexpr double kKnee = 2.8;
    constexpr double kLineStart = 7.0;
    constexpr double kLineSlope = 0.3917219839139992;
    if (a > kKnee) {
        const double p = a - kKnee;
        return a < kLineStart ? kKnee + p * std::pow(0.8, p) : kKnee + p * kLineSlope;
    }
    if (a < -kKnee) {
        const double p = -kKnee - a;
        return a > -kLineStart ? -(kKnee + p * std::pow(0.8, p)) : -(kKnee + p * kLineSlope);
    }
    return a;
}

double StripProcessorK84::gainGridDb(double v)
{
    return std::trunc(128.0 * v + 0.5) * 0.25 - 16.0;
}

bool StripProcessorK84::isBandCode(int code)
{
    const bool lowTwice = (code & kLowShelfOn) && (code & kLowBellOn);
    const bool highTwice = (code & kHighShelfOn) && (code & kHighBellOn);
    return code == kBandsBypassed || (code >= 0 && code < kBandsBypassed && !lowTwice && !highTwice);
}
