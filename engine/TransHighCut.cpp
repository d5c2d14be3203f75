/*
 * Runs the signal in place through two UltraHighCutFilter stages in series, and keeps both stages'
 * sample rate, wet amount and suspension in step.
 */
#include "engine/TransHighCut.h"

namespace {

constexpr double kStageFreq = 71355.0;

} // namespace

TransHighCut::TransHighCut(double rate)
    : sampleRate(rate),
      stage1(std::make_unique<UltraHighCutFilter>(rate, kStageFreq)),
      stage2(std::make_unique<UltraHighCutFilter>(rate, kStageFreq))
{
    stage1->setStatus(1);
    stage2->setStatus(1);
}

void TransHighCut::setSampleRate(double rate)
{
    sampleRate = rate;
    stage1->setSampleRate(rate);
    stage2->setSampleRate(rate);
}

void TransHighCut::setBend(float b)
{
    bend = b;
    // Each stage takes half the bend. A bend of 1.0 sets both wets to 0.5, and a bend of 0 sets
    // both to 0.
    stage1->setWet(0.5 * bend);
    stage2->setWet(0.5 * bend);
}

void TransHighCut::suspend(bool flag)
{
    stage1->suspend(flag);
    stage2->suspend(flag);
}

void TransHighCut::processFrame(double* x, int n)
{
    stage1->processFrame(x, n);
    stage2->processFrame(x, n);
}
