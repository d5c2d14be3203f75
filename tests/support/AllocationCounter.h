#pragma once

// Counts the allocations made on the calling thread while it is armed; each
// arming starts the count from zero. A test program that links this library
// routes every operator new through it.
namespace AllocationCounter {

void arm();
void disarm();
long count();

} // namespace AllocationCounter
