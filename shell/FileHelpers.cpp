#include "shell/FileHelpers.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <utility>

#include "platform/system/DurableFile.h"

namespace {

std::string joined(const char* directory, const char* name)
{
    return std::string(directory) + name;
}

} // namespace

long XPlatFileOpen(const char* name, const char* directory, FILE** file)
{
    *file = std::fopen(joined(directory, name).c_str(), "rb");
    if (!*file)
        return -1;
    // A folder opens for reading too, but holds no bytes to read.
    struct stat status {};
    long length = -1;
    if (::fstat(fileno(*file), &status) == 0 && S_ISDIR(status.st_mode))
        errno = EISDIR;
    else if (std::fseek(*file, 0, SEEK_END) == 0)
        length = std::ftell(*file);
    if (length < 0 || std::fseek(*file, 0, SEEK_SET) != 0) {
        const int error = errno;
        XPlatFileClose(*file);
        *file = nullptr;
        errno = error;
        return -1;
    }
    return length;
}

void XPlatFileClose(FILE* file)
{
    if (file)
        std::fclose(file);
}

bool XPlatFileRead(FILE* file, void* buffer, size_t count)
{
    return file && (count == 0 || std::fread(buffer, 1, count, file) == count);
}

bool XPlatFileReplace(const char* name, const char* directory, const void* data, size_t size)
{
    return replaceFile(joined(directory, name), data, size);
}

bool XPlatGetFileNameAndDir(const char* path, char* name, char* directory)
{
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    if (!slash) {
        errno = EINVAL;
        return false;
    }
    const size_t directoryLength = static_cast<size_t>(slash - path) + 1;
    const size_t nameLength = std::strlen(slash + 1);
    if (nameLength == 0 || nameLength >= kPathBytes || directoryLength >= kPathBytes) {
        errno = nameLength == 0 ? EISDIR : ENAMETOOLONG;
        return false;
    }
    std::memcpy(directory, path, directoryLength);
    directory[directoryLength] = 0;
    std::memcpy(name, slash + 1, nameLength + 1);
    return true;
}

bool forceExtension(char* path, size_t capacity, const char* extension)
{
    if (!path)
        return false;
    size_t length = std::strlen(path);
    if (!extension) {
        if (char* dot = std::strchr(path, '.'))
            *dot = 0;
        return true;
    }
    const std::string ending = std::string(".") + extension;
    while (length >= ending.size() && std::memcmp(path + length - ending.size(), ending.data(), ending.size()) == 0)
        length -= ending.size();
    if (length + ending.size() >= capacity)
        return false;
    std::memcpy(path + length, ending.c_str(), ending.size() + 1);
    return true;
}

void mySwapBytes(void* pointer)
{
    auto* bytes = static_cast<unsigned char*>(pointer);
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
}
