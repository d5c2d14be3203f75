#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Steinberg::Vst {

// Carries value notices from any thread (the audio thread included) to the
// GUI thread in order of arrival: a bounded ring that never allocates, locks
// or waits. Many threads may push; only the GUI thread pops.
class NoticeQueue {
public:
    struct Notice {
        int32_t id;
        double value;
    };

    static constexpr size_t kCapacity = 4096;

    NoticeQueue();

    // False when the ring is full: the notice is dropped.
    bool push(const Notice& notice);
    bool pop(Notice& notice);

private:
    static_assert((kCapacity & (kCapacity - 1)) == 0, "the ring wraps by masking");

    struct Cell {
        std::atomic<size_t> sequence;
        Notice notice;
    };

    std::array<Cell, kCapacity> cells;
    alignas(64) std::atomic<size_t> pushPosition{0};
    alignas(64) size_t popPosition = 0;
};

} // namespace Steinberg::Vst
