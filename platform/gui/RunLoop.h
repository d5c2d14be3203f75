#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace VSTGUI {

class CFrame;
class CVSTGUITimer;

// The kit's run loop on a host that gives it none: everything happens in
// pump(), which the editor-idle call of the host runs on the GUI thread. A
// pump hands every open frame its window's events, fires the timers that
// are due, then lets every frame redraw what changed.
class RunLoop {
public:
    using Clock = std::chrono::steady_clock;

    static RunLoop& instance();

    void pump();
    void pump(Clock::time_point now);

    void addFrame(CFrame* frame);
    void removeFrame(CFrame* frame);
    // A timer fires first one period after it is added.
    void addTimer(CVSTGUITimer* timer);
    void removeTimer(CVSTGUITimer* timer);

private:
    template <class T>
    struct Entry {
        T* object;
        uint64_t serial;
        Clock::time_point due;
    };

    template <class T>
    static const Entry<T>* find(const std::vector<Entry<T>>& entries, uint64_t serial);
    template <class T>
    static std::vector<uint64_t> serials(const std::vector<Entry<T>>& entries);
    void fireDueTimers(Clock::time_point now);

    std::vector<Entry<CFrame>> frames;
    std::vector<Entry<CVSTGUITimer>> timers;
    uint64_t nextSerial = 1;
};

} // namespace VSTGUI
