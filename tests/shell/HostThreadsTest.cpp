// The threads of a busy host on one effect at once. Built with ThreadSanitizer
// (build/tsan), the test program ends with a report at the first data race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "shell/VEKEffectWrapper.h"

namespace {

using namespace Edition;
using Velmarin::VEKEffectWrapper;

constexpr auto kRunning = std::chrono::seconds(3);
constexpr int kBlock = 64;

// The audio thread processes blocks; the automation thread sets every
// parameter once per block, "Link" among them; the main thread switches
// presets and saves and restores the session's chunk, as a host saving while
// it plays back automation does. Every chunk saved in the middle of it loads.
TEST(HostThreads, AudioAutomationPresetsAndChunksRunTogether)
{
    TemporaryConfigHome configHome;
    RecordingHost host;
    VEKEffectWrapper* wrapper = VEKEffectWrapper::create(RecordingHost::callback, kProductTag);
    HostedEffect hosted(wrapper->getAeffect());
    hosted.dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    hosted.dispatch(effMainsChanged, 0, 1);

    std::atomic<bool> running{true};
    std::atomic<long> blocks{0};
    bool outputFinite = true;
    std::thread audio([&] {
        std::vector<float> left(kBlock), right(kBlock);
        for (long block = 0; running; ++block) {
            for (int i = 0; i < kBlock; ++i)
                left[i] = right[i] = static_cast<float>(std::sin(0.05 * static_cast<double>(block * kBlock + i)));
            float* channels[] = {left.data(), right.data()};
            hosted.process(channels, channels, kBlock);
            outputFinite = outputFinite && std::isfinite(left[0]) && std::isfinite(right[kBlock - 1]);
            blocks.fetch_add(1);
        }
    });
    std::thread automation([&] {
        long done = -1;
        while (running) {
            const long block = blocks.load();
            if (block == done) {
                std::this_thread::yield();
                continue;
            }
            done = block;
            for (int id = 0; id < kNumParams; ++id)
                hosted.setParameter(id, static_cast<float>((block + id) % 9) / 8.0f);
        }
    });

    int chunks = 0, refused = 0;
    const auto end = std::chrono::steady_clock::now() + kRunning;
    while (std::chrono::steady_clock::now() < end) {
        wrapper->setPresetNo(chunks % kPresetCount);
        void* data = nullptr;
        const auto size = static_cast<VstInt32>(hosted.dispatch(effGetChunk, 0, 0, &data));
        std::vector<char> saved(static_cast<const char*>(data), static_cast<const char*>(data) + size);
        refused += hosted.dispatch(effSetChunk, 0, size, saved.data()) != 0;
        ++chunks;
        host.clear();
    }
    running = false;
    audio.join();
    automation.join();

    EXPECT_GT(blocks.load(), 0);
    EXPECT_GT(chunks, 0);
    EXPECT_EQ(refused, 0) << "of " << chunks << " chunks";
    EXPECT_TRUE(outputFinite);
}

} // namespace
