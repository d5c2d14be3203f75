/*
 * Turns one main filter of the given type and two DryWetFilter skirts, a first-order high-pass and
 * a first-order low-pass, into one bell-shaped section. The frequency, Q, slope and slope-type
 * setters store their value and call update. update recomputes the band edges from freq and q,
 * then places the skirts either on those edges or, depending on slopeType, at edges shifted by the
 * placement factors. The rate, status, character, saturation and suspend calls are forwarded to
 * all three sections. processFrame runs the sections one after another in place on the block.
 */
#include "engine/SlopeFilter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSectionFreq = 1000.0;

} // namespace

SlopeFilter::SlopeFilter(double rate, int type_)
    : sampleRate(rate),
      main(std::make_unique<Filter>(rate, type_, kSectionFreq, 1.0, 0.0)),
      lowSkirt(std::make_unique<DryWetFilter>(rate, Filter::kHighPass1, kSectionFreq, 1.0, 0.0)),
      highSkirt(std::make_unique<DryWetFilter>(rate, Filter::kLowPass1, kSectionFreq, 1.0, 0.0)),
      type(type_)
{
    update();
}

void SlopeFilter::update()
{
    const double f = freq;
    // The band edges: their product is f squared, their distance f / q.
    const double lo = f * (std::sqrt(1.0 / (4.0 * q * q) + 1.0) - 1.0 / (2.0 * q));
    const double hi = lo + f / q;
    main->setFreq(f);
    if (slopeType) {
        lowSkirt->setFreq(lo);
        highSkirt->setFreq(hi);
    } else {
        // setSlopeL keeps factorL at 1 or above, so the high-pass skirt sits at or above lo and is
        // capped at four times hi. For example, factorL 2 with lo 618 and hi 1618 places it at
        // 1236.
        lowSkirt->setFreq(std::min(4.0 * hi, factorL * lo));
        // setSlopeR keeps factorR at 1 or below, so the low-pass skirt sits at or below hi and is
        // floored at a quarter of lo.
        highSkirt->setFreq(std::max(0.25 * lo, factorR * hi));
    }
    // The slopes used as wet amounts are already clamped to 0..1 by their setters.
    lowSkirt->setWet(slopeL);
    highSkirt->setWet(slopeR);
    main->setQ(q);
}

void SlopeFilter::setFreq(double f)
{
    freq = f;
    update();
}

void SlopeFilter::setQ(double q_)
{
    q = q_;
    update();
}

void SlopeFilter::setSlopeL(double s, double factor)
{
    slopeL = std::clamp(s, 0.0, 1.0);
    factorL = std::max(1.0, factor);
    update();
}

void SlopeFilter::setSlopeR(double s, double factor)
{
    slopeR = std::clamp(s, 0.0, 1.0);
    factorR = std::min(1.0, factor);
    update();
}

void SlopeFilter::setSlopeType(bool b)
{
    slopeType = b;
    update();
}

void SlopeFilter::setStatus(double)
{
    // The argument is ignored: all three sections are always given status 1.
    main->setStatus(1);
    lowSkirt->setStatus(1);
    highSkirt->setStatus(1);
}

void SlopeFilter::setCharacter(double c)
{
    main->setCharacter(c);
    lowSkirt->setCharacter(c);
    highSkirt->setCharacter(c);
}

void SlopeFilter::setSaturation(double s)
{
    main->setSaturation(s);
    // The skirts always stay linear.
    lowSkirt->setSaturation(0.0);
    highSkirt->setSaturation(0.0);
}

void SlopeFilter::setSampleRate(double rate)
{
    sampleRate = rate;
    main->setSampleRate(rate);
    lowSkirt->setSampleRate(rate);
    highSkirt->setSampleRate(rate);
}

void SlopeFilter::suspend(bool)
{
    // The argument is ignored here as well; every section is suspended with true.
    main->suspend(true);
    lowSkirt->suspend(true);
    highSkirt->suspend(true);
}

void SlopeFilter::setType(int t)
{
    // type only records the direction, folded to the first-order high-pass or low-pass. main
    // receives t unchanged. The skirts are reset to their fixed types, and update then re-places
    // their frequencies.
    type = (t == Filter::kHighPass2 || t == Filter::kHighPass1) ? Filter::kHighPass1 : Filter::kLowPass1;
    main->setType(t);
    lowSkirt->setType(Filter::kHighPass1);
    highSkirt->setType(Filter::kLowPass1);
    update();
}

void SlopeFilter::processFrame(double* x, int n)
{
    // The order is main, then the low-pass skirt, then the high-pass skirt. BellBand::apply chains
    // the kernels in the same order, so the per-filter and lock-step paths filter alike.
    main->processFrame(x, n);
    highSkirt->processFrame(x, n);
    lowSkirt->processFrame(x, n);
}
