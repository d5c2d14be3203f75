#include "shell/ThreadMark.h"

namespace Velmarin {

namespace {

// The calling thread's innermost mark. In a dlopen'ed library the default
// model has glibc malloc a thread's block on its first access, the audio
// thread's too; initial-exec takes the bytes from glibc's static reserve, in
// place in every thread from the start.
thread_local const ThreadMark* innermost __attribute__((tls_model("initial-exec"))) = nullptr;

} // namespace

ThreadMark::ThreadMark(const void* owner) : owner(owner), previous(innermost)
{
    innermost = this;
}

ThreadMark::~ThreadMark()
{
    innermost = previous;
}

bool ThreadMark::isMarked(const void* owner)
{
    for (const ThreadMark* mark = innermost; mark; mark = mark->previous)
        if (mark->owner == owner)
            return true;
    return false;
}

} // namespace Velmarin
