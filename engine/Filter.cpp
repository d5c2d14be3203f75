/*
 * Turns type, frequency, Q and gain into normalised biquad target coefficients, factors them into
 * two zeros, two poles and a gain, and moves those positions linearly toward their targets. Every
 * setter clamps its value and calls calcDestPolesAndZeros, which sets new targets and restarts a
 * glide of glideLength samples; processBlock calls advanceGlide once per sample while stepsLeft is
 * above 0, then copies destCoeffs into coeffs. A suspended filter jumps to its targets at once.
 * Saturation sets how strongly the fed-back output is softly limited.
 */
#include "engine/Filter.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/HostSample.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

constexpr double kMinRate = 20000.0;
constexpr double kMaxRate = 400000.0;
constexpr double kFallbackRate = 44100.0;
constexpr double kGlideMilliseconds = 150.0;

// The heaviest settings take the loudest host sample to about a thousand
// times its level in a filter's history; a history a thousand times beyond
// that was left by a fault, not by any input.
constexpr double kLargestHistory = 1e6 * kLoudestHostSample;

// The exponent that lowers Q as the frequency nears half the rate, and the
// fraction of the rate that counts as half; 0 for the types without it.
double qExponent(int type)
{
    // A positive exponent lowers Q toward 0 as freq approaches the half-rate fraction; 0 leaves Q
    // untouched for the other types.
    switch (type) {
    case Filter::kHighPass2: return 6.0;
    case Filter::kLowShelf: return 3.5;
    case Filter::kPeak:
    case Filter::kBandPass:
    case Filter::kNotch: return 2.8;
    case Filter::kHighShelf: return 4.0;
    case Filter::kLowPass2: return 8.0;
    default: return 0.0;
    }
}

double qHalfRateFraction(int type)
{
    return type == Filter::kLowPass2 ? 0.50001 : 0.5001;
}

} // namespace

double Filter::roundGlideStep(double step)
{
    // Adding and taking away a tiny constant rounds away what lies below its
    // last bit, so no step is ever subnormal.
    step += 1e-30;
    step -= 1e-30;
    return step;
}

uint64_t glideLengthFor(double sampleRate)
{
    // At 44100 Hz this is 44100 * 150 / 1000 = 6615 samples; at 96000 Hz it is 14400.
    const double samples = sampleRate * kGlideMilliseconds / 1000.0;
    // The negated test sends NaN to 0 as well as negative values.
    if (!(samples >= 0.0) || !std::isfinite(samples))
        return 0;
    return static_cast<uint64_t>(samples);
}

Filter::Filter(double sampleRate_, int type_, double freq_, double Q, double gain_)
    : sampleRate(sampleRate_), type(type_), freq(freq_), q(Q), gain(gain_), glideLength(glideLengthFor(sampleRate_))
{
    // Until the first recalculation the section passes its input through.
    for (int c = 0; c < kCoeffCount; ++c)
        destCoeffs[c] = coeffs[c] = (c == kA0 || c == kB0) ? 1.0 : 0.0;
    // Current and target positions start equal with no steps, so nothing glides until a setter
    // computes new targets.
    resetPositions();
    clearGlide();
}

void Filter::resetPositions()
{
    for (auto& position : positions)
        position[0] = position[1] = 0.0;
    positions[kZero1Re][0] = positions[kZero1Re][1] = 1.0;
    positions[kGainK][0] = positions[kGainK][1] = 1.0;
}

void Filter::clearGlide()
{
    for (double& step : steps)
        step = 0.0;
    stepsLeft = 0;
}

void Filter::setSampleRate(double rate)
{
    // Negating the range test sends NaN to the fallback rate too.
    if (!(rate >= kMinRate && rate <= kMaxRate))
        rate = kFallbackRate;
    sampleRate = rate;
    glideLength = glideLengthFor(rate);
    // The targets and satK both depend on the rate, so both are recomputed.
    calcDestPolesAndZeros();
    setSaturation(saturation);
}

void Filter::setFreq(double f)
{
    // The upper limit keeps w0 below pi.
    freq = std::clamp(f, 0.001, 0.499 * sampleRate);
    calcDestPolesAndZeros();
}

