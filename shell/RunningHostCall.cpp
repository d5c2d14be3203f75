#include "shell/RunningHostCall.h"

#include <utility>

namespace Velmarin {

namespace {

// The calling thread's innermost call; initial-exec for the reason ThreadMark
// gives: no allocation on a thread's first access, the audio thread's too.
thread_local RunningHostCall* innermost __attribute__((tls_model("initial-exec"))) = nullptr;

} // namespace

RunningHostCall::RunningHostCall() : enclosing(innermost)
{
    innermost = this;
}

RunningHostCall::~RunningHostCall()
{
    innermost = enclosing;
    // Whatever the work defers in turn runs at once: no call runs any more.
    if (!enclosing)
        for (std::function<void()>& work : std::exchange(deferred, {}))
            work();
}

void RunningHostCall::afterOutermost(std::function<void()> work)
{
    RunningHostCall* outermost = innermost;
    if (!outermost) {
        work();
        return;
    }
    while (outermost->enclosing)
        outermost = outermost->enclosing;
    outermost->deferred.push_back(std::move(work));
}

} // namespace Velmarin
