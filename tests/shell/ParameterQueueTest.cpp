#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "shell/ParameterQueue.h"

namespace {

using Velmarin::ParameterQueue;
using Applied = std::vector<std::pair<int, float>>;

Applied drain(ParameterQueue& queue)
{
    Applied applied;
    queue.drain([&](int id, float value) { applied.emplace_back(id, value); });
    return applied;
}

TEST(ParameterQueueTest, HandsOverTheLastValueOfEachIdentifierOnceInIdentifierOrder)
{
    ParameterQueue queue;
    EXPECT_TRUE(drain(queue).empty());

    queue.push(Edition::kIdOutputL, 0.2f);
    queue.push(Edition::kIdPower, 0.0f);
    queue.push(Edition::kIdOutputL, 0.7f);
    queue.push(Edition::kIdLatency, 0.0027f);
    queue.push(-1, 0.5f);
    queue.push(ParameterQueue::kSlots, 0.5f);
    queue.push(Edition::kIdPresetNamesChanged, 0.0f);

    EXPECT_EQ(drain(queue), (Applied{{Edition::kIdPower, 0.0f}, {Edition::kIdOutputL, 0.7f},
                                     {Edition::kIdLatency, 0.0027f}}));
    EXPECT_TRUE(drain(queue).empty());
}

TEST(ParameterQueueTest, ClearForgetsWhatIsPending)
{
    ParameterQueue queue;
    queue.push(3, 0.25f);
    queue.clear();
    EXPECT_TRUE(drain(queue).empty());
}

TEST(ParameterQueueTest, MeetingEveryPushLeavesWhatIsPendingAsItIs)
{
    ParameterQueue queue;
    queue.meetEveryPush();
    EXPECT_TRUE(drain(queue).empty());

    queue.push(Edition::kIdOutputL, 0.7f);
    queue.push(0, 0.0f);
    queue.meetEveryPush();
    EXPECT_EQ(drain(queue), (Applied{{0, 0.0f}, {Edition::kIdOutputL, 0.7f}}));
    queue.meetEveryPush();
    EXPECT_TRUE(drain(queue).empty());
}

// A writer keeps raising the values of a few identifiers while the audio
// side drains: nothing blocks, no value is applied after a newer one, and
// the last value of every identifier always arrives.
TEST(ParameterQueueTest, TheLastValueAlwaysArrivesWhileAnotherThreadDrains)
{
    constexpr int kIds[] = {0, Edition::kIdOutputL, ParameterQueue::kSlots - 1};
    constexpr int kSteps = 20000;
    ParameterQueue queue;
    std::atomic<bool> writing{true};
    float lastApplied[ParameterQueue::kSlots];
    std::fill(std::begin(lastApplied), std::end(lastApplied), -1.0f);
    bool ordered = true;
    auto apply = [&](int id, float value) {
        ordered = ordered && value > lastApplied[id];
        lastApplied[id] = value;
    };

    std::thread writer([&] {
        for (int step = 1; step <= kSteps; ++step)
            for (int id : kIds)
                queue.push(id, static_cast<float>(step) / kSteps);
        writing = false;
    });
    while (writing)
        queue.drain(apply);
    writer.join();
    queue.drain(apply);

    EXPECT_TRUE(ordered);
    for (int id : kIds)
        EXPECT_EQ(lastApplied[id], 1.0f) << id;
}

// The writer pushes one value at a time and waits for the audio side to apply
// it, while a third thread meets every push without pause: every value
// arrives, once, in order.
TEST(ParameterQueueTest, MeetingEveryPushOnAThirdThreadLosesAndRepeatsNoValue)
{
    constexpr int kValues = 5000;
    ParameterQueue queue;
    std::atomic<bool> running{true};
    std::atomic<int> applied{0};
    float last = ParameterQueue::kEmpty;
    bool ordered = true;
    std::thread audio([&] {
        while (running) {
            queue.drain([&](int, float value) {
                ordered = ordered && value > last;
                last = value;
                applied.fetch_add(1);
            });
            std::this_thread::yield();
        }
    });
    std::thread meeting([&] {
        while (running) {
            queue.meetEveryPush();
            std::this_thread::yield();
        }
    });

    // A lost value is never applied: the limit ends the wait for it. Each
    // value has its own, as a busy machine slows every hand-over.
    for (int value = 1; value <= kValues && applied.load() == value - 1; ++value) {
        queue.push(Edition::kIdOutputL, static_cast<float>(value) / kValues);
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (applied.load() < value && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }
    running = false;
    audio.join();
    meeting.join();

    EXPECT_EQ(applied.load(), kValues);
    EXPECT_TRUE(ordered);
}

} // namespace
