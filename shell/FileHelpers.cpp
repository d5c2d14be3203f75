/*
 * Opens, reads and replaces files named as folder plus name, and splits and reshapes paths in
 * caller buffers. Paths are joined by plain concatenation, so the folder must already end in a
 * slash, as splitPath leaves it. Failures are reported through errno.
 */
#include "shell/FileHelpers.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/system/DurableFile.h"
#include "platform/system/ReadableFile.h"

namespace {

std::string joined(const char* directory, const char* name)
{
    return std::string(directory) + name;
}

} // namespace

long XPlatFileOpen(const char* name, const char* directory, FILE** file)
{
    const ReadableFile opened = openForReading(joined(directory, name));
    *file = opened.file;
    switch (opened.kind) {
    case ReadableFile::Kind::Regular:
        return static_cast<long>(opened.size);
    case ReadableFile::Kind::Special:
        errno = kNotRegularFileError;
        return -1;
    case ReadableFile::Kind::Folder:
        errno = EISDIR;
        return -1;
    case ReadableFile::Kind::Unopened:
        break;
    }
    // An unopened file, and any kind not listed, answers -1.
    return -1;
}

void XPlatFileClose(FILE* file)
{
    if (file)
        std::fclose(file);
}

bool XPlatFileRead(FILE* file, void* buffer, size_t count)
{
    // A null file fails, and a zero count succeeds without touching buffer.
    return file && (count == 0 || std::fread(buffer, 1, count, file) == count);
}

bool XPlatFileReplace(const char* name, const char* directory, const void* data, size_t size)
{
    return replaceFile(joined(directory, name), data, size);
}

std::optional<std::pair<std::string, std::string>> splitPath(const char* path)
{
    const char* slash = path ? std::strrchr(path, '/') : nullptr;
    if (!slash || !slash[1]) {
        errno = slash ? EISDIR : EINVAL;
        return std::nullopt;
    }
    // The folder keeps its slash: "/tmp/a.vek" splits into "/tmp/" and "a.vek".
    return std::pair{std::string(path, slash + 1), std::string(slash + 1)};
}

bool XPlatGetFileNameAndDir(const char* path, char* name, char* directory)
{
    const auto parts = splitPath(path);
    if (!parts)
        return false;
    const auto& [folder, file] = *parts;
    // At most 255 bytes plus the terminator fit the kPathBytes buffers of 257.
    if (folder.size() > kRememberedNameBytes || file.size() > kRememberedNameBytes) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(directory, folder.c_str(), folder.size() + 1);
    std::memcpy(name, file.c_str(), file.size() + 1);
    return true;
}

bool forceExtension(char* path, size_t capacity, const char* extension)
{
    if (!path)
        return false;
    size_t length = std::strlen(path);
    if (!extension) {
        // Without an extension, the first dot ends the text; a path with no dot is left as it is.
        if (char* dot = std::strchr(path, '.'))
            *dot = 0;
        return true;
    }
    const std::string ending = std::string(".") + extension;
    // Strips every trailing copy of the ending, so "a.vek.vek" with "vek" comes back to "a" before
    // a single copy is added.
    while (length >= ending.size() && std::memcmp(path + length - ending.size(), ending.data(), ending.size()) == 0)
        length -= ending.size();
    // Room is needed for the ending and its terminator: length 3 plus ".vek" needs a capacity of
    // at least 8.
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
