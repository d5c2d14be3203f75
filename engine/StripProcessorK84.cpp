/*
 * Runs one channel's strip, or two channels' strips in lock-step, in place on a block: input
 * transformer, DC blocker with high cut, the band network when process is set, amplifier, then
 * output transformer. Setters only record values and raise settingsPending, and processFrame
 * derives the configuration once before the first stage. The band network works in pieces of at
 * most 64 samples. Their band and output gains are either the targets, when no ramp runs, or the
 * ramps advanced sample by sample. The pair path puts both channels into vector lanes wherever
 * both stages are on and their filters can pair, and otherwise runs each channel alone.
 */
#include "engine/StripProcessorK84.h"

#include <algorithm>
#include <cmath>

#include "engine/DryWetFilter.h"
#include "engine/FrequencyTables.h"
#include "engine/ChannelLanes.h"
#include "engine/QuadLanes.h"
#include "engine/StripArithmetic.h"
#include "engine/SwitchValue.h"

namespace {

using namespace StripArithmetic;

// The filters are built at this rate. resume later moves them to the host rate.
constexpr double kConstructionRate = 96000.0;
// Crossover of the input transformer: only the part below it, from the one-pole low-pass, goes
// through the saturation curve.
constexpr double kTrafoInFreq = 50.0;
constexpr double kTrafoOutFreq = 30.0;
// The output transformer sees a twentieth of the signal.
constexpr double kTrafoOutScale = 0.05;
// This gain undoes the 0.05 input scale: 0.05 × 20 = 1. A sample of 1.0 becomes 0.05, transform
// makes that about 0.0499, and × 20 gives about 0.998, nearly unchanged.
constexpr double kTrafoOutGain = 20.0;

// Entry 0 of a table switches the band off and keeps its frequency.
void selectFrequency(const double* table, double v, int32_t& on, double& freq)
{
    // Negative entries count as off as well as 0.
    const double entry = transformDiscreetPos2FreqK84(table, kBandFreqCount, v);
    if (entry <= 0) {
        on = 0;
    } else {
        on = 1;
        freq = entry;
    }
}

// Both halves of one transformer get the same new rate and are switched back on together.
void resumeTransformerPair(Filter& lp, Filter& hp, double rate)
{
    lp.suspend(true);
    hp.suspend(true);
    lp.setSampleRate(rate);
    hp.setSampleRate(rate);
    lp.setStatus(1);
    hp.setStatus(1);
}

// Splits the signal at the filters' crossover and saturates the low part.
template <class Lanes, class LowPass, class HighPass>
void runTransformer(LowPass low, HighPass high, Lanes x, int n, double inScale, double outScale)
{
    for (int i = 0; i < n; ++i) {
        const typename Lanes::Value v = inScale * x.load(i);
        x.store(i, (transform(low.process(v)) + high.process(v)) * outScale);
    }
    // The kernels are by-value copies, and store is called once after the whole block rather than
    // per sample.
    low.store();
    high.store();
}

// The DC blocker, then both stages of the high cut. Each section sees the
// same samples as when the three run one after the other on the block.
template <class Lanes, class Blocker, class Stage>
void runBlockerAndHighCut(Blocker dc, Stage stage1, Stage stage2, Lanes x, int n)
{
    for (int i = 0; i < n; ++i)
        x.store(i, stage2.process(stage1.process(dc.process(x.load(i)))));
    dc.store();
    stage1.store();
    stage2.store();
}

// The amplifier: a soft limit of the signal divided down by its own level;
// on two channels the divisions run side by side.
inline double limit(double a)
{
    return StripProcessorK84::limiterCurve(a);
}

inline StereoPair limit(StereoPair a)
{
    // limiterCurve branches and calls pow, so each lane is limited by its own scalar call.
    return StereoPair{limit(a[0]), limit(a[1])};
}

template <class Lanes>
void runAmplifier(typename Lanes::Value bias, typename Lanes::Value c, Lanes x, int n)
{
    for (int i = 0; i < n; ++i) {
        const typename Lanes::Value s = x.load(i);
        // Example with s = 1, bias 0.25 and c ≈ 0.00305: the denominator is 1 + 1.25·c ≈ 1.0038,
        // giving about 0.9962, which limit passes unchanged because it is under 2.8. The bias
        // makes the division asymmetric: at s = −0.25 the denominator is exactly 1.
        x.store(i, limit(s / (magnitude(bias + s) * c + 1.0)));
    }
}

// The band and output gains in use for each sample of a piece of a block.
constexpr int kGainPiece = 64;

// The bands run in this order, each in its own slot.
enum BandSlot { kHighSlot, kMidSlot, kLowSlot, kSlotCount };

// Holds up to 64 samples per array, which is why the band network is cut into pieces of
// kGainPiece.
struct PieceGains {
    double band[kSlotCount][kGainPiece];
    double out[kGainPiece];
};

// Moves the gain ramps on by n samples, recording the gains of each sample.
void advanceRamps(StripProcessorK84& s, int n, PieceGains& gains)
{
    // The recorded value is taken after the step, so the first sample of a ramp is already one
    // step on. Once left reaches 0, later samples jump to the targets, which absorbs rounding
    // drift. Example: rampLeft 2 and n 4 give two stepped samples, then two at the targets.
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
        gains.band[kLowSlot][i] = low;
        gains.band[kMidSlot][i] = mid;
        gains.band[kHighSlot][i] = high;
        gains.out[i] = out;
    }
    // Written back so that the next piece continues where this one stopped.
    s.gLowCur = low;
    s.gMidCur = mid;
    s.gHighCur = high;
    s.outCur = out;
    s.rampLeft = left;
}

