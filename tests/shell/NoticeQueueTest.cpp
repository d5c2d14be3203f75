/*
 * Checks the notice queue first on one thread, where a pop from an empty queue fails, pushes
 * succeed up to kCapacity, one more is refused and pops return notices in the order they arrived,
 * and then with two pushing threads and one popping thread, where no notice is lost or repeated
 * and each writer's notices keep their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "shell/NoticeQueue.h"

namespace {

using Steinberg::Vst::NoticeQueue;

TEST(NoticeQueueTest, KeepsTheOrderOfArrivalAndRefusesWhenFull)
{
    auto queue = std::make_unique<NoticeQueue>();
    NoticeQueue::Notice notice{};
    EXPECT_FALSE(queue->pop(notice));

    // Three full fill-and-drain rounds show the queue works again once emptied; each round's
    // value, 0.5 * round (0, 0.5, 1.0), tells the rounds apart.
    for (int round = 0; round < 3; ++round) {
        for (size_t i = 0; i < NoticeQueue::kCapacity; ++i)
            ASSERT_TRUE(queue->push({static_cast<int32_t>(i), 0.5 * round}));
        EXPECT_FALSE(queue->push({-7, 0.0}));
        for (size_t i = 0; i < NoticeQueue::kCapacity; ++i) {
            ASSERT_TRUE(queue->pop(notice));
            ASSERT_EQ(notice.id, static_cast<int32_t>(i));
            ASSERT_EQ(notice.value, 0.5 * round);
        }
        EXPECT_FALSE(queue->pop(notice));
    }
}

// Two host threads push while the GUI thread pops: every notice arrives once,
// and each thread's notices arrive in the order it pushed them.
TEST(NoticeQueueTest, TwoWritersAndOneReaderLoseNothing)
{
    constexpr int kPerWriter = 100000;
    auto queue = std::make_unique<NoticeQueue>();
    // A refused push is retried after a yield, so a full queue delays a writer but drops nothing;
    // the id carries the writer number and the value its count.
    auto write = [&](int32_t writer) {
        for (int i = 0; i < kPerWriter; ++i)
            while (!queue->push({writer, static_cast<double>(i)}))
                std::this_thread::yield();
    };
    std::thread first(write, 0);
    std::thread second(write, 1);

    // next[w] is the value due next from writer w, so any loss, repeat or reordering breaks the
    // equality; after {1, 41} arrives, next[1] becomes 42.
    double next[2] = {0, 0};
    bool ordered = true;
    int received = 0;
    NoticeQueue::Notice notice{};
    while (received < 2 * kPerWriter) {
        if (!queue->pop(notice))
            continue;
        ordered = ordered && notice.value == next[notice.id];
        next[notice.id] = notice.value + 1;
        ++received;
    }
    first.join();
    second.join();
    EXPECT_TRUE(ordered);
    // With both writers joined and all notices counted, an empty queue shows none was made twice.
    EXPECT_FALSE(queue->pop(notice));
}

} // namespace
