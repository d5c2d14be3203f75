#include "platform/system/DurableFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Temporary files are hidden and carry a prefix of their own and a random
// tail of fixed length, so that nothing but a save of ours makes such a name.
// The name is short, so that a target whose name is as long as the folder
// allows can still be replaced.
constexpr char kTemporaryPrefix[] = ".vek-save-";
constexpr size_t kTemporaryTailChars = 6;
constexpr char kTailAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kNameAttempts = 100;
// A save takes a fraction of a second: a temporary file left alone this long
// belongs to a save that will never finish.
constexpr time_t kAbandonedAfterSeconds = 60;
// As many links as the system itself follows in one path.
constexpr int kMostLinksFollowed = 40;

// Answers false with errno set to error, whatever the steps after the
// failing one did to it.
bool failWith(int error)
{
    errno = error;
    return false;
}

bool writeAll(int fd, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(fd, data + done, size - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            return failWith(EIO);
        if (written < 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

// The file a save to path replaces: path itself, or the file at the end of its
// chain of symbolic links, so that a link stays a link. Empty, with errno
// set, when the chain loops or cannot be read.
std::string fileBehindLinks(const std::string& path)
{
    std::string file = path;
    for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return file;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.c_str(), target, sizeof target);
        if (length < 0)
            return {};
        if (length == 0 || static_cast<size_t>(length) == sizeof target) {
            errno = length == 0 ? ENOENT : ENAMETOOLONG;
            return {};
        }
        const std::string link(target, static_cast<size_t>(length));
        file = link[0] == '/' ? link : folderOf(file) + '/' + link;
    }
    errno = ELOOP;
    return {};
}

bool isTemporaryName(const char* name)
{
    constexpr size_t prefixLength = sizeof kTemporaryPrefix - 1;
    if (std::strncmp(name, kTemporaryPrefix, prefixLength) != 0
        || std::strlen(name) != prefixLength + kTemporaryTailChars)
        return false;
    for (const char* c = name + prefixLength; *c; ++c)
        if (!std::strchr(kTailAlphabet, *c))
            return false;
    return true;
}

// Removes the temporary files that saves killed on their way left in folder.
// A file of that name that is no plain file, or that was written within the
// last minute, is left alone: a save running now may own it.
void removeAbandonedTemporaries(const std::string& folder, const std::string& keptName)
{
    DIR* entries = ::opendir(folder.c_str());
    if (!entries)
        return;
    const int folderFd = ::dirfd(entries);
    const time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        if (!isTemporaryName(entry->d_name) || keptName == entry->d_name)
            continue;
        struct stat status {};
        if (::fstatat(folderFd, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)
            && now - status.st_mtime > kAbandonedAfterSeconds)
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(entries);
}

std::string randomTail()
{
    static std::atomic<unsigned long long> calls{0};
    unsigned long long bits = static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count())
                              ^ (static_cast<unsigned long long>(::getpid()) << 40)
                              ^ (calls.fetch_add(1, std::memory_order_relaxed) * 0x9e3779b97f4a7c15ull);
    std::string tail;
    for (size_t i = 0; i < kTemporaryTailChars; ++i) {
        tail += kTailAlphabet[bits % (sizeof kTailAlphabet - 1)];
        bits /= sizeof kTailAlphabet - 1;
    }
    return tail;
}

// Makes a new temporary file in folder and answers its descriptor, or -1
// with errno set.
// It is made as any new file of the user's is, with the permissions the
// user's file mask leaves of read and write for all.
int createTemporary(const std::string& folder, std::string& temporary)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temporary = folder + '/' + kTemporaryPrefix + randomTail();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Gives the new file the permissions of the file it replaces, if any, writes
// the bytes and flushes them to disk; errno tells why when that fails.
bool writeTemporary(int fd, const struct stat* replaced, const void* data, size_t size)
{
    const bool written = (!replaced || ::fchmod(fd, replaced->st_mode & 07777) == 0)
                         && writeAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    return written ? closed : failWith(writeError);
}

// A folder is left to the rename, which refuses it with the system's reason.
bool isReplaceable(const struct stat& status)
{
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
}

// Whether file, as it is now, may be renamed over, without opening it.
bool isStillReplaceable(const std::string& file)
{
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return errno == ENOENT;
    return isReplaceable(status) || failWith(kNotRegularFileError);
}

} // namespace

bool replaceFile(const std::string& path, const void* data, size_t size)
{
    const std::string file = fileBehindLinks(path);
    if (file.empty())
        return false;
    if (file.back() == '/')
        return failWith(EISDIR);
    struct stat existing {};
    const bool exists = ::stat(file.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && !isReplaceable(existing))
        return failWith(kNotRegularFileError);
    // An ordinary write would be refused: so is the save, before it changes anything.
    if (exists && ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) != 0)
        return false;
    const std::string folder = folderOf(file);
    removeAbandonedTemporaries(folder, nameOf(file));
    std::string temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0)
        return false;
    if (!writeTemporary(fd, exists ? &existing : nullptr, data, size) || !isStillReplaceable(file)
        || ::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return failWith(error);
    }
    syncFolder(folder);
    return true;
}

bool removeFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        return errno == ENOENT;
    syncFolder(folderOf(path));
    return true;
}