// The gains on their targets, where every ramp ends.
void landRamps(StripProcessorK84& s)
{
    // rampLeft and the steps are left as they are; callers that stop a ramp clear them themselves.
    s.gLowCur = s.gLowDest;
    s.gMidCur = s.gMidDest;
    s.gHighCur = s.gHighDest;
    s.outCur = s.outDest;
}

// The same as advanceRamps where no band uses the gains: the samples still on
// the ramps add their steps one by one, the rest only land on the targets.
void skipRamps(StripProcessorK84& s, int n)
{
    // Ends on the same values advanceRamps would. Example: rampLeft 10 and n 64 give ten steps,
    // then a landing. rampLeft 100 and n 64 give 64 steps with 36 left. If rampLeft equals n,
    // every sample steps and none lands, just as in advanceRamps.
    const uint64_t stepped = std::min<uint64_t>(s.rampLeft, static_cast<uint64_t>(n));
    for (uint64_t i = 0; i < stepped; ++i) {
        s.gLowCur += s.gLowStep;
        s.gMidCur += s.gMidStep;
        s.gHighCur += s.gHighStep;
        s.outCur += s.outStep;
    }
    s.rampLeft -= stepped;
    if (stepped < static_cast<uint64_t>(n))
        landRamps(s);
}

// Every section of a strip is first-order but the bells' band-pass, and
// runs without the zero terms of a second-order one; the low-passes among
// them are one-pole.
constexpr SectionTerms kFirstOrder = SectionTerms::kFirstOrder;
constexpr SectionTerms kOnePole = SectionTerms::kOnePole;

// A band takes the running sample u to u - (1 - g) * F(u). Built on one
// channel's filter, or on both channels' filters for lock-step.
template <class Lanes>
class ShelfBand {
    using First = typename Lanes::template Kernel<Filter, kFirstOrder>;
    using Second = typename Lanes::template Kernel<DryWetFilter, kFirstOrder>;

public:
    // Takes one TwoPoleFilter for one channel, or two for lock-step. Each filter supplies its
    // first and second sections.
    template <class... Filters>
    explicit ShelfBand(Filters&... f) : first(*f.first...), second(*f.second...)
    {
    }
    static bool canPair(const TwoPoleFilter& a, const TwoPoleFilter& b)
    {
        return First::canPair(*a.first, *b.first) && Second::canPair(*a.second, *b.second);
    }
    template <typename V>
    V apply(V u, V g)
    {
        // With g = 1 the band leaves u untouched, but its filters still advance. With g = 0 the
        // whole F(u) is removed.
        return u - (1.0 - g) * second.process(first.process(u));
    }
    void store() const
    {
        first.store();
        second.store();
    }

private:
    First first;
    Second second;
};

