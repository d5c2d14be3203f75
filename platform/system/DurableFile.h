#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

// The reason a save gives for a target that is no regular file. The system
// has no reason of its own for it, and none of the calls a save makes gives
// this one.
constexpr int kNotRegularFileError = ENODEV;

// Replaces the file at path by the given bytes, or leaves it as it was: the
// bytes go to a temporary file in the same folder, are flushed to disk, and
// the temporary file is renamed over the target. As with an ordinary write, a
// file the user may not write is refused, a symbolic link is written through
// (the file it leads to is replaced, the link stays), a file that existed
// keeps its permissions and a new one gets those the user's file mask gives.
// A target that is a FIFO, a device or a socket, itself or at the end of the
// links, is neither opened nor replaced (the programs that use it would lose
// it to a plain file). The target is looked at again right before the
// rename, in case something else took its place meanwhile. Temporary files
// that earlier saves, killed on their way, left in the folder are removed once
// they are a minute old. When it fails, errno holds the system's reason, or
// kNotRegularFileError.
bool replaceFile(const std::string& path, const void* data, size_t size);

// Removes the file at path; true when no file is there afterwards, else
// errno holds the system's reason.
bool removeFile(const std::string& path);
