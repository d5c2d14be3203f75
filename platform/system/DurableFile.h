#pragma once

#include <cstddef>
#include <string>

// Replaces the file at path by the given bytes, or leaves it as it was: the
// bytes go to a temporary file in the same folder, are flushed to disk, and
// the temporary file is renamed over the target. A file that existed keeps
// its permissions; a new one is readable by all and writable by its owner.
bool replaceFile(const std::string& path, const void* data, size_t size);

// Removes the file at path; true when no file is there afterwards.
bool removeFile(const std::string& path);