template <class Lanes>
class BellBand {
    using Main = typename Lanes::template Kernel<Filter>;
    using HighSkirt = typename Lanes::template Kernel<DryWetFilter, kOnePole>;
    using LowSkirt = typename Lanes::template Kernel<DryWetFilter, kFirstOrder>;

public:
    template <class... Filters>
    explicit BellBand(Filters&... f) : main(*f.main...), highSkirt(*f.highSkirt...), lowSkirt(*f.lowSkirt...)
    {
    }
    // All three sections must pair, or the slot falls back to running each channel on its own.
    static bool canPair(const SlopeFilter& a, const SlopeFilter& b)
    {
        return Main::canPair(*a.main, *b.main) && HighSkirt::canPair(*a.highSkirt, *b.highSkirt) &&
               LowSkirt::canPair(*a.lowSkirt, *b.lowSkirt);
    }
    template <typename V>
    V apply(V u, V g)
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
    Main main;
    HighSkirt highSkirt;
    LowSkirt lowSkirt;
};

// One band over a whole piece: its filters see exactly the samples they see
// when the bands take turns sample by sample, and the loop stays short
// enough for consecutive samples to overlap.
template <class Lanes, class Band, class Gain>
void runBand(Band band, Gain gain, Lanes x, int n)
{
    // gain.load(i) is either one constant or the recorded per-sample gain, depending on the piece
    // type.
    for (int i = 0; i < n; ++i)
        x.store(i, band.apply(x.load(i), gain.load(i)));
    band.store();
}

// The band a strip runs in a slot: a shelf, a bell or none.
struct SlotBand {
    // bandIn sets at most one of these two; with neither set, the slot leaves the samples as they
    // are.
    TwoPoleFilter* shelf = nullptr;
    SlopeFilter* bell = nullptr;
};

SlotBand bandIn(const StripProcessorK84& s, BandSlot slot)
{
    const int code = s.config;
    // Within a slot the shelf bit wins over the bell bit, but isBandCode already rejects codes
    // with both. The slots run in enum order: high, mid, low.
    switch (slot) {
    case kHighSlot:
        if (code & StripProcessorK84::kHighShelfOn)
            return {s.highShelfFilter.get(), nullptr};
        return {nullptr, (code & StripProcessorK84::kHighBellOn) ? s.highBell.get() : nullptr};
    case kMidSlot: return {nullptr, (code & StripProcessorK84::kMidBellOn) ? s.midBell.get() : nullptr};
    default:
        if (code & StripProcessorK84::kLowShelfOn)
            return {s.lowShelfFilter.get(), nullptr};
        return {nullptr, (code & StripProcessorK84::kLowBellOn) ? s.lowBell.get() : nullptr};
    }
}

template <class Gain>
void runSlot(SlotBand band, Gain gain, double* x, int n)
{
    if (band.shelf)
        runBand(ShelfBand<OneChannel>(*band.shelf), gain, OneChannel{x}, n);
    else if (band.bell)
        runBand(BellBand<OneChannel>(*band.bell), gain, OneChannel{x}, n);
}

// Both channels' bands of one slot in lock-step where they are of one kind,
// else each on its own.
template <class Gain, class Gains>
void runSlotPair(SlotBand a, Gain gainA, double* xa, SlotBand b, Gain gainB, double* xb, Gains both, int n)
{
    const TwoChannels x{xa, xb};
    // Pairing needs the same kind of band in both channels and pairable filters. Mixed kinds, or a
    // slot that is empty on one side, take the per-channel branch with each channel's own gain.
    if (a.shelf && b.shelf && ShelfBand<TwoChannels>::canPair(*a.shelf, *b.shelf)) {
        runBand(ShelfBand<TwoChannels>(*a.shelf, *b.shelf), both, x, n);
    } else if (a.bell && b.bell && BellBand<TwoChannels>::canPair(*a.bell, *b.bell)) {
        runBand(BellBand<TwoChannels>(*a.bell, *b.bell), both, x, n);
    } else {
        runSlot(a, gainA, xa, n);
        runSlot(b, gainB, xb, n);
    }
}

