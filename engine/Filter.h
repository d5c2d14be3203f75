#pragma once

#include <cstdint>

// Which terms of the second-order step a section needs: all of them, those
// of a first-order section (b2 and a2 are 0), or those of a one-pole low-pass
// (b1, b2 and a2 are 0). The terms left out could only add signed zeros to a
// finite sum, and the flush turns any zero into +0, so every form gives the
// same output as the full step.
enum class SectionTerms { kSecondOrder, kFirstOrder, kOnePole };

// The recursion of a second-order section with its coefficients and
// histories held in locals while samples run. V is double, or a vector of
// doubles that runs several sections in lock-step, each lane computing
// exactly what a double would.
template <typename V>
struct BasicSectionRecursion {
    V b0, b1, b2, a1, a2;
    V x1, x2, y1, y2;

    // One sample: returns the output, and feeds back what `feedback` makes of it.
    template <SectionTerms Terms = SectionTerms::kSecondOrder, typename Feedback>
    [[gnu::always_inline]] V step(V in, Feedback feedback)
    {
        V y;
        if constexpr (Terms == SectionTerms::kOnePole)
            y = b0 * in - a1 * y1;
        else if constexpr (Terms == SectionTerms::kFirstOrder)
            y = (b1 * x1 + b0 * in) - a1 * y1;
        else
            y = ((b1 * x1 + b0 * in) + b2 * x2) - a1 * y1 - a2 * y2;
        // Adding and taking away a tiny constant flushes subnormal results to zero.
        y += 1e-36;
        y -= 1e-36;
        x2 = x1;
        x1 = in;
        y2 = y1;
        y1 = feedback(y);
        return y;
    }
};

using SectionRecursion = BasicSectionRecursion<double>;

// A second-order section with ten response types, processing mono blocks of
// doubles in place at the internal rate. Besides its coefficients it keeps
// its two zeros, two poles and numerator gain, which it can glide to new
// positions over 150 ms; a suspended filter takes every new setting at once.
//
// The members are public: the composite filters built from these sections
// set up and steer their stages directly.
class Filter {
public:
    enum Type {
        kOff = 0,
        kHighPass2 = 1,
        kHighPass1 = 2,
        kLowShelf = 3,
        kPeak = 4,
        kBandPass = 5,
        kNotch = 6,
        kHighShelf = 7,
        kLowPass2 = 8,
        kLowPass1 = 9,
        kAllPass = 10,
    };

    // Indices into positions: each entry is {current, target}.
    enum Position {
        kZero1Re, kZero1Im, kZero2Re, kZero2Im,
        kPole1Re, kPole1Im, kPole2Re, kPole2Im,
        kGainK,
        kPositionCount
    };

    // Indices into destCoeffs and coeffs.
    enum Coeff { kA0, kA1, kA2, kB0, kB1, kB2, kCoeffCount };

    Filter(double sampleRate, int type, double freq, double Q, double gain);

    void setSampleRate(double rate);
    void setFreq(double f);
    void setQ(double q);
    void setStatus(int s);
    void setType(int t);
    void setGain(double g);
    void suspend(bool flag);
    void setSaturation(double s);
    void setCharacter(double c);
    void reset();
    void makeCoeffsDest();
    void makeCurrDest();

    void calcDestCoeffs();
    void calcDestPolesAndZeros();
    double calcA(double w) const;

    void processFrame(double* x, int n);
    void processSample(double& x);

    // The recursion over the given coefficients from this section's
    // histories, and the histories it leaves after its last sample.
    SectionRecursion recursionOver(const double* c) const
    {
        return {c[kB0], c[kB1], c[kB2], c[kA1], c[kA2], x1, x2, y1, y2};
    }
    void keepHistories(const SectionRecursion& r, double lastIn, double lastOut)
    {
        x0 = lastIn;
        y0 = lastOut;
        x1 = r.x1;
        x2 = r.x2;
        y1 = r.y1;
        y2 = r.y2;
    }

    double sampleRate;
    int32_t type;
    double freq;
    double q;
    double gain;
    int32_t status = 0;
    double destCoeffs[kCoeffCount];
    double coeffs[kCoeffCount];
    double x0 = 0, x1 = 0, x2 = 0;
    double y0 = 0, y1 = 0, y2 = 0;
    double positions[kPositionCount][2];
    double steps[kPositionCount];
    uint64_t stepsLeft = 0;
    uint64_t glideLength;
    bool suspended = true;
    double satK = 1000.0;
    double satC = 0.001;
    int32_t satOn = 0;
    double saturation = -1.0;
    double character = 0.0;

protected:
    // What a block hands out per sample: the plain filter outputs y0; the
    // dry/wet form mixes it with the input and moves its mix with the glide.
    struct FilteredOutput {
        void glide() {}
        void settle() {}
        double output(double /*in*/, double filtered) const { return filtered; }
    };

    template <typename Output>
    void processBlock(double* x, int n, Output& out);

    // The per-sample increment of a glide, with subnormal values flushed.
    static double roundGlideStep(double step);

    // Moves every position one step on and rebuilds coeffs from them.
    void advanceGlide();
    void resetPositions();
    void clearGlide();
    void forgetHistoryNoInputLeaves();

private:
    template <bool Saturating, typename Output>
    void runFixed(double* x, int n, Output& out);
    template <bool Saturating>
    double feedback(double y) const;
};

// Samples a glide of 150 ms lasts at the given rate; 0 for a rate that is
// not finite and positive.
uint64_t glideLengthFor(double sampleRate);

template <bool Saturating>
inline double Filter::feedback(double y) const
{
    if constexpr (Saturating) {
        const double a = character + y;
        return y / (1.0 + satC * (a < 0 ? -a : a));
    } else {
        return y;
    }
}

// The recursion with fixed coefficients, the state kept in locals.
template <bool Saturating, typename Output>
void Filter::runFixed(double* x, int n, Output& out)
{
    SectionRecursion r = recursionOver(coeffs);
    double in = x0, y = y0;
    for (int i = 0; i < n; ++i) {
        in = x[i];
        y = r.step(in, [this](double v) { return feedback<Saturating>(v); });
        x[i] = out.output(in, y);
    }
    keepHistories(r, in, y);
}

template <typename Output>
void Filter::processBlock(double* x, int n, Output& out)
{
    if (type == kOff)
        return;
    if (status == 0 && stepsLeft == 0) {
        x1 = x2 = y1 = y2 = 0.0;
        return;
    }
    // A glide rebuilds the coefficients every sample until it ends; from
    // then on the block runs on the target coefficients.
    int i = 0;
    for (; i < n && stepsLeft > 0; ++i) {
        advanceGlide();
        out.glide();
        if (satOn)
            runFixed<true>(x + i, 1, out);
        else
            runFixed<false>(x + i, 1, out);
    }
    if (i >= n)
        return;
    for (int c = 0; c < kCoeffCount; ++c)
        coeffs[c] = destCoeffs[c];
    out.settle();
    if (satOn)
        runFixed<true>(x + i, n - i, out);
    else
        runFixed<false>(x + i, n - i, out);
}
