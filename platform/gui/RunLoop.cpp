/*
 * Keeps the frames and timers of the one process-wide loop in two vectors. Each entry is tagged
 * with a serial drawn from a single rising counter. Entries keep the order they were added in, and
 * removal erases every entry of that object. Serials, rather than pointers or indexes, identify
 * entries across a pump, so a handler that removes or re-adds objects cannot make the loop reach
 * an erased entry.
 */
#include "platform/gui/RunLoop.h"

#include <algorithm>

#include "platform/gui/CFrame.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/NeverDestroyed.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {

RunLoop& RunLoop::instance()
{
    return neverDestroyed<RunLoop>();
}

template <class T>
const RunLoop::Entry<T>* RunLoop::find(const std::vector<Entry<T>>& entries, uint64_t serial)
{
    auto it = std::find_if(entries.begin(), entries.end(), [serial](const Entry<T>& e) { return e.serial == serial; });
    return it == entries.end() ? nullptr : &*it;
}

template <class T>
std::vector<uint64_t> RunLoop::serials(const std::vector<Entry<T>>& entries)
{
    std::vector<uint64_t> result;
    result.reserve(entries.size());
    for (const Entry<T>& entry : entries)
        result.push_back(entry.serial);
    return result;
}

void RunLoop::pump()
{
    pump(Clock::now());
}

// Handlers may open or close frames and start or stop timers while the pump
// runs: each step works from a list of serials taken before it and skips the
// ones that have gone since.
void RunLoop::pump(Clock::time_point now)
{
    for (uint64_t serial : serials(frames))
        if (const Entry<CFrame>* entry = find(frames, serial)) {
            // The extra reference keeps the frame alive through its own handler, even if that
            // handler drops every other reference to it.
            SharedPointer<CFrame> frame(entry->object);
            frame->processPlatformEvents();
        }
    fireDueTimers(now);
    for (uint64_t serial : serials(frames))
        if (const Entry<CFrame>* entry = find(frames, serial)) {
            SharedPointer<CFrame> frame(entry->object);
            frame->idle();
        }
}

void RunLoop::fireDueTimers(Clock::time_point now)
{
    for (uint64_t serial : serials(timers)) {
        // The timer is looked up again for each serial, because an earlier timer's fire may have
        // added or erased entries and moved the vector's elements.
        auto it = std::find_if(timers.begin(), timers.end(), [serial](const auto& e) { return e.serial == serial; });
        if (it == timers.end() || it->due > now)
            continue;
        // One firing per pump, however late it comes.
        const auto period = std::chrono::milliseconds(it->object->getFireTime());
        // Period 100 ms, due at 1000, pump at 1050: due becomes 1100. Pump at 1350 instead: 1100
        // has already passed, so due becomes 1450.
        it->due += period;
        if (it->due <= now)
            it->due = now + period;
        // Due is updated before fire, so the iterator is not touched after a handler that may
        // change the timers.
        it->object->fire();
    }
}

void RunLoop::addFrame(CFrame* frame)
{
    frames.push_back({frame, nextSerial++, Clock::time_point()});
}

void RunLoop::removeFrame(CFrame* frame)
{
    frames.erase(std::remove_if(frames.begin(), frames.end(), [frame](const auto& e) { return e.object == frame; }),
                 frames.end());
}

void RunLoop::addTimer(CVSTGUITimer* timer)
{
    // The first due time counts from the moment the timer is added, not from the next pump.
    const auto due = Clock::now() + std::chrono::milliseconds(timer->getFireTime());
    timers.push_back({timer, nextSerial++, due});
}

void RunLoop::removeTimer(CVSTGUITimer* timer)
{
    timers.erase(std::remove_if(timers.begin(), timers.end(), [timer](const auto& e) { return e.object == timer; }),
                 timers.end());
}

} // namespace VSTGUI