template <class Gain>
void applyOutputGain(Gain out, double* x, int n)
{
    for (int i = 0; i < n; ++i)
        x[i] = x[i] * out.load(i);
}

// A gain that stands still for a whole piece.
template <typename V>
struct SteadyGain {
    V value;
    V load(int) const { return value; }
};

// The gains of a piece while a ramp runs: recorded sample by sample.
class RampedPiece {
public:
    // Building a RampedPiece advances the ramps, so it must be built exactly once per piece,
    // before the bands run.
    RampedPiece(StripProcessorK84& s, int n) { advanceRamps(s, n, gains); }
    // Points into this object's array, so the piece must outlive the band run that uses it.
    OneChannel band(BandSlot slot) { return OneChannel{gains.band[slot]}; }
    OneChannel out() { return OneChannel{gains.out}; }
    friend TwoChannels both(RampedPiece& a, RampedPiece& b, BandSlot slot)
    {
        return TwoChannels{a.gains.band[slot], b.gains.band[slot]};
    }

private:
    PieceGains gains;
};

// The gains of a piece while no ramp runs: the targets, for every sample, as
// the ramps would give them.
class SteadyPiece {
public:
    // Used only when rampLeft is 0. In that case advanceRamps would also give the targets for
    // every sample, and landing keeps the current values equal to them.
    explicit SteadyPiece(StripProcessorK84& s) : outGain(s.outDest)
    {
        bandGains[kLowSlot] = s.gLowDest;
        bandGains[kMidSlot] = s.gMidDest;
        bandGains[kHighSlot] = s.gHighDest;
        landRamps(s);
    }
    SteadyGain<double> band(BandSlot slot) const { return {bandGains[slot]}; }
    SteadyGain<double> out() const { return {outGain}; }
    friend SteadyGain<StereoPair> both(const SteadyPiece& a, const SteadyPiece& b, BandSlot slot)
    {
        return {StereoPair{a.bandGains[slot], b.bandGains[slot]}};
    }

private:
    double bandGains[kSlotCount];
    double outGain;
};

using Strip = StripProcessorK84;

// The input or the output transformer of a strip.
struct TransformerStage {
    // Member pointers let one set of stage functions serve both transformers.
    std::unique_ptr<Filter> Strip::*lowPass;
    std::unique_ptr<Filter> Strip::*highPass;
    int32_t Strip::*on;
    double inScale, outScale;
};

// The input transformer runs unscaled. The output one divides by 20 before the curve and
// multiplies by 20 after it.
const TransformerStage kInputTransformer{&Strip::trafoInLP, &Strip::trafoInHP, &Strip::trafoInOn, 1.0, 1.0};
const TransformerStage kOutputTransformer{&Strip::trafoOutLP, &Strip::trafoOutHP, &Strip::trafoOutOn, kTrafoOutScale,
                                          kTrafoOutGain};

void runTransformerStage(const TransformerStage& t, Strip& s, double* x, int n)
{
    // When off, the block passes untouched and the transformer filters do not advance.
    if (!(s.*t.on))
        return;
    runTransformer(SectionKernel<Filter, kOnePole>(*(s.*t.lowPass)), SectionKernel<Filter, kFirstOrder>(*(s.*t.highPass)),
                   OneChannel{x}, n, t.inScale, t.outScale);
}

// Both channels' low- and high-passes as the four lanes of one recursion.
void runTransformerQuad(const QuadLanes& lanes, const TransformerStage& t, Filter& lowA, Filter& lowB, Filter& highA,
                        Filter& highB, double* xa, double* xb, int n)
{
    using LowPass = SectionKernel<Filter, kOnePole>;
    using HighPass = SectionKernel<Filter, kFirstOrder>;
    QuadLanes::TransformerJob job{{LowPass::recursionOf(lowA), LowPass::recursionOf(lowB)},
                                  {HighPass::recursionOf(highA), HighPass::recursionOf(highB)},
                                  {xa, xb},
                                  n,
                                  t.inScale,
                                  t.outScale};
    // The four lanes are run by the QuadLanes kernel, then each recursion is stored back into its
    // own filter.
    lanes.transformer(job);
    LowPass::storeInto(lowA, job.lowPass[0], 0.0);
    LowPass::storeInto(lowB, job.lowPass[1], 0.0);
    HighPass::storeInto(highA, job.highPass[0], 0.0);
    HighPass::storeInto(highB, job.highPass[1], 0.0);
}

