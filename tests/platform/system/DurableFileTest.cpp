#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/DurableFile.h"
#include "tests/support/TemporaryFolder.h"

namespace {

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_mode & 07777;
}

size_t entriesIn(const std::string& folder)
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

} // namespace

TEST(DurableFile, ReplacesContentsAndKeepsPermissions)
{
    TemporaryFolder folder;
    const std::string path = folder / "bank.vkb";
    ASSERT_TRUE(replaceFile(path, "first", 5));
    EXPECT_EQ(readWholeFile(path), (std::vector<char>{'f', 'i', 'r', 's', 't'}));
    EXPECT_EQ(modeOf(path), 0644u);

    ::chmod(path.c_str(), 0600);
    ASSERT_TRUE(replaceFile(path, "2", 1));
    EXPECT_EQ(readWholeFile(path), std::vector<char>{'2'});
    EXPECT_EQ(modeOf(path), 0600u);
    EXPECT_EQ(entriesIn(folder.path), 1u);
}

TEST(DurableFile, ATargetWithTheLongestNameTheFolderAllowsIsReplaced)
{
    TemporaryFolder folder;
    const long longest = ::pathconf(folder.path.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    const std::string path = folder / std::string(static_cast<size_t>(longest), 'n');
    writeWholeFile(path, {'o', 'l', 'd'});
    ASSERT_TRUE(replaceFile(path, "new", 3));
    EXPECT_EQ(readWholeFile(path), (std::vector<char>{'n', 'e', 'w'}));
    EXPECT_EQ(entriesIn(folder.path), 1u);
}

TEST(DurableFile, AFailedReplaceLeavesNothingBehind)
{
    TemporaryFolder folder;
    EXPECT_FALSE(replaceFile(folder / "missing/bank.vkb", "x", 1));
    EXPECT_FALSE(replaceFile(folder.path + "/", "x", 1));
    std::filesystem::create_directory(folder / "taken");
    EXPECT_FALSE(replaceFile(folder / "taken", "x", 1));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_EQ(entriesIn(folder.path), 1u);
}

TEST(DurableFile, RemovingAMissingFileSucceeds)
{
    TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder / "a", "x", 1));
    EXPECT_TRUE(removeFile(folder / "a"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
    EXPECT_TRUE(removeFile(folder / "a"));
}
