#include "platform/system/ReadableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Kind = ReadableFile::Kind;

Kind kindOf(const struct stat& status)
{
    if (S_ISREG(status.st_mode))
        return Kind::Regular;
    return S_ISDIR(status.st_mode) ? Kind::Folder : Kind::Special;
}

// Unopened, with the system's reason in errno, when nothing can be found at path.
Kind kindAt(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? kindOf(status) : Kind::Unopened;
}

ReadableFile closedKeepingReason(int fd)
{
    const int error = errno;
    ::close(fd);
    errno = error;
    return {};
}

} // namespace

ReadableFile openForReading(const std::string& path)
{
    const Kind found = kindAt(path);
    if (found != Kind::Regular)
        return {nullptr, found, 0};
    // Not waiting, and no terminal taken, should the file have been replaced
    // by a FIFO or a device since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return closedKeepingReason(fd);
    if (kindOf(status) != Kind::Regular) {
        ::close(fd);
        return {nullptr, kindOf(status), 0};
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        return closedKeepingReason(fd);
    FILE* file = ::fdopen(fd, "rb");
    if (!file)
        return closedKeepingReason(fd);
    return {file, Kind::Regular, static_cast<long long>(status.st_size)};
}

ReadableFile::Kind readableKindAt(const std::string& path)
{
    const Kind found = kindAt(path);
    return found == Kind::Regular && ::access(path.c_str(), R_OK) != 0 ? Kind::Unopened : found;
}
