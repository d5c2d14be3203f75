#pragma once

#include <atomic>
#include <thread>

// Runs first and second on two threads of their own, each let go only once
// both are running, so that they overlap as closely as threads can.
template <class First, class Second>
void atTheSameMoment(First first, Second second)
{
    std::atomic<int> ready{0};
    auto together = [&ready](auto call) {
        ready.fetch_add(1);
        while (ready.load() < 2) {
        }
        call();
    };
    std::thread one(together, first);
    std::thread two(together, second);
    one.join();
    two.join();
}
