#pragma once

#include <cstdio>
#include <string>

// Opens the file at path for reading without waiting on it: opening a FIFO
// that no program writes to would otherwise hold the calling thread, the
// editor's or the host's loading thread, until one does. The answer tells
// whether it is a regular file, the only kind whose bytes are a file's; null
// with errno set when it cannot be opened.
struct ReadableFile {
    FILE* file = nullptr;
    bool regular = false;
    bool folder = false;
    long long size = 0;
};

ReadableFile openForReading(const std::string& path);
