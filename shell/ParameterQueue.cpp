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
    slots[id].store(value, std::memory_order_release);
    dirty.store(true, std::memory_order_release);
}

} // namespace Velmarin
