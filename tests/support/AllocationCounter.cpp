#include "tests/support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local bool armed = false;
thread_local long allocations = 0;

void* allocate(std::size_t size)
{
    if (armed)
        ++allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

} // namespace

namespace AllocationCounter {

// Each arming counts afresh: what a test before this one allocated is not
// this test's to answer for.
void arm()
{
    allocations = 0;
    armed = true;
}

void disarm()
{
    armed = false;
}

long count()
{
    return allocations;
}

} // namespace AllocationCounter

void* operator new(std::size_t size)
{
    return allocate(size);
}

void* operator new[](std::size_t size)
{
    return allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
