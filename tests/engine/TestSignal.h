#pragma once

#include <random>
#include <vector>

// Reproducible test input: uniform noise in [-amplitude, amplitude].
inline std::vector<double> testSignal(int length, unsigned seed, double amplitude = 1.0)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> uniform(-amplitude, amplitude);
    std::vector<double> signal(length);
    for (double& sample : signal)
        sample = uniform(generator);
    return signal;
}
