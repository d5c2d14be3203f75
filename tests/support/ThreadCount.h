#pragma once

#include <filesystem>
#include <iterator>

// The threads the test's process runs now.
inline long threadCount()
{
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
}
