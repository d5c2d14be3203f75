#include "shell/NoticeQueue.h"

namespace Steinberg::Vst {

// Each cell's sequence says whose turn it is: equal to a push position when
// free for that push, one above it once filled for the pop at that position.
NoticeQueue::NoticeQueue()
{
    for (size_t i = 0; i < kCapacity; ++i)
        cells[i].sequence.store(i, std::memory_order_relaxed);
}

bool NoticeQueue::push(const Notice& notice)
{
    size_t position = pushPosition.load(std::memory_order_relaxed);
    for (;;) {
        Cell& cell = cells[position & (kCapacity - 1)];
        const size_t sequence = cell.sequence.load(std::memory_order_acquire);
        const auto lead = static_cast<std::ptrdiff_t>(sequence - position);
        if (lead == 0) {
            if (pushPosition.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                cell.notice = notice;
                cell.sequence.store(position + 1, std::memory_order_release);
                return true;
            }
        } else if (lead < 0) {
            return false;
        } else {
            position = pushPosition.load(std::memory_order_relaxed);
        }
    }
}

bool NoticeQueue::pop(Notice& notice)
{
    Cell& cell = cells[popPosition & (kCapacity - 1)];
    if (cell.sequence.load(std::memory_order_acquire) != popPosition + 1)
        return false;
    notice = cell.notice;
    cell.sequence.store(popPosition + kCapacity, std::memory_order_release);
    ++popPosition;
    return true;
}

} // namespace Steinberg::Vst
