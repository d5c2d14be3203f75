/*
 * Checks that TemplateEffect3::process allocates no memory in steady use. Setup, activation and
 * buffers are prepared first; AllocationCounter is armed only around twenty 512-sample 64-bit
 * blocks, each carrying a change point for identifiers 1 and up, and must count zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "editions/Edition.h"
#include "platform/vst3/ParameterChanges.h"
#include "shell/TemplateEffect3.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(TemplateEffect3Allocation, ProcessWithChangesAudioAndLatencyNeverAllocates)
{
    constexpr int n = 512;
    auto effect = std::make_unique<TemplateEffect3>();
    ASSERT_EQ(effect->initialize(nullptr), kResultOk);
    ProcessSetup setup;
    setup.sampleRate = 48000.0;
    setup.symbolicSampleSize = kSample64;
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    effect->setActive(true);

    auto in1 = std::make_unique<double[]>(n), in2 = std::make_unique<double[]>(n);
    auto out1 = std::make_unique<double[]>(n), out2 = std::make_unique<double[]>(n);
    for (int i = 0; i < n; ++i)
        in1[i] = in2[i] = std::sin(0.01 * i);
    double* in[2] = {in1.get(), in2.get()};
    double* out[2] = {out1.get(), out2.get()};
    AudioBusBuffers inBus, outBus;
    inBus.numChannels = outBus.numChannels = 2;
    inBus.channelBuffers64 = in;
    outBus.channelBuffers64 = out;
    // Both change lists are made before the counter is armed, so later blocks only refill them.
    ParameterChanges input(Edition::kNumParams, 2), output(2, 2);
    ProcessData data;
    data.symbolicSampleSize = kSample64;
    data.numSamples = n;
    data.numInputs = data.numOutputs = 1;
    data.inputs = &inBus;
    data.outputs = &outBus;
    data.inputParameterChanges = &input;
    data.outputParameterChanges = &output;

    AllocationCounter::arm();
    for (int block = 0; block < 20; ++block) {
        // Clearing reuses the same containers, so nothing the test itself does is counted.
        input.clear();
        output.clear();
        int32 index = 0;
        for (int id = 1; id < Edition::kNumParams; ++id)
            input.addParameterData(static_cast<ParamID>(id), index)->addPoint(0, 0.05 * block, index);
        effect->process(data);
    }
    AllocationCounter::disarm();
    EXPECT_EQ(AllocationCounter::count(), 0);
    effect->terminate();
}

} // namespace
