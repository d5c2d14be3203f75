/*
 * Makes a unique temporary folder, points XDG_CONFIG_HOME at it, and on destruction restores or
 * unsets the earlier value before deleting the folder and its contents.
 */
#include "TemporaryConfigHome.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

TemporaryConfigHome::TemporaryConfigHome()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vek-config-XXXXXX").string();
    // mkdtemp overwrites the trailing XXXXXX in place, so the pattern must be a writable string.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    folder = pattern;
    if (const char* value = std::getenv("XDG_CONFIG_HOME")) {
        previous = value;
        hadPrevious = true;
    }
    setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
}

TemporaryConfigHome::~TemporaryConfigHome()
{
    if (hadPrevious)
        setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
