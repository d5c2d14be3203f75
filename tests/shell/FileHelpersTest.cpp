/*
 * Checks the file helpers. They split a path into folder and name within the lengths the next
 * start can recall, and force a single extension within a buffer's capacity. They also open and
 * read whole regular files, and reverse the bytes of a four-byte field. Failing calls set errno
 * and leave their outputs as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/system/DurableFile.h"
#include "shell/FileHelpers.h"
#include "tests/support/TemporaryFolder.h"

// Folder and name are kept up to what the next start recalls: 255 bytes each.
TEST(FileHelpers, SplitsAPathAtItsLastSlash)
{
    // A name of exactly kRememberedNameBytes is accepted; one byte more fails with ENAMETOOLONG.
    const std::string longest(kRememberedNameBytes, 'n');
    // A path that cannot be split says why, as the system would.
    struct Case {
        std::string path;
        bool split;
        std::string directory;
        std::string name;
        int error;
    } const cases[] = {
        {"/home/me/bank.vkb", true, "/home/me/", "bank.vkb", 0},
        {"/bank.vkb", true, "/", "bank.vkb", 0},
        {"/a.b/c", true, "/a.b/", "c", 0},
        {"/" + longest, true, "/", longest, 0},
        {"bank.vkb", false, "old/", "old", EINVAL},
        {"/home/me/", false, "old/", "old", EISDIR},
        {"/" + longest + "n", false, "old/", "old", ENAMETOOLONG},
        {std::string(kRememberedNameBytes - 1, 'd') + "/x", true, std::string(kRememberedNameBytes - 1, 'd') + "/", "x", 0},
        {std::string(kRememberedNameBytes, 'd') + "/x", false, "old/", "old", ENAMETOOLONG},
    };
    // A failed split keeps the old name and folder. The folder limit counts its trailing slash, so
    // kRememberedNameBytes - 1 characters plus the slash fit, and one more does not.
    for (const Case& c : cases) {
        char name[kPathBytes] = "old";
        char directory[kPathBytes] = "old/";
        // Cleared so that a successful split is shown to leave errno at 0.
        errno = 0;
        EXPECT_EQ(XPlatGetFileNameAndDir(c.path.c_str(), name, directory), c.split) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
    }
}

TEST(FileHelpers, ForcesOneExtension)
{
    // The extension is compared case-sensitively, repeated copies shrink to one, and a null
    // extension strips from the first dot. Capacity counts the NUL: abcd.vek needs 9 bytes and
    // fits, while abcde.vek needs 10, so with 9 the path is left alone.
    struct Case {
        const char* path;
        const char* extension;
        size_t capacity;
        bool forced;
        const char* result;
    } const cases[] = {
        {"a", "vek", kPathBytes, true, "a.vek"},
        {"a.vek", "vek", kPathBytes, true, "a.vek"},
        {"a.vek.vek", "vek", kPathBytes, true, "a.vek"},
        {"a.txt", "vek", kPathBytes, true, "a.txt.vek"},
        {"name.VEK", "vek", kPathBytes, true, "name.VEK.vek"},
        {"", "vkb", kPathBytes, true, ".vkb"},
        {"a.b.c", nullptr, kPathBytes, true, "a"},
        {"abcd", "vek", 9, true, "abcd.vek"},
        {"abcde", "vek", 9, false, "abcde"},
        {"abcde.vek", "vek", 10, true, "abcde.vek"},
    };
    for (const Case& c : cases) {
        char path[kPathBytes];
        std::strcpy(path, c.path);
        EXPECT_EQ(forceExtension(path, c.capacity, c.extension), c.forced) << c.path;
        EXPECT_STREQ(path, c.result) << c.path;
    }
}

TEST(FileHelpers, ReadsWholeFilesOnly)
{
    TemporaryFolder folder;
    writeWholeFile(folder / "four", {'a', 'b', 'c', 'd'});
    FILE* file = nullptr;
    const std::string directory = folder.path + "/";
    // Success returns the file's size, 4 bytes.
    ASSERT_EQ(XPlatFileOpen("four", directory.c_str(), &file), 4);
    char bytes[8] = {};
    EXPECT_TRUE(XPlatFileRead(file, bytes, 3));
    // After three bytes only one remains, so asking for two fails instead of giving a short read.
    EXPECT_FALSE(XPlatFileRead(file, bytes, 2));
    XPlatFileClose(file);
    // A folder opens for reading, but is refused as a file; a FIFO is not even opened.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const auto& [name, error] :
         {std::pair{"missing", ENOENT}, std::pair{".", EISDIR}, std::pair{"fifo", kNotRegularFileError}}) {
        errno = 0;
        EXPECT_EQ(XPlatFileOpen(name, directory.c_str(), &file), -1) << name;
        EXPECT_EQ(file, nullptr) << name;
        EXPECT_EQ(errno, error) << name;
    }
    EXPECT_FALSE(XPlatFileRead(nullptr, bytes, 1));
}

TEST(FileHelpers, SwapsTheBytesOfA32BitField)
{
    // mySwapBytes reverses the order of the four bytes in place.
    unsigned char field[4] = {0x34, 0x38, 0x6B, 0x56};
    mySwapBytes(field);
    EXPECT_EQ(0, std::memcmp(field, "\x56\x6B\x38\x34", 4));
}
