#pragma once

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

// Folder and file names are kept in buffers of this size.
constexpr size_t kPathBytes = 257;
// The longest folder or file name kept in them: what the preferences give
// back at the next start.
constexpr size_t kRememberedNameBytes = 255;

// Opens directory + name for reading. Answers the file's length, the position
// left at the start, or -1 with a null handle and errno set when it cannot be
// opened; a folder cannot (EISDIR). A FIFO, a device or a socket holds no
// file's bytes and is not opened (opening one can wait or act on it): it
// answers -1 with kNotRegularFileError.
long XPlatFileOpen(const char* name, const char* directory, FILE** file);
void XPlatFileClose(FILE* file);
// True only when all count bytes were read.
bool XPlatFileRead(FILE* file, void* buffer, size_t count);

// Replaces directory + name by the given bytes, or leaves the file untouched
// and errno set.
bool XPlatFileReplace(const char* name, const char* directory, const void* data, size_t size);

// Splits path at its last slash into the folder (with the slash) and the
// name, of any length. A path without a slash (EINVAL) or with nothing after
// it (EISDIR) gives nothing, with errno set.
std::optional<std::pair<std::string, std::string>> splitPath(const char* path);

// Splits path at its last slash into directory (with the slash) and name,
// both buffers of kPathBytes. A path without a slash (EINVAL), with nothing
// after it (EISDIR), or with a part longer than kRememberedNameBytes
// (ENAMETOOLONG) changes neither and answers false with errno set.
bool XPlatGetFileNameAndDir(const char* path, char* name, char* directory);

// With an extension, ends path in exactly one "." + extension (compared
// case-sensitively): "a", "a.vek" and "a.vek.vek" become "a.vek". Without
// one, cuts path at its first ".". A result that would not fit capacity
// leaves path as it was and answers false.
bool forceExtension(char* path, size_t capacity, const char* extension);

// Reverses the order of the 4 bytes at pointer.
void mySwapBytes(void* pointer);