void runTransformerStagePair(const TransformerStage& t, Strip& a, double* xa, Strip& b, double* xb, int n)
{
    Filter &lowA = *(a.*t.lowPass), &lowB = *(b.*t.lowPass);
    Filter &highA = *(a.*t.highPass), &highB = *(b.*t.highPass);
    using LowPass = SectionKernelPair<Filter, kOnePole>;
    using HighPass = SectionKernelPair<Filter, kFirstOrder>;
    // Both strips must have the transformer on and pairable filters. Only a's quadLanes decides
    // between four lanes and two. Otherwise each strip runs alone, which also covers a transformer
    // that is off on one side.
    if ((a.*t.on) && (b.*t.on) && LowPass::canPair(lowA, lowB) && HighPass::canPair(highA, highB)) {
        if (a.quadLanes)
            runTransformerQuad(*a.quadLanes, t, lowA, lowB, highA, highB, xa, xb, n);
        else
            runTransformer(LowPass(lowA, lowB), HighPass(highA, highB), TwoChannels{xa, xb}, n, t.inScale, t.outScale);
        return;
    }
    runTransformerStage(t, a, xa, n);
    runTransformerStage(t, b, xb, n);
}

void runBlockerAndHighCutStage(Strip& s, double* x, int n)
{
    using Stage = SectionKernel<DryWetFilter, kOnePole>;
    runBlockerAndHighCut(SectionKernel<Filter, kFirstOrder>(*s.dcBlocker), Stage(*s.highCut->stage1),
                         Stage(*s.highCut->stage2), OneChannel{x}, n);
}

void runBlockerAndHighCutStagePair(Strip& a, double* xa, Strip& b, double* xb, int n)
{
    TransHighCut &cutA = *a.highCut, &cutB = *b.highCut;
    using Blocker = SectionKernelPair<Filter, kFirstOrder>;
    using Stage = SectionKernelPair<DryWetFilter, kOnePole>;
    if (Blocker::canPair(*a.dcBlocker, *b.dcBlocker) && Stage::canPair(*cutA.stage1, *cutB.stage1) &&
        Stage::canPair(*cutA.stage2, *cutB.stage2)) {
        runBlockerAndHighCut(Blocker(*a.dcBlocker, *b.dcBlocker), Stage(*cutA.stage1, *cutB.stage1),
                             Stage(*cutA.stage2, *cutB.stage2), TwoChannels{xa, xb}, n);
        return;
    }
    runBlockerAndHighCutStage(a, xa, n);
    runBlockerAndHighCutStage(b, xb, n);
}

void runAmplifierStage(const Strip& s, double* x, int n)
{
    // With the amplifier off, the block passes unchanged.
    if (s.ampOn)
        runAmplifier(s.ampBias, s.ampC, OneChannel{x}, n);
}

void runAmplifierStagePair(const Strip& a, double* xa, const Strip& b, double* xb, int n)
{
    // Vector lanes are used only when both amplifiers are on. Otherwise each strip runs alone, and
    // an off strip passes unchanged.
    if (a.ampOn && b.ampOn) {
        runAmplifier(StereoPair{a.ampBias, b.ampBias}, StereoPair{a.ampC, b.ampC}, TwoChannels{xa, xb}, n);
        return;
    }
    runAmplifierStage(a, xa, n);
    runAmplifierStage(b, xb, n);
}

template <class Piece>
void runBands(Strip& s, Piece& piece, double* x, int n)
{
    // The output gain is applied only after all three slots have run.
    for (int slot = 0; slot < kSlotCount; ++slot)
        runSlot(bandIn(s, BandSlot(slot)), piece.band(BandSlot(slot)), x, n);
    applyOutputGain(piece.out(), x, n);
}

