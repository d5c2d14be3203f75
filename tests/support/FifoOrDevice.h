#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

// A FIFO or a character device node of the test's own, made at a path in its
// temporary folder, where a save must neither open nor replace it. The device
// carries the numbers of /dev/null, so that nothing is acted on even by a save
// that wrongly opens it, yet the system's /dev/null is never touched. A FIFO
// is held open for reading while it lives: a save that opened it for writing
// would not wait, and what it wrote would be seen. Making a device node needs
// root rights; where the system refuses, isMade() is false and whyNot() says
// why.
class FifoOrDevice {
public:
    enum class Kind { Fifo, Device };

    FifoOrDevice(const std::string& path, Kind kind) : path(path), kind(kind)
    {
        const int result = kind == Kind::Fifo ? ::mkfifo(path.c_str(), 0666)
                                              : ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3));
        if (result != 0 || ::lstat(path.c_str(), &made) != 0) {
            refusal = std::strerror(errno);
            return;
        }
        if (kind == Kind::Fifo && (reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) < 0)
            refusal = std::strerror(errno);
    }
    ~FifoOrDevice()
    {
        if (reader >= 0)
            ::close(reader);
    }
    FifoOrDevice(const FifoOrDevice&) = delete;
    FifoOrDevice& operator=(const FifoOrDevice&) = delete;

    bool isMade() const { return refusal.empty(); }
    std::string whyNot() const
    {
        return std::string("cannot make a ") + (kind == Kind::Fifo ? "FIFO" : "device node") + " here (" + refusal
               + "); a device node needs root rights";
    }

    // Still the very node that was made, and nothing was written into the FIFO.
    bool isUntouched() const
    {
        struct stat now {};
        if (::lstat(path.c_str(), &now) != 0 || now.st_ino != made.st_ino || now.st_mode != made.st_mode
            || now.st_rdev != made.st_rdev)
            return false;
        char byte;
        return kind == Kind::Device || ::read(reader, &byte, 1) <= 0;
    }

    const std::string path;

private:
    Kind kind;
    struct stat made {};
    int reader = -1;
    std::string refusal;
};
