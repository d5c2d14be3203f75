// The threads of a busy host on one effect at once. Built with ThreadSanitizer
// (build/tsan), the test program ends with a report at the first data race.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "shell/VEKEffectWrapper.h"
#include "tests/support/AtTheSameMoment.h"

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

// What an effect makes of a few blocks of a sine, from its first block on.
std::vector<float> soundOf(HostedEffect& hosted)
{
    constexpr int kFrames = 256;
    hosted.dispatch(effSetSampleRate, 0, 0, nullptr, 44100.0f);
    hosted.dispatch(effMainsChanged, 0, 1);
    std::vector<float> sound;
    for (int block = 0; block < 4; ++block) {
        std::vector<float> left(kFrames), right(kFrames);
        for (int i = 0; i < kFrames; ++i)
            left[i] = right[i] = static_cast<float>(0.5 * std::sin(0.03 * (block * kFrames + i)));
        float* channels[] = {left.data(), right.data()};
        hosted.process(channels, channels, kFrames);
        sound.insert(sound.end(), left.begin(), left.end());
    }
    return sound;
}

// Two host threads switch the effect on and off at the same moment, in
// either order: it then sounds as a twin given only the value that stands.
TEST(HostThreads, TwoThreadsSettingOneValueAtOnceLeaveTheAudioOnTheValueThatStands)
{
    constexpr int kTrials = 300;
    TemporaryConfigHome configHome;
    RecordingHost host;
    int outOfStep = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        HostedEffect raced(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
        const float first = static_cast<float>(trial % 2);
        atTheSameMoment([&] { raced.setParameter(kIdPower, first); },
                        [&] { raced.setParameter(kIdPower, 1.0f - first); });
        HostedEffect twin(VEKEffectWrapper::create(RecordingHost::callback, kProductTag)->getAeffect());
        twin.setParameter(kIdPower, raced.getParameter(kIdPower));
        outOfStep += soundOf(raced) != soundOf(twin);
        raced.close();
        twin.close();
    }
    EXPECT_EQ(outOfStep, 0) << "trials of " << kTrials << " that ended sounding as the value that lost";
}

#if defined(VEK_EDITION_FULL)
// Holds each of the next n host values inside the effect until all n are
// there at once, so that they overlap however few cores the machine has.
class GatheringWrapper : public VEKEffectWrapper {
public:
    GatheringWrapper() : VEKEffectWrapper(RecordingHost::callback, kProductTag) {}

    void gather(int values) { outside = values; }

    tresult setParamNormalized(ParamID tag, ParamValue value) override
    {
        if (outside.load() > 0) {
            outside.fetch_sub(1);
            while (outside.load() > 0)
                std::this_thread::yield();
        }
        return VEKEffectWrapper::setParamNormalized(tag, value);
    }

private:
    std::atomic<int> outside{0};
};

// A host driving one effect from a pool of workers, more of them than the
// machine has cores: however many threads set linked values at once, the
// partners the link moves stay as unheard as the values the host set.
TEST(HostThreads, LinkPartnersOfValuesSetOnManyThreadsAtOnceAreNeverHeard)
{
    constexpr int kCalls = 100000;
    for (const int threads : {5, 16}) {
        TemporaryConfigHome configHome;
        RecordingHost host;
        auto* wrapper = new GatheringWrapper;
        HostedEffect hosted(wrapper->getAeffect());
        ASSERT_EQ(wrapper->getLinkState(), 1);
        host.clear();

        wrapper->gather(threads);
        std::vector<std::thread> workers;
        for (int worker = 0; worker < threads; ++worker)
            workers.emplace_back([&, worker] {
                // Every identifier from the first drive on has a partner.
                std::uniform_int_distribution<int> linked(kIdDriveL, kNumParams - 1);
                std::uniform_real_distribution<float> value(0.0f, 1.0f);
                std::minstd_rand random(static_cast<unsigned>(worker + 1));
                for (int call = worker; call < kCalls; call += threads)
                    hosted.setParameter(linked(random), value(random));
            });
        for (std::thread& worker : workers)
            worker.join();

        long edits = 0;
        for (const HostCall& call : host.calls())
            edits += call.opcode == audioMasterAutomate || call.opcode == audioMasterBeginEdit
                     || call.opcode == audioMasterEndEdit;
        EXPECT_EQ(edits, 0) << "heard on " << threads << " threads in " << kCalls << " calls";
    }
}
#endif

} // namespace