template <class Piece>
void runBandsPair(Strip& a, Piece& pieceA, double* xa, Strip& b, Piece& pieceB, double* xb, int n)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const BandSlot at = BandSlot(slot);
        // Both the per-channel gains and the paired gain are passed, so runSlotPair can use
        // whichever branch it takes.
        runSlotPair(bandIn(a, at), pieceA.band(at), xa, bandIn(b, at), pieceB.band(at), xb, both(pieceA, pieceB, at),
                    n);
    }
    applyOutputGain(pieceA.out(), xa, n);
    applyOutputGain(pieceB.out(), xb, n);
}

void runBandPiece(Strip& s, double* x, int n)
{
    // A steady piece skips recording 64 gains per band when no ramp runs.
    if (s.rampLeft == 0) {
        SteadyPiece steady(s);
        runBands(s, steady, x, n);
    } else {
        RampedPiece ramped(s, n);
        runBands(s, ramped, x, n);
    }
}

void runBandPiecePair(Strip& a, double* xa, Strip& b, double* xb, int n)
{
    // If either strip is ramping, both use RampedPiece. For a strip with rampLeft 0 this records
    // its targets every sample, the same values a SteadyPiece gives.
    if (a.rampLeft == 0 && b.rampLeft == 0) {
        SteadyPiece steadyA(a), steadyB(b);
        runBandsPair(a, steadyA, xa, b, steadyB, xb, n);
    } else {
        RampedPiece rampedA(a, n), rampedB(b, n);
        runBandsPair(a, rampedA, xa, b, rampedB, xb, n);
    }
}

} // namespace

// The transformers and the DC blocker are switched on here. The DC blocker is built at 1000 Hz and
// then moved to 5 Hz. The high cut takes the initial bend, then the band configuration is derived.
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
      rampLength(glideLengthFor(kConstructionRate)),
      quadLanes(QuadLanes::active())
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
    // Setters only record and flag their value; processFrame derives the configuration before the
    // next sample.
    process = switchState(v);
    settingsPending = true;
}

void StripProcessorK84::setLowGain(double v)
{
    // The raw value is kept next to the dB value, in lowGainNorm.
    lowGain = gainGridDb(v);
    lowGainNorm = v;
    settingsPending = true;
}

void StripProcessorK84::setMidGain(double v)
{
    midGain = gainGridDb(v);
    midGainNorm = v;
    settingsPending = true;
}

void StripProcessorK84::setHighGain(double v)
{
    highGain = gainGridDb(v);
    highGainNorm = v;
    settingsPending = true;
}

bool StripProcessorK84::lowFreqAllowsShelf() const
{
    // A low shelf is allowed only from 63 to 300 Hz, both inclusive.
    return lowFreq >= 63.0 && lowFreq <= 300.0;
}

void StripProcessorK84::setLowFreq(double v)
{
    selectFrequency(lowFreqArr, v, lowOn, lowFreq);
    // When lowType is off, setLowType has already cleared lowShelf, so it stays 0.
    if (lowType)
        lowShelf = lowFreqAllowsShelf() ? 1 : 0;
    settingsPending = true;
}

void StripProcessorK84::setMidFreq(double v)
{
    selectFrequency(midFreqArr, v, midOn, midFreq);
    settingsPending = true;
}

void StripProcessorK84::setHighFreq(double v)
{
    selectFrequency(highFreqArr, v, highOn, highFreq);
    settingsPending = true;
}

void StripProcessorK84::setLowType(double v)
{
    lowType = switchState(v);
    lowShelf = (lowType && lowFreqAllowsShelf()) ? 1 : 0;
    settingsPending = true;
}

void StripProcessorK84::setHighType(double v)
{
    highType = switchState(v);
    settingsPending = true;
}

void StripProcessorK84::dsblInTrafoDist(double v)
{
    // A set switch disables the distortion. The flag is read directly by the stage on each block,
    // so no reconfiguration is flagged.
    trafoInOn = 1 - switchState(v);
}

void StripProcessorK84::dsblOutTrafoDist(double v)
{
    trafoOutOn = 1 - switchState(v);
}

void StripProcessorK84::dsblAmpDist(double v)
{
    // ampOn is read directly on each block, but the pending flag is still raised because
    // bandSaturation is reset too.
    ampOn = 1 - switchState(v);
    bandSaturation = 0.0;
    updateSat();
    settingsPending = true;
}

