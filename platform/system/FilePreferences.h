#pragma once

#include "platform/system/Preferences.h"

// Preferences kept as one file per key in a folder per application:
// $XDG_CONFIG_HOME/<application id>/, or ~/.config/<application id>/.
// A value is written to a temporary file in that folder and renamed into
// place, so a reader never sees half a value. An entry that is a FIFO, a
// device or a socket, itself or behind a link, is left as it is: its store
// fails with kNotRegularFileError.
class FilePreferences : public Preferences {
public:
    // The largest value read back: a larger file, or one that is no regular
    // file, was not written as a value and reads as missing rather than
    // holding the caller while it loads.
    static constexpr size_t kLargestValueBytes = 1 << 20;

    explicit FilePreferences(const std::string& applicationId);
    FilePreferences(const std::string& root, const std::string& applicationId);

    bool store(const std::string& key, const std::vector<char>& value) override;
    std::optional<std::vector<char>> read(const std::string& key) const override;
    bool remove(const std::string& key) override;
    const std::string& getFolder() const override { return folder; }

private:
    static std::string userConfigRoot();
    // Keys and application ids are plain file names: no path can be formed.
    static bool isPlainName(const std::string& name);
    bool makeFolder() const;
    // Empty, with errno set, for a key that names no entry.
    std::string pathOf(const std::string& key) const;

    std::string folder; // empty when the application id is unusable
};
