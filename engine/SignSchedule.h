#pragma once

#include <cmath>

#include "engine/HostSample.h"

// The signs a polarity step gives one channel's block: `before` up to the flip
// index, `after` from it on. Multiplying by ±1 is exact, so a schedule can be
// applied in place or while samples are copied elsewhere with the same result.
struct SignSchedule {
    int flipIndex = 0;
    double before = 1.0;
    double after = 1.0;

    static double signOf(int polarity) { return polarity == 1 ? -1.0 : 1.0; }
    static int toggled(int polarity) { return polarity == 1 ? 0 : 1; }

    // The polarity in force over the whole block.
    static SignSchedule steady(int polarity)
    {
        const double s = signOf(polarity);
        return {0, s, s};
    }

    // A change from the given polarity that lands on sample `at`.
    static SignSchedule flip(int polarity, int at)
    {
        const double s = signOf(polarity);
        return {at, s, -s};
    }

    double at(int i) const { return i < flipIndex ? before : after; }

    // For float samples the product is formed in double and rounded back.
    template <typename T>
    void apply(T* x, int n) const
    {
        for (int i = 0; i < n; ++i)
            x[i] = static_cast<T>(static_cast<double>(x[i]) * at(i));
    }
};

// The first index of the smallest |x[i]|; 0 for a block of one sample or none.
// Samples are taken as the engine takes them from the host.
template <typename T>
int quietestSample(const T* x, int n)
{
    int e = 0;
    double quietest = n > 0 ? std::fabs(fromHost(x[0])) : 0.0;
    for (int i = 1; i < n; ++i) {
        const double magnitude = std::fabs(fromHost(x[i]));
        if (magnitude < quietest) {
            e = i;
            quietest = magnitude;
        }
    }
    return e;
}

// The first index of the smallest |a[i]| + |b[i]|, summed in double.
template <typename T>
int quietestSamplePair(const T* a, const T* b, int n)
{
    int e = 0;
    double quietest = 0.0;
    for (int i = 0; i < n; ++i) {
        const double sum = std::fabs(fromHost(a[i])) + std::fabs(fromHost(b[i]));
        if (i == 0 || sum < quietest) {
            e = i;
            quietest = sum;
        }
    }
    return e;
}
