/*
 * Records at construction whether the named variable is set and its value; the destructor sets
 * that value back, or unsets the variable if it had none.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Puts an environment variable back as it was when the test ends.
class SavedEnvironmentVariable {
public:
    explicit SavedEnvironmentVariable(const char* name) : name(name)
    {
        if (const char* value = std::getenv(name))
            saved = value;
    }
    ~SavedEnvironmentVariable()
    {
        if (saved)
            ::setenv(name, saved->c_str(), 1);
        else
            ::unsetenv(name);
    }
    SavedEnvironmentVariable(const SavedEnvironmentVariable&) = delete;
    SavedEnvironmentVariable& operator=(const SavedEnvironmentVariable&) = delete;

private:
    // Held as a pointer, not a copy, so the string must outlive this object.
    const char* name;
    std::optional<std::string> saved;
};