void Filter::setQ(double newQ)
{
    q = std::clamp(newQ, 0.0001, 1000.0);
    calcDestPolesAndZeros();
}

void Filter::setStatus(int s)
{
    // An unchanged status returns early, so it does not restart a glide.
    if (s == status)
        return;
    status = s;
    calcDestPolesAndZeros();
}

void Filter::setType(int t)
{
    type = t;
    calcDestPolesAndZeros();
}

void Filter::setGain(double g)
{
    gain = std::clamp(g, -1000.0, 1000.0);
    calcDestPolesAndZeros();
}

void Filter::suspend(bool flag)
{
    suspended = flag;
    // Jumps to the targets; coeffs themselves are rebuilt by the next processBlock, which finds
    // stepsLeft at 0 and copies destCoeffs.
    makeCurrDest();
    forgetHistoryNoInputLeaves();
}

// A history that is not finite keeps the section's output at NaN for good,
// and one no input can leave keeps it at the limiter for seconds; the host's
// suspend and resume is where it starts again from silence. Any other
// history carries over.
void Filter::forgetHistoryNoInputLeaves()
{
    for (double held : {x0, x1, x2, y0, y1, y2}) {
        // A NaN fails the <= test, so one NaN or oversized value clears all six histories.
        if (!(std::fabs(held) <= kLargestHistory)) {
            x0 = x1 = x2 = y0 = y1 = y2 = 0.0;
            return;
        }
    }
}

void Filter::makeCurrDest()
{
    for (auto& position : positions)
        position[0] = position[1];
    clearGlide();
}

void Filter::makeCoeffsDest()
{
    makeCurrDest();
}

void Filter::setSaturation(double s)
{
    saturation = s;
    if (s > 0) {
        // Example at 44100 Hz with s = 1, freq = 1000 and q = 1: the divisor is 1 * 1 * 3 * 10 / 1
        // = 30, so satK is about 33.3 and satC is 0.03.
        satK = 1000.0 / ((44100.0 / sampleRate) * s * 3.0 * (freq * 0.01) / std::pow(q, 0.75));
        satC = 1.0 / satK;
        satOn = 1;
    } else {
        // satOn 0 makes processBlock run the non-saturating recursion.
        satK = 1000.0;
        satC = 0.001;
        satOn = 0;
    }
}

void Filter::setCharacter(double c)
{
    character = c;
}

void Filter::reset()
{
    resetPositions();
    clearGlide();
    x1 = x2 = y1 = y2 = 0.0;
    satK = 1000.0;
    satC = 0.001;
    satOn = 0;
    saturation = -1.0;
    character = 0.0;
}

