/*
 * Keeps each key as a file of that name in one folder per application, fixed at construction; an
 * unusable root or id leaves the folder empty and every call then fails. Each call first builds
 * the path through pathOf. store then creates any missing folders before replaceFile, and read
 * loads the file through openForReading with a size cap.
 */
#include "platform/system/FilePreferences.h"

#include "platform/system/DurableFile.h"
#include "platform/system/HomeFolder.h"
#include "platform/system/ReadableFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

bool makeDirectory(const std::string& path)
{
    // EEXIST counts as made, so later stores pass over the folder an earlier one created.
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

} // namespace

FilePreferences::FilePreferences(const std::string& applicationId) : FilePreferences(userConfigRoot(), applicationId) {}

FilePreferences::FilePreferences(const std::string& root, const std::string& applicationId)
{
    // Only a missing slash is added: root "/cfg/" or "/cfg" with id "app" both give "/cfg/app".
    if (!root.empty() && isPlainName(applicationId))
        folder = (root.back() == '/' ? root : root + '/') + applicationId;
}

std::string FilePreferences::userConfigRoot()
{
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome && configHome[0] == '/')
        return configHome;
    const std::string home = homeFolder();
    return home.empty() ? home : home + "/.config";
}

bool FilePreferences::isPlainName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
                           || c == '-' || c == '_';
        if (!plain)
            return false;
    }
    return true;
}

bool FilePreferences::makeFolder() const
{
    // Each ancestor is made in turn, from the first slash after the leading one up to the last,
    // and only the final mkdir's result decides: "/h/u/.config/app" makes "/h", "/h/u",
    // "/h/u/.config", then the folder.
    const size_t rootEnd = folder.find_last_of('/');
    for (size_t slash = folder.find('/', 1); slash != std::string::npos && slash <= rootEnd;
         slash = folder.find('/', slash + 1))
        makeDirectory(folder.substr(0, slash));
    return makeDirectory(folder);
}

std::string FilePreferences::pathOf(const std::string& key) const
{
    if (folder.empty() || !isPlainName(key)) {
        errno = EINVAL;
        return {};
    }
    return folder + '/' + key;
}

bool FilePreferences::store(const std::string& key, const std::vector<char>& value)
{
    const std::string path = pathOf(key);
    return !path.empty() && makeFolder() && replaceFile(path, value.data(), value.size());
}

std::optional<std::vector<char>> FilePreferences::read(const std::string& key) const
{
    const std::string path = pathOf(key);
    if (path.empty())
        return std::nullopt;
    const ReadableFile opened = openForReading(path);
    if (!opened.file)
        return std::nullopt;
    std::vector<char> value;
    char block[4096];
    size_t count = 0;
    // The bound holds for a file that grows while it is read, too.
    while (value.size() <= kLargestValueBytes && (count = std::fread(block, 1, sizeof block, opened.file)) > 0)
        value.insert(value.end(), block, block + count);
    // Reading stops once the size passes the cap, so an over-long file is caught after at most one
    // extra block: a file of exactly 1048576 bytes is kept, one of 1048577 bytes is refused.
    const bool usable = value.size() <= kLargestValueBytes && std::ferror(opened.file) == 0;
    std::fclose(opened.file);
    if (!usable)
        return std::nullopt;
    return value;
}

bool FilePreferences::remove(const std::string& key)
{
    const std::string path = pathOf(key);
    if (path.empty())
        return false;
    return removeFile(path);
}
