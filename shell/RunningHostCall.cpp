#include "shell/RunningHostCall.h"

#include <utility>

namespace Velmarin {

// Whatever the work defers in turn runs at once: no call runs any more.
void RunningHostCall::runDeferred()
{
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