void Filter::calcDestCoeffs()
{
    // These defaults pass the input through unchanged; they stay in place when status is 0 or the
    // type is outside kHighPass2..kAllPass.
    double a0 = 1.0, a1 = 0.0, a2 = 0.0, b0 = 1.0, b1 = 0.0, b2 = 0.0;
    if (status != 0 && type >= kHighPass2 && type <= kAllPass) {
        const double w0 = 2.0 * kPi * freq / sampleRate;
        const double sn = std::sin(w0);
        const double cs = std::cos(w0);
        // Example: gain 6 gives A = 10^0.15, about 1.41.
        const double A = std::pow(10.0, gain / 40.0);
        double alpha = 0.0, beta = 0.0;
        const double p = qExponent(type);
        if (p != 0.0) {
            // Example for kLowPass2 at a quarter of the rate: e = (0.25 / 0.50001)^8, about
            // 0.0039, so Q drops by about 0.4%; near half the rate e approaches 1 and Q approaches
            // 0.
            const double e = std::pow(freq / (qHalfRateFraction(type) * sampleRate), p);
            const double qLowered = q * (1.0 - e);
            alpha = sn / (2.0 * qLowered);
            beta = std::sqrt(A) * sn / qLowered;
        }
        switch (type) {
        case kHighPass2:
            a0 = 1.0 + alpha; a1 = -2.0 * cs; a2 = 1.0 - alpha;
            b0 = (1.0 + cs) / 2.0; b1 = -(1.0 + cs); b2 = (1.0 + cs) / 2.0;
            break;
        case kHighPass1: {
            // A first-order section, so a2 and b2 keep their default 0.
            const double d = cs / (1.0 + sn);
            a1 = -d;
            b0 = (1.0 + d) / 2.0; b1 = -(1.0 + d) / 2.0;
            break;
        }
        case kLowShelf:
            a0 = (A + 1.0) + (A - 1.0) * cs + beta;
            a1 = -2.0 * ((A - 1.0) + (A + 1.0) * cs);
            a2 = (A + 1.0) + (A - 1.0) * cs - beta;
            b0 = A * ((A + 1.0) - (A - 1.0) * cs + beta);
            b1 = 2.0 * A * ((A - 1.0) - (A + 1.0) * cs);
            b2 = A * ((A + 1.0) - (A - 1.0) * cs - beta);
            break;
        case kPeak:
            a0 = 1.0 + alpha / A; a1 = -2.0 * cs; a2 = 1.0 - alpha / A;
            b0 = 1.0 + alpha * A; b1 = -2.0 * cs; b2 = 1.0 - alpha * A;
            break;
        case kBandPass:
            a0 = 1.0 + alpha; a1 = -2.0 * cs; a2 = 1.0 - alpha;
            b0 = alpha; b1 = 0.0; b2 = -alpha;
            break;
        case kNotch:
            a0 = 1.0 + alpha; a1 = -2.0 * cs; a2 = 1.0 - alpha;
            b0 = 1.0; b1 = -2.0 * cs; b2 = 1.0;
            break;
        case kHighShelf:
            a0 = (A + 1.0) - (A - 1.0) * cs + beta;
            a1 = 2.0 * ((A - 1.0) - (A + 1.0) * cs);
            a2 = (A + 1.0) - (A - 1.0) * cs - beta;
            b0 = A * ((A + 1.0) + (A - 1.0) * cs + beta);
            b1 = -2.0 * A * ((A - 1.0) + (A + 1.0) * cs);
            b2 = A * ((A + 1.0) + (A - 1.0) * cs - beta);
            break;
        case kLowPass2:
            a0 = 1.0 + alpha; a1 = -2.0 * cs; a2 = 1.0 - alpha;
            b0 = (1.0 - cs) / 2.0; b1 = 1.0 - cs; b2 = (1.0 - cs) / 2.0;
            break;
        case kLowPass1: {
            const double t = 2.0 - cs;
            // Example at w0 = pi / 2: cs = 0, t = 2, k = 2 - sqrt(3), about 0.268, and b0 is about
            // 0.732.
            const double k = t - std::sqrt(t * t - 1.0);
            a1 = -k;
            b0 = 1.0 - k;
            break;
        }
        case kAllPass:
            // The all-pass uses the unlowered Q because qExponent returns 0 for it.
            alpha = sn / (2.0 * q);
            a0 = 1.0 + alpha; a1 = -2.0 * cs; a2 = 1.0 - alpha;
            b0 = 1.0 - alpha; b1 = -2.0 * cs; b2 = 1.0 + alpha;
            break;
        }
    }
    // kA0 keeps the raw a0 while every other term is divided by it; advanceGlide and calcA treat
    // the leading denominator term as 1.
    destCoeffs[kA0] = a0;
    destCoeffs[kA1] = a1 / a0;
    destCoeffs[kA2] = a2 / a0;
    destCoeffs[kB0] = b0 / a0;
    destCoeffs[kB1] = b1 / a0;
    destCoeffs[kB2] = b2 / a0;
}

