#pragma once

#include <cstdint>
#include <memory>

#include "engine/Filter.h"
#include "engine/SlopeFilter.h"
#include "engine/TransHighCut.h"
#include "engine/TwoPoleFilter.h"

class QuadLanes;

// One channel of one equaliser section, processing mono blocks of doubles in
// place at the internal rate: input transformer, DC blocker, transformer high
// cut, the three-band network, amplifier limiter and output transformer.
//
// The bands are not set from the parameter values directly: the band
// configuration (updateParalellOnePole) derives the band gains, the output
// gain, the filter settings and the high cut's bend from fitted models of
// each band and of how neighbouring bands interact. A setter only records its
// value; the configuration is derived once before the next sample is made,
// however many settings changed, and comes out as it would after each of
// them. Band and output gains then ramp linearly over 150 ms.
//
// The members are public like those of the filters it is built from: the
// state is the strip's whole description and tests read it directly.
class StripProcessorK84 {
public:
    // Bits of the band configuration code in config.
    enum BandCode {
        kLowShelfOn = 1,
        kHighShelfOn = 2,
        kLowBellOn = 4,
        kMidBellOn = 8,
        kHighBellOn = 16,
        kBandsBypassed = 32,
    };

    StripProcessorK84();
    ~StripProcessorK84();
    StripProcessorK84(const StripProcessorK84&) = delete;
    StripProcessorK84& operator=(const StripProcessorK84&) = delete;

    void setProcess(float v);
    void setLowGain(double v);
    void setMidGain(double v);
    void setHighGain(double v);
    void setLowFreq(double v);
    void setMidFreq(double v);
    void setHighFreq(double v);
    void setLowType(double v);
    void setHighType(double v);
    void dsblInTrafoDist(double v);
    void dsblOutTrafoDist(double v);
    void dsblAmpDist(double v);

    void resume(double rate);
    // Any length is processed; the block processor passes 1 to 64 samples.
    void processFrame(double* x, int n);
    // Two channels' strips in lock-step, each computing exactly what its
    // own processFrame computes.
    static void processFramePair(StripProcessorK84& a, double* xa, StripProcessorK84& b, double* xb, int n);

    void updateParalellOnePole();
    // Derives the configuration if a setter was called since it last was.
    void applyPendingSettings();
    void resetAll();
    void updateSat();
    void updateExtra();
    void resetEq();

    // Band models: from a band's normalised gain value v and its table
    // frequency f, the modelled gain m in dB, the filter frequency F (and Q
    // for bells), the output compensation and the high cut's bend.
    static void calcLowShelf(double v, double f, double& m, double& F, double& comp, double& bend);
    static void calcHighShelf(double v, double f, double& m, double& F, double& comp, double& bend);
    static void calcLowBell(double v, double f, double& m, double& F, double& Q, double& comp, double& bend);
    static void calcMidBell(double v, double f, double& m, double& F, double& Q, double& comp, double& bend);
    static void calcHighBell(double v, double f, double& m, double& F, double& Q, double& comp, double& bend);

    // Interaction fits for a band next to another one, x being the ratio of
    // the lower to the upper band frequency.
    static void reactS(double x, double& s, double& p, double& k, double d);
    static void reactB(double x, double& s, double& p, double& Q, double& m);
    static void reactB2(double x, double& s, double& p, double& Q, double& m, double d);

    // The transformers' saturation curve and the amplifier's soft limiter.
    static double transformerCurve(double u);
    static double limiterCurve(double a);

    // A code the band switches can produce, with 0 and 32 running no band.
    static bool isBandCode(int code);
    // The 0.25 dB grid of the band gains, 0 dB at v = 0.5; no clamp.
    static double gainGridDb(double v);

    int32_t process = 1;
    double sampleRate = 96000.0;
    int32_t midOn = 0;
    double midFreq = 1000.0;
    double midGain = 0.0;
    int32_t lowType = 0;
    int32_t lowShelf = 0;
    int32_t lowOn = 0;
    double lowFreq = 1000.0;
    double lowGain = 0.0;
    int32_t highType = 0;
    int32_t highOn = 0;
    double highFreq = 1000.0;
    double highGain = 0.0;
    std::unique_ptr<Filter> trafoInLP, trafoInHP;
    std::unique_ptr<Filter> trafoOutLP, trafoOutHP;
    int32_t ampOn = 1;
    int32_t trafoInOn = 1;
    int32_t trafoOutOn = 1;
    double ampC = kAmpC;
    double ampBias = kAmpBias;
    double bandSaturation = 0.0;
    std::unique_ptr<Filter> dcBlocker;
    std::unique_ptr<TransHighCut> highCut;
    double bend = 1.0;
    double midGainNorm = 0.5, lowGainNorm = 0.5, highGainNorm = 0.5;
    std::unique_ptr<TwoPoleFilter> lowShelfFilter;
    std::unique_ptr<TwoPoleFilter> highShelfFilter;
    std::unique_ptr<SlopeFilter> midBell, highBell, lowBell;
    double gLowCur = 1.0, gMidCur = 1.0, gHighCur = 1.0;
    double gLowDest = 1.0, gMidDest = 1.0, gHighDest = 1.0;
    double outDest = 1.0, outCur = 1.0;
    uint64_t rampLeft = 0;
    uint64_t rampLength;
    double gLowStep = 0.0, gMidStep = 0.0, gHighStep = 0.0, outStep = 0.0;
    int32_t config = 0;
    bool settingsPending = false;
    // The four-lane kernels that both channels' strips run in lock-step, or
    // none: then they run two lanes wide.
    const QuadLanes* quadLanes;

private:
    static constexpr double kAmpC = 0.0030506097302936833;
    static constexpr double kAmpBias = 0.25;

    // What a band model gives, and what the interaction fits adjust.
    struct BandResult {
        double m = 0.0, F = 0.0, Q = 0.0, comp = 1.0, bend = 0.0;
    };
    // A bell's skirt: its mix and placement factor; {0, 1} leaves it out.
    struct Skirt {
        double s = 0.0, p = 1.0;
    };

    void configureBands();
    void lowShelfNextTo(double x, double d1, double d2, const BandResult& low);
    void highShelfNextTo(double x, double d1, double d2, const BandResult& high);
    void midBellBetween(BandResult& mid);
    static Skirt bellNextTo(double x, BandResult& band, double d);
    static Skirt reciprocal(Skirt skirt);
    void applyShelf(TwoPoleFilter& filter, double F, double slope, double factor);
    void applyBell(SlopeFilter& filter, const BandResult& band, Skirt left, Skirt right);
    void outputOfPair(const BandResult& lower, const BandResult& upper);
    void outputOfThree(const BandResult& low, const BandResult& mid, const BandResult& high);
    void restartRamps();
    bool lowFreqAllowsShelf() const;

    bool runsBands() const;
    void runBandNetwork(double* x, int n);
};
