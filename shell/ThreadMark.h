#pragma once

#include <cstddef>

namespace Velmarin {

// Marks the calling thread as busy for one owner while the mark lives. A
// mark sits in the frame of the call that made it, chained to the thread's
// one before, so there is no limit to how many threads or owners are marked
// at once, and making or asking for one allocates nothing and takes no lock:
// the audio thread may do both.
class ThreadMark {
public:
    explicit ThreadMark(const void* owner);
    ~ThreadMark();

    ThreadMark(const ThreadMark&) = delete;
    ThreadMark& operator=(const ThreadMark&) = delete;
    // Only a frame may hold a mark, so the chain unwinds in the order it grew.
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // Whether the calling thread holds a mark for owner; other threads' marks
    // are never seen.
    static bool isMarked(const void* owner);

private:
    const void* owner;
    const ThreadMark* previous;
};

} // namespace Velmarin
