#pragma once

#include <cstdio>
#include <string>

// A file opened for reading, or why none was.
struct ReadableFile {
    enum class Kind { Unopened, Regular, Folder, Special };

    FILE* file = nullptr;
    Kind kind = Kind::Unopened;
    long long size = 0;
};

// Opens the file at path for reading if it is a regular file. A folder, and
// a FIFO, a device or a socket, is only named: opening a FIFO would hold the
// calling thread, the editor's or the host's loading thread, until some
// program wrote to it, and opening a device can act on it. Without a file,
// Unopened leaves the system's reason in errno.
ReadableFile openForReading(const std::string& path);

// What is at path, found without opening it: Regular only for a file the
// caller may read; Unopened, with the system's reason in errno, when nothing
// is there or the file may not be read.
ReadableFile::Kind readableKindAt(const std::string& path);
