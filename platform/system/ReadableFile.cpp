#include "platform/system/ReadableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return closedKeepingReason(fd);
    ReadableFile opened;
    opened.file = ::fdopen(fd, "rb");
    if (!opened.file)
        return closedKeepingReason(fd);
    opened.regular = S_ISREG(status.st_mode);
    opened.folder = S_ISDIR(status.st_mode);
    opened.size = opened.regular ? static_cast<long long>(status.st_size) : 0;
    return opened;
}