void StripProcessorK84::updateSat()
{
    // Always restores the fixed constants, whatever ampOn is.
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
    // Everything is suspended first. Only the transformers get the new rate here, while the band
    // filters are handled by the reconfiguration below.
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
    // Any ramp the reconfiguration started is cancelled: processing resumes on the targets, with
    // no steps left.
    landRamps(*this);
    rampLength = glideLengthFor(rate);
    rampLeft = 0;
    gLowStep = gMidStep = gHighStep = outStep = 0.0;
}

void StripProcessorK84::applyPendingSettings()
{
    if (settingsPending)
        updateParalellOnePole();
}

void StripProcessorK84::processFrame(double* x, int n)
{
    // Nothing runs for n ≤ 0, not even pending settings.
    if (n <= 0)
        return;
    applyPendingSettings();
    runTransformerStage(kInputTransformer, *this, x, n);
    runBlockerAndHighCutStage(*this, x, n);
    // With process off, runBandNetwork is skipped and the gain ramps stay frozen.
    if (process)
        runBandNetwork(x, n);
    runAmplifierStage(*this, x, n);
    runTransformerStage(kOutputTransformer, *this, x, n);
}

void StripProcessorK84::processFramePair(StripProcessorK84& a, double* xa, StripProcessorK84& b, double* xb, int n)
{
    if (n <= 0)
        return;
    a.applyPendingSettings();
    b.applyPendingSettings();
    runTransformerStagePair(kInputTransformer, a, xa, b, xb, n);
    runBlockerAndHighCutStagePair(a, xa, b, xb, n);
    // The paired piecewise path needs both strips processing and running bands. Otherwise each
    // strip's band network runs alone on its whole block.
    if (a.process && b.process && a.runsBands() && b.runsBands()) {
        for (int at = 0; at < n; at += kGainPiece)
            runBandPiecePair(a, xa + at, b, xb + at, std::min(kGainPiece, n - at));
    } else {
        if (a.process)
            a.runBandNetwork(xa, n);
        if (b.process)
            b.runBandNetwork(xb, n);
    }
    runAmplifierStagePair(a, xa, b, xb, n);
    runTransformerStagePair(kOutputTransformer, a, xa, b, xb, n);
}

bool StripProcessorK84::runsBands() const
{
    // Codes 0 and 32 are valid but run no band.
    return config != 0 && config != kBandsBypassed && isBandCode(config);
}

void StripProcessorK84::runBandNetwork(double* x, int n)
{
    if (!runsBands()) {
        // No band runs: the gains move on, the output gain is not applied; a
        // code the switches cannot make silences the strip.
        skipRamps(*this, n);
        // Example: code 5 is low shelf plus low bell, which isBandCode rejects, so the block is
        // zeroed.
        if (!isBandCode(config))
            std::fill(x, x + n, 0.0);
        return;
    }
    // Example: n = 100 runs as pieces of 64 and 36 samples.
    for (int at = 0; at < n; at += kGainPiece)
        runBandPiece(*this, x + at, std::min(kGainPiece, n - at));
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
    // Example: a = 3.8 gives p = 1 and 2.8 + 0.8 = 3.6. At a = 7 both branches give about 4.445.
    // Negative inputs mirror this, and values within ±2.8 pass unchanged.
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
    // Examples: v = 0.5 gives trunc(64.5) = 64, so 0 dB. v = 1 gives 128, so +16 dB. v = 0 gives
    // 0, so −16 dB.
    return std::trunc(128.0 * v + 0.5) * 0.25 - 16.0;
}

bool StripProcessorK84::isBandCode(int code)
{
    const bool lowTwice = (code & kLowShelfOn) && (code & kLowBellOn);
    const bool highTwice = (code & kHighShelfOn) && (code & kHighBellOn);
    // Valid codes are 32, and 0 to 31 except those with both low bits (such as 5) or both high
    // bits (such as 18). Negative codes and codes above 32 are rejected.
    return code == kBandsBypassed || (code >= 0 && code < kBandsBypassed && !lowTwice && !highTwice);
}
