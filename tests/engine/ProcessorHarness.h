#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "EngineScenarios.h"
#include "TestSignal.h"
#include "engine/TemplateProcessor.h"

namespace harness {

using Velmarin::TemplateProcessor;

template <typename T>
struct Stereo {
    std::vector<T> left, right;
};

inline std::vector<double> noise(int n, unsigned seed)
{
    return testSignal(n, seed, 0.5);
}

inline Stereo<double> stereoNoise(int n, unsigned seed)
{
    return {noise(n, seed), noise(n, seed + 1000)};
}

template <typename T>
std::vector<T> converted(const std::vector<double>& x)
{
    return std::vector<T>(x.begin(), x.end());
}

inline void process(TemplateProcessor& p, float** in, float** out, int n)
{
    p.processReplacingVEK(in, out, n);
}

inline void process(TemplateProcessor& p, double** in, double** out, int n)
{
    p.processDoubleReplacingVEK(in, out, n);
}

using scenarios::apply;
using scenarios::Setting;

// Runs the signal through in host blocks of the given lengths, cycling
// through them, and checks after every call that the host's input buffers
// are as they were. The outputs start filled with a marker, so that a
// channel that is not written keeps it.
template <typename T>
Stereo<T> run(TemplateProcessor& p, const Stereo<T>& input, std::vector<int> blocks, T marker = T(-99))
{
    const int total = static_cast<int>(input.left.size());
    Stereo<T> output{std::vector<T>(total, marker), std::vector<T>(total, marker)};
    Stereo<T> host = input;
    size_t which = 0;
    for (int offset = 0; offset < total;) {
        const int n = std::min(blocks[which++ % blocks.size()], total - offset);
        T* in[2] = {host.left.data() + offset, host.right.data() + offset};
        T* out[2] = {output.left.data() + offset, output.right.data() + offset};
        process(p, in, out, n);
        EXPECT_EQ(0, std::memcmp(input.left.data() + offset, in[0], n * sizeof(T)));
        EXPECT_EQ(0, std::memcmp(input.right.data() + offset, in[1], n * sizeof(T)));
        offset += n;
    }
    return output;
}

template <typename T>
Stereo<T> run(TemplateProcessor& p, const Stereo<T>& input, int block)
{
    return run(p, input, std::vector<int>{block});
}

} // namespace harness
