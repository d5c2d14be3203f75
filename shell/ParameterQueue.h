#pragma once

#include <array>
#include <atomic>

#include "editions/Edition.h"

namespace Velmarin {

// One pending value per identifier on its way to the audio thread. Writers on
// any thread exchange a slot, then raise the flag; the audio thread clears the
// flag first and takes every slot with one exchange, so a value that comes in
// during a drain is applied by it or waits, raised, for the next one.
//
// Once the queue is shared, a slot is only ever written by read-modify-writes
// (push, meetEveryPush and the drain's exchange), and a read-modify-write reads
// the last write before it. So a push or a meeting, which release and acquire,
// comes after every earlier push or meeting of its slot in the happens-before
// order, whatever drains came between: what a thread did before it pushed is
// seen by whoever pushes or meets that slot later. The hand-over of a value
// and the listing of an editor rest on this.
class ParameterQueue {
public:
    static constexpr int kSlots = Edition::kParamQueueSize;
    static constexpr float kEmpty = -1.0f;

    ParameterQueue() { clear(); }

    // Before the queue is shared.
    void clear();
    // Identifiers outside the slots are not queued.
    void push(int id, float value);
    // Writes every slot again with what it holds: queues nothing, but orders
    // the caller against every push of every slot, before or after. Not for
    // the audio thread: it may retry while others push.
    void meetEveryPush();

    // Hands every pending value to apply(id, value), in identifier order.
    template <class Apply>
    void drain(Apply&& apply)
    {
        if (!dirty.load(std::memory_order_relaxed) || !dirty.exchange(false, std::memory_order_acquire))
            return;
        for (int id = 0; id < kSlots; ++id) {
            const float value = slots[id].exchange(kEmpty, std::memory_order_acquire);
            if (value != kEmpty)
                apply(id, value);
        }
    }

private:
    std::array<std::atomic<float>, kSlots> slots;
    std::atomic<bool> dirty{false};

    static_assert(std::atomic<float>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
                  "the audio thread never waits");
};

} // namespace Velmarin
