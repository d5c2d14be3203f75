#pragma once

#include <array>
#include <atomic>

#include "editions/Edition.h"

namespace Velmarin {

// One pending value per identifier on its way to the audio thread. Writers on
// any thread store a slot, then raise the flag; the audio thread clears the
// flag first and takes every slot with one exchange, so a value that comes in
// during a drain is applied by it or waits, raised, for the next one.
class ParameterQueue {
public:
    static constexpr int kSlots = Edition::kParamQueueSize;
    static constexpr float kEmpty = -1.0f;

    ParameterQueue() { clear(); }

    void clear();
    // Identifiers outside the slots are not queued.
    void push(int id, float value);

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
