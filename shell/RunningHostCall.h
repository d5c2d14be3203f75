#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Velmarin {

// A call of the host's into the plug-in, while it runs on the calling thread.
// A host may call again from inside any callback the plug-in makes, so calls
// nest; what would pull objects from under a call still running (freeing the
// editor it draws or reports with) waits until the outermost call on the
// thread has returned. A call sits in the frame that made it, chained from a
// thread-local pointer: making one allocates nothing and takes no lock, so
// the audio thread may make one too, and costs a host's setParameter two
// stores and two loads.
class RunningHostCall {
public:
    RunningHostCall() : enclosing(innermost) { innermost = this; }
    ~RunningHostCall()
    {
        innermost = enclosing;
        if (!enclosing && !deferred.empty())
            runDeferred();
    }

    RunningHostCall(const RunningHostCall&) = delete;
    RunningHostCall& operator=(const RunningHostCall&) = delete;
    // Only a frame may hold a call, so the chain unwinds in the order it grew.
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

    // Runs work once the outermost host call running on this thread has
    // returned, or at once when none runs.
    static void afterOutermost(std::function<void()> work);

private:
    void runDeferred();

    // The calling thread's innermost call. In a dlopen'ed library the default
    // model has glibc malloc a thread's block on its first access, the audio
    // thread's too; initial-exec takes the bytes from glibc's static reserve.
    static inline thread_local RunningHostCall* innermost __attribute__((tls_model("initial-exec"))) = nullptr;

    RunningHostCall* const enclosing;
    // Kept by the outermost call only.
    std::vector<std::function<void()>> deferred;
};

} // namespace Velmarin
