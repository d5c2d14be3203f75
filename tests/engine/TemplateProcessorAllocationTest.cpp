/*
 * Checks that setting parameters and processing blocks on a TemplateProcessor makes no heap
 * allocation, as counted by AllocationCounter while armed. The first test shows the counter does
 * see allocations, so an unchanged count in the second one means something. The second test arms
 * the counter only around blocks of 1 to 1000 samples, for both float and double buffers, at three
 * rates and in both arrangements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ProcessorHarness.h"
#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"
#include "tests/support/AllocationCounter.h"

namespace {

using Velmarin::TemplateProcessor;

template <typename T>
struct HostBuffers {
    // The vectors are allocated here, before any arming, so they stay out of the count.
    explicit HostBuffers(int n) : in1(harness::converted<T>(harness::noise(n, 1))), in2(harness::converted<T>(harness::noise(n, 2))), out1(n), out2(n) {}
    std::vector<T> in1, in2, out1, out2;
    T* in[2] = {in1.data(), in2.data()};
    T* out[2] = {out1.data(), out2.data()};
};

// What the audio thread does to a processor in one host block: every
// parameter changes, then the block runs.
template <typename T>
void audioThreadBlock(TemplateProcessor& p, HostBuffers<T>& buffers, int n, float value)
{
    for (long id = 0; id < Edition::kParamQueueSize; ++id)
        p.setParameterVEK(id, id == Edition::kIdPower ? 1.0f : value);
    harness::process(p, buffers.in, buffers.out, n);
}

TEST(TemplateProcessorAllocation, TheCounterSeesAnAllocation)
{
    AllocationCounter::arm();
    const long before = AllocationCounter::count();
    auto held = std::make_unique<std::vector<int>>(100);
    const long after = AllocationCounter::count();
    AllocationCounter::disarm();
    // Two allocations: one for the vector object made by make_unique, and one for its 100 ints.
    EXPECT_EQ(2, after - before);
    EXPECT_EQ(100u, held->size());
}

TEST(TemplateProcessorAllocation, ParametersAndProcessingNeverAllocate)
{
    auto p = std::make_unique<TemplateProcessor>();
    HostBuffers<float> single(1000);
    HostBuffers<double> wide(1000);
    const long before = AllocationCounter::count();
    for (double rate : {44100.0, 96000.0, 192000.0}) {
        p->resumeVEK(rate);
        for (bool stereo : {true, false}) {
            p->stereoIn = p->stereoOut = stereo;
            // The counter is armed after resumeVEK and the arrangement change, so anything those
            // two allocate is not counted.
            AllocationCounter::arm();
            int block = 0;
            for (int n : {1, 16, 17, 512, 1000}) {
                const float value = (block++ % 5) * 0.25f;
                audioThreadBlock(*p, single, n, value);
                audioThreadBlock(*p, wide, n, 1.0f - value);
            }
            AllocationCounter::disarm();
        }
    }
    EXPECT_EQ(before, AllocationCounter::count());
}

} // namespace
