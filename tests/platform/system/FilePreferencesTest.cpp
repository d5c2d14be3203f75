/*
 * Tests FilePreferences, which keeps each key's bytes as one file in a folder made from a root and
 * an application id. The fixture roots it in a temporary folder. The tests cover round trips of
 * store, read and remove, the refusal of keys that are not plain names, entries that are folders,
 * FIFOs or too large, and how the folder is derived from XDG_CONFIG_HOME, HOME or the password
 * entry.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <pwd.h>
#include <string>
#include <unistd.h>

#include "platform/system/FilePreferences.h"
#include "tests/support/SavedEnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

namespace {

// A zero byte, 0xff and a newline in the value show that storage is byte-exact rather than text.
const std::vector<char> kBytes = {'V', 'k', 0, '\xff', '\n', 8};

struct FilePreferencesTest : ::testing::Test {
    TemporaryFolder root;
    // The folder is root/config/com.example.app, as the path read back in the first test shows.
    FilePreferences preferences{root / "config", "com.example.app"};
};

} // namespace

TEST_F(FilePreferencesTest, StoresReadsReplacesAndRemovesAValue)
{
    EXPECT_FALSE(preferences.read("DefaultBank"));
    ASSERT_TRUE(preferences.store("DefaultBank", kBytes));
    EXPECT_EQ(preferences.read("DefaultBank"), kBytes);
    EXPECT_EQ(readWholeFile(root / "config/com.example.app/DefaultBank"), kBytes);

    ASSERT_TRUE(preferences.store("DefaultBank", {'x'}));
    EXPECT_EQ(preferences.read("DefaultBank"), std::vector<char>{'x'});
    // An empty value reads back as present but empty, which differs from an absent key.
    ASSERT_TRUE(preferences.store("CurrDir", {}));
    EXPECT_EQ(preferences.read("CurrDir"), std::vector<char>{});

    EXPECT_TRUE(preferences.remove("DefaultBank"));
    EXPECT_FALSE(preferences.read("DefaultBank"));
    // Removing a key that is already gone still succeeds.
    EXPECT_TRUE(preferences.remove("DefaultBank"));
    // No temporary files stay behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(preferences.getFolder()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(FilePreferencesTest, ApplicationsAndInstancesSeeTheirOwnFolder)
{
    ASSERT_TRUE(preferences.store("MemoAPreset", kBytes));
    EXPECT_EQ(FilePreferences(root / "config", "com.example.app").read("MemoAPreset"), kBytes);
    EXPECT_FALSE(FilePreferences(root / "config", "com.example.other").read("MemoAPreset"));
}

TEST_F(FilePreferencesTest, RefusesKeysThatAreNotPlainNamesAndKeepsNothingWithoutAFolder)
{
    EXPECT_TRUE(preferences.hasFolder());
    // Each key is refused with EINVAL: empty, hidden, climbing out, nested, or holding a space.
    for (const char* key : {"", ".hidden", "../escape", "a/b", "with space"}) {
        errno = 0;
        EXPECT_FALSE(preferences.store(key, kBytes)) << key;
        EXPECT_EQ(errno, EINVAL) << key;
        EXPECT_FALSE(preferences.read(key)) << key;
        EXPECT_FALSE(preferences.remove(key)) << key;
    }
    // An unusable application id, and a root that no variable nor the
    // user's entry could name.
    for (FilePreferences unusable : {FilePreferences(root.path, "../app"), FilePreferences("", "app")}) {
        // Neither object has a folder: one has an id that climbs out of the root, the other an
        // empty root; store and remove fail, and the final check shows nothing was created under
        // root.
        EXPECT_FALSE(unusable.hasFolder());
        EXPECT_FALSE(unusable.store("Key", kBytes));
        EXPECT_FALSE(unusable.remove("Key"));
    }
    EXPECT_TRUE(std::filesystem::is_empty(root.path));
}

TEST_F(FilePreferencesTest, AnUnreadableEntryCountsAsAbsentAndAFailedStoreOrRemovalKeepsItsPlaceAndSaysWhy)
{
    // A folder sits where the key's file would be, with a child so it is not empty. read treats it
    // as absent, while store and remove fail with EISDIR and leave it intact.
    std::filesystem::create_directories(root / "config/com.example.app/CurrBank/inside");
    EXPECT_FALSE(preferences.read("CurrBank"));
    errno = 0;
    EXPECT_FALSE(preferences.store("CurrBank", kBytes));
    EXPECT_EQ(errno, EISDIR);
    errno = 0;
    EXPECT_FALSE(preferences.remove("CurrBank"));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_TRUE(std::filesystem::is_directory(root / "config/com.example.app/CurrBank/inside"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(preferences.getFolder()),
                            std::filesystem::directory_iterator()),
              1);
}

// An entry that is a FIFO would hold the host's loading thread until some
// program wrote to it; one far larger than any value written here would
// hold it while it loads. Both read as missing, and at once.
TEST_F(FilePreferencesTest, AnEntryThatIsNoFileOrTooLargeReadsAsMissingAtOnce)
{
    ASSERT_TRUE(preferences.store("DefaultBank", kBytes));
    const std::string entry = root / "config/com.example.app/DefaultPreset";
    ASSERT_EQ(::mkfifo(entry.c_str(), 0600), 0);
    // The read runs on its own thread, so an open that blocks waiting for a writer shows up as a
    // timeout instead of hanging the test.
    auto read = std::async(std::launch::async, [&] { return preferences.read("DefaultPreset"); });
    if (read.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ::close(::open(entry.c_str(), O_WRONLY | O_NONBLOCK)); // lets the waiting open go on, so that the test ends
        ADD_FAILURE() << "the read waited for a writer";
    }
    EXPECT_FALSE(read.get());

    // A value of exactly kLargestValueBytes reads back. One byte more is stored, but reads as
    // missing.
    for (const size_t size : {FilePreferences::kLargestValueBytes, FilePreferences::kLargestValueBytes + 1}) {
        ASSERT_TRUE(preferences.store("MemoAPreset", std::vector<char>(size, 'x')));
        EXPECT_EQ(preferences.read("MemoAPreset").has_value(), size <= FilePreferences::kLargestValueBytes) << size;
    }
    // The earlier key still reads, so the bad entries do not spoil the rest of the folder.
    EXPECT_EQ(preferences.read("DefaultBank"), kBytes);
}

TEST(FilePreferences, LivesUnderTheUsersConfigurationFolder)
{
    // Both variables are restored when the test ends, so the changes below do not reach later
    // tests.
    const SavedEnvironmentVariable savedHome("HOME"), savedConfigHome("XDG_CONFIG_HOME");
    TemporaryFolder home;
    ::setenv("HOME", home.path.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(FilePreferences("com.example.app").getFolder(), home.path + "/.config/com.example.app");
    ::setenv("XDG_CONFIG_HOME", (home / "xdg").c_str(), 1);
    EXPECT_EQ(FilePreferences("com.example.app").getFolder(), home.path + "/xdg/com.example.app");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    // A relative XDG_CONFIG_HOME is ignored, and HOME/.config is used as when the variable is
    // unset.
    EXPECT_EQ(FilePreferences("com.example.app").getFolder(), home.path + "/.config/com.example.app");
    // A host started without a login environment: the user's entry names the home.
    ::unsetenv("HOME");
    // With HOME unset, the home folder comes from the user's password entry; a user without one
    // skips this check.
    const passwd* user = ::getpwuid(::getuid());
    if (!user)
        GTEST_SKIP() << "user " << ::getuid() << " has no password entry to take the home folder from";
    EXPECT_EQ(FilePreferences("com.example.app").getFolder(), std::string(user->pw_dir) + "/.config/com.example.app");
}
