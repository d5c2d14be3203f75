#pragma once

#include <optional>
#include <string>
#include <vector>

// Per-user preferences of one application: values of bytes under short keys.
// A value is stored whole or not at all, and is durable when store answers.
// A store or removal that answers false leaves the system's reason in errno.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool store(const std::string& key, const std::vector<char>& value) = 0;
    // Nothing for a missing or unreadable entry.
    virtual std::optional<std::vector<char>> read(const std::string& key) const = 0;
    // True when the key holds no value afterwards.
    virtual bool remove(const std::string& key) = 0;
    // Where the values are kept, for a user to look; empty when no folder for
    // them could be found: then nothing is stored or removed, whatever errno
    // says.
    virtual const std::string& getFolder() const = 0;
    bool hasFolder() const { return !getFolder().empty(); }
};