void Filter::calcDestPolesAndZeros()
{
    calcDestCoeffs();
    const double a1 = destCoeffs[kA1], a2 = destCoeffs[kA2];
    const double b0 = destCoeffs[kB0], b1 = destCoeffs[kB1], b2 = destCoeffs[kB2];

    positions[kGainK][1] = b0;

    // The zeros are the roots of b0 z^2 + b1 z + b2. Example for the notch: b1^2 - 4 b0 b2 is 4
    // cs^2 - 4 over a0^2, negative, so the zeros form the pair cs plus or minus i sn.
    const double d = b1 * b1 - 4.0 * b0 * b2;
    if (d >= 0) {
        positions[kZero1Re][1] = (-b1 - std::sqrt(d)) / (2.0 * b0);
        positions[kZero2Re][1] = (-b1 + std::sqrt(d)) / (2.0 * b0);
        positions[kZero1Im][1] = positions[kZero2Im][1] = 0.0;
    } else {
        positions[kZero1Re][1] = positions[kZero2Re][1] = -b1 / (2.0 * b0);
        positions[kZero1Im][1] = -std::sqrt(-d) / (2.0 * b0);
        positions[kZero2Im][1] = std::sqrt(-d) / (2.0 * b0);
    }

    // The poles are the roots of z^2 + a1 z + a2, with a negative discriminant giving a conjugate
    // pair.
    const double dp = a1 * a1 - 4.0 * a2;
    if (dp >= 0) {
        positions[kPole1Re][1] = (-a1 - std::sqrt(dp)) / 2.0;
        positions[kPole2Re][1] = (-a1 + std::sqrt(dp)) / 2.0;
        positions[kPole1Im][1] = positions[kPole2Im][1] = 0.0;
    } else {
        positions[kPole1Re][1] = positions[kPole2Re][1] = -a1 / 2.0;
        positions[kPole1Im][1] = -std::sqrt(-dp) / 2.0;
        positions[kPole2Im][1] = std::sqrt(-dp) / 2.0;
    }

    // Each position moves by an equal step over glideLength samples, for example 6615 steps at
    // 44100 Hz.
    for (int p = 0; p < kPositionCount; ++p)
        steps[p] = roundGlideStep((positions[p][1] - positions[p][0]) / static_cast<double>(glideLength));
    stepsLeft = glideLength;

    // Targets are still computed while suspended so that current positions can be set straight to
    // them.
    if (suspended)
        makeCurrDest();
}

void Filter::advanceGlide()
{
    --stepsLeft;
    for (int p = 0; p < kPositionCount; ++p)
        positions[p][0] += steps[p];
    const double k = positions[kGainK][0];
    coeffs[kA0] = 1.0;
    // The poles are either both real or a conjugate pair, so the imaginary parts cancel in the
    // sum; the product of a pair re plus or minus i im is re^2 + im^2.
    coeffs[kA1] = -(positions[kPole1Re][0] + positions[kPole2Re][0]);
    coeffs[kA2] = positions[kPole1Re][0] * positions[kPole2Re][0] - positions[kPole1Im][0] * positions[kPole2Im][0];
    coeffs[kB0] = k;
    // The numerator is k times the zero polynomial, so b0 equals the gliding gain.
    coeffs[kB1] = -(positions[kZero1Re][0] + positions[kZero2Re][0]) * k;
    coeffs[kB2] = (positions[kZero1Re][0] * positions[kZero2Re][0] - positions[kZero1Im][0] * positions[kZero2Im][0]) * k;
}

double Filter::calcA(double w) const
{
    // Magnitude of the target response at w radians per sample, not of the gliding coeffs.
    // Example: at w = 0 it is |b0 + b1 + b2| / |1 + a1 + a2|, the DC gain.
    const double c1 = std::cos(w), s1 = std::sin(w);
    const double c2 = std::cos(2.0 * w), s2 = std::sin(2.0 * w);
    const double numRe = destCoeffs[kB0] + destCoeffs[kB1] * c1 + destCoeffs[kB2] * c2;
    const double numIm = -(destCoeffs[kB1] * s1 + destCoeffs[kB2] * s2);
    const double denRe = 1.0 + destCoeffs[kA1] * c1 + destCoeffs[kA2] * c2;
    const double denIm = -(destCoeffs[kA1] * s1 + destCoeffs[kA2] * s2);
    return std::hypot(numRe, numIm) / std::hypot(denRe, denIm);
}

void Filter::processFrame(double* x, int n)
{
    FilteredOutput out;
    processBlock(x, n, out);
}

void Filter::processSample(double& x)
{
    processFrame(&x, 1);
}
