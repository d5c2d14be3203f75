/*
 * Resets the queue, pushes bounded by the slot count, and runs the ordering pass; the drain is
 * inline in the header.
 */
#include "shell/ParameterQueue.h"

namespace Velmarin {

void ParameterQueue::clear()
{
    for (std::atomic<float>& slot : slots)
        slot.store(kEmpty, std::memory_order_relaxed);
    dirty.store(false, std::memory_order_release);
}

void ParameterQueue::push(int id, float value)
{
    if (id < 0 || id >= kSlots)
        return;
    slots[id].exchange(value, std::memory_order_acq_rel);
    dirty.store(true, std::memory_order_release);
}

void ParameterQueue::meetEveryPush()
{
    for (std::atomic<float>& slot : slots) {
        float held = slot.load(std::memory_order_relaxed);
        // When the exchange fails it reloads held, so the loop retries while pushes land on this
        // slot.
        while (!slot.compare_exchange_weak(held, held, std::memory_order_acq_rel, std::memory_order_relaxed)) {
        }
    }
}

} // namespace Velmarin
