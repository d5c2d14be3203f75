/*
 * Tests replaceFile and removeFile by building files, links, folders or special nodes in a
 * TemporaryFolder, saving over them, and checking contents, modes, errno and the names left
 * behind. Small helpers read a mode, count entries, compare a link's stored text and hold a umask
 * for one scope. Tests that must not run as root pass their body to UnprivilegedUser and gather
 * failures as text in Findings. Tests needing a FIFO, a device or a small file system skip when
 * that cannot be set up.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/DurableFile.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/FifoOrDevice.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

mode_t modeOf(const std::string& path)
{
    struct stat status {};
    ::stat(path.c_str(), &status);
    // Keeps the permission, setuid, setgid and sticky bits but drops the file type, so results
    // compare with octal values like 0644; a failed stat leaves the struct zeroed and yields 0.
    return status.st_mode & 07777;
}

size_t entriesIn(const std::string& folder)
{
    // Counts hidden entries too, so a leftover temporary file beside the target raises the count.
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

bool isLinkTo(const std::string& path, const std::string& target)
{
    // Compares the link's stored text, not the resolved path, so a relative link must still read
    // exactly as it was made.
    return std::filesystem::is_symlink(path) && std::filesystem::read_symlink(path) == target;
}

// Sets the file mask for as long as it lives.
class FileMask {
public:
    // umask returns the previous mask, which the destructor puts back so that later tests run
    // under the usual mask.
    explicit FileMask(mode_t mask) : saved(::umask(mask)) {}
    ~FileMask() { ::umask(saved); }

private:
    mode_t saved;
};

const std::vector<char> kOld = {'o', 'l', 'd'};
const std::vector<char> kNew = {'n', 'e', 'w'};

} // namespace

TEST(DurableFile, ANewFileTakesTheFileMaskAndAReplacedOneKeepsItsPermissions)
{
    const struct {
        mode_t mask;
        mode_t created;
    } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}};
    for (const auto& c : cases) {
        TemporaryFolder folder;
        const std::string path = folder / "bank.vkb";
        {
            const FileMask mask(c.mask);
            ASSERT_TRUE(replaceFile(path, "first", 5));
        }
        EXPECT_EQ(readWholeFile(path), (std::vector<char>{'f', 'i', 'r', 's', 't'}));
        EXPECT_EQ(modeOf(path), c.created) << std::oct << c.mask;

        ::chmod(path.c_str(), 0640);
        // This replace runs outside the FileMask scope and must keep the 0640 set just before, not
        // take a mode from any mask.
        ASSERT_TRUE(replaceFile(path, "2", 1));
        EXPECT_EQ(readWholeFile(path), std::vector<char>{'2'});
        EXPECT_EQ(modeOf(path), 0640u);
        // A single entry shows that no temporary file stayed in the folder.
        EXPECT_EQ(entriesIn(folder.path), 1u);
    }
}

// Run as a user without root rights: the folder is the user's, the file in it
// is not writable, directly or behind a link, and neither is a folder in it.
// Each save is refused for want of permission.
TEST(DurableFile, AFileItsUserMayNotWriteIsNeitherReplacedNorTouched)
{
    TemporaryFolder folder;
    UnprivilegedUser::handOver(folder.path);
    UnprivilegedUser::expectNothingWrong([&] {
        UnprivilegedUser::Findings findings;
        const std::string path = folder / "preset.vek";
        writeWholeFile(path, kOld);
        ::chmod(path.c_str(), 0444);
        ::symlink("preset.vek", (folder / "link.vek").c_str());
        ::mkdir((folder / "closed").c_str(), 0555);
        // Three routes to a refusal: the read-only file itself, a link to it, and a new name
        // inside a folder of mode 0555, where no entry can be created.
        for (const char* name : {"preset.vek", "link.vek", "closed/new.vek"}) {
            // Clearing errno first keeps a stale EACCES from satisfying the check.
            errno = 0;
            findings.expect(!replaceFile(folder / name, "a whole bank", 12), std::string("saved over ") + name);
            findings.expect(errno == EACCES, std::string("not refused for want of permission: ") + name);
            findings.expect(readWholeFile(path) == kOld, std::string("contents changed through ") + name);
            findings.expect(modeOf(path) == 0444, std::string("mode changed through ") + name);
            findings.expect(isLinkTo(folder / "link.vek", "preset.vek"), "the link changed");
            // The three entries are the file, the link and the closed folder; any more would be a
            // leftover from the save.
            findings.expect(entriesIn(folder.path) == 3 && entriesIn(folder / "closed") == 0,
                            "something stayed behind");
        }
        return findings.text;
    });
}

// Run as a user without root rights. Each save goes to the file at the end of
// the links, in the folder where that file lies; every link stays as it was.
TEST(DurableFile, ASaveThroughASymbolicLinkReplacesTheFileItLeadsTo)
{
    TemporaryFolder folder;
    UnprivilegedUser::handOver(folder.path);
    UnprivilegedUser::expectNothingWrong([&] {
        UnprivilegedUser::Findings findings;
        std::filesystem::create_directory(folder / "real");
        std::filesystem::create_directory(folder / "links");
        const std::string real = folder / "real/preset.vek";
        writeWholeFile(real, kOld);
        ::chmod(real.c_str(), 0640);
        ::symlink("../real/preset.vek", (folder / "links/relative.vek").c_str());
        ::symlink((folder / "links/relative.vek").c_str(), (folder / "links/chained.vek").c_str());
        ::symlink("../real/fresh.vek", (folder / "links/dangling.vek").c_str());
        ::symlink("loop-b", (folder / "links/loop-a").c_str());
        ::symlink("loop-a", (folder / "links/loop-b").c_str());

        findings.expect(replaceFile(folder / "links/chained.vek", "new", 3), "the save through two links failed");
        findings.expect(readWholeFile(real) == kNew, "the linked file was not replaced");
        findings.expect(modeOf(real) == 0640, "the linked file lost its permissions");
        // The dangling link's target does not exist yet; the save must create it in real and leave
        // the link in place.
        findings.expect(replaceFile(folder / "links/dangling.vek", "new", 3), "the save through a dangling link failed");
        findings.expect(readWholeFile(folder / "real/fresh.vek") == kNew, "the dangling link's file was not made");
        // loop-a and loop-b name each other, so resolution never reaches a file and the save must
        // fail.
        findings.expect(!replaceFile(folder / "links/loop-a", "new", 3), "a save through a loop of links succeeded");

        findings.expect(isLinkTo(folder / "links/relative.vek", "../real/preset.vek")
                            && isLinkTo(folder / "links/chained.vek", folder / "links/relative.vek")
                            && isLinkTo(folder / "links/dangling.vek", "../real/fresh.vek"),
                        "a link changed");
        findings.expect(namesIn(folder / "links")
                            == std::set<std::string>{"relative.vek", "chained.vek", "dangling.vek", "loop-a", "loop-b"},
                        "the links' folder changed");
        // Only the two targets are in real, so the writes there left no temporary file.
        findings.expect(namesIn(folder / "real") == std::set<std::string>{"preset.vek", "fresh.vek"},
                        "the real folder holds more");
        return findings.text;
    });
}

// A save killed on its way leaves its temporary file; the next save in that
// folder removes such files once no running save can still own them, and
// nothing that another program could have made.
TEST(DurableFile, ASaveRemovesTheAbandonedTemporaryFilesOfItsFolderAndNothingElse)
{
    enum Kind { File, Folder, Link };
    // Only the first two rows are to be removed: plain files named .vek-save- plus exactly six
    // letters or digits, aged two minutes or 87840 seconds (61 * 60 * 24). A five-second-old file,
    // a folder, a link, a five- or seven-character suffix, a dot in the suffix, and the other
    // prefixes all stay.
    const struct {
        const char* name;
        Kind kind;
        int ageSeconds;
        bool kept;
    } entries[] = {
        {".vek-save-Ab12Cd", File, 120, false},
        {".vek-save-zz9ZZ0", File, 61 * 60 * 24, false},
        {".vek-save-Xy34Wv", File, 5, true}, // a save may still be writing it
        {".vek-save-Qq11Qq", Folder, 120, true},
        {".vek-save-Ll22Ll", Link, 120, true},
        {".vek-save-Ab12C", File, 120, true},
        {".vek-save-Ab12Cde", File, 120, true},
        {".vek-save-Ab.2Cd", File, 120, true},
        {".replace-Ab12Cd", File, 120, true},
        {"vek-save-Ab12Cd", File, 120, true},
        {"preset.vek", File, 120, true},
    };
    TemporaryFolder folder;
    const time_t now = std::time(nullptr);
    // The saved file and the subfolder made below must remain besides the rows marked kept.
    std::set<std::string> kept = {"bank.vkb", "other"};
    for (const auto& entry : entries) {
        const std::string path = folder / entry.name;
        if (entry.kind == File)
            writeWholeFile(path, kOld);
        else if (entry.kind == Folder)
            std::filesystem::create_directory(path);
        else
            ::symlink("preset.vek", path.c_str());
        // Both access and modification times are set back by the row's age; AT_SYMLINK_NOFOLLOW
        // ages the link itself, not preset.vek behind it.
        const struct timespec times[2] = {{now - entry.ageSeconds, 0}, {now - entry.ageSeconds, 0}};
        ::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
        if (entry.kept)
            kept.insert(entry.name);
    }
    std::filesystem::create_directory(folder / "other");
    // An old, well-named temporary file one level down checks that clearing is not recursive.
    writeWholeFile(folder / "other/.vek-save-Ab12Cd", kOld);
    const struct timespec old[2] = {{now - 120, 0}, {now - 120, 0}};
    ::utimensat(AT_FDCWD, (folder / "other/.vek-save-Ab12Cd").c_str(), old, 0);

    ASSERT_TRUE(replaceFile(folder / "bank.vkb", "new", 3));
    EXPECT_EQ(namesIn(folder.path), kept);
    EXPECT_TRUE(std::filesystem::exists(folder / "other/.vek-save-Ab12Cd")) << "only the saved file's folder is cleared";
    // preset.vek is what the .vek-save-Ll22Ll link points to; its unchanged contents show that
    // clearing did not act through the link.
    EXPECT_EQ(readWholeFile(folder / "preset.vek"), kOld);
}

TEST(DurableFile, ATargetWithTheLongestNameTheFolderAllowsIsReplaced)
{
    TemporaryFolder folder;
    // The name uses the whole limit of one path component, so every name the save makes in this
    // folder must fit within that limit too.
    const long longest = ::pathconf(folder.path.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    const std::string path = folder / std::string(static_cast<size_t>(longest), 'n');
    writeWholeFile(path, {'o', 'l', 'd'});
    ASSERT_TRUE(replaceFile(path, "new", 3));
    EXPECT_EQ(readWholeFile(path), (std::vector<char>{'n', 'e', 'w'}));
    EXPECT_EQ(entriesIn(folder.path), 1u);
}

// Targets that not even root may write: each failure tells the system's reason.
TEST(DurableFile, AFailedReplaceLeavesNothingBehindAndTellsWhy)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder / "taken");
    writeWholeFile(folder / "plain", kOld);
    const long longest = ::pathconf(folder.path.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 0);
    // Each case expects its own errno: a missing parent folder, a path ending in a slash, an
    // existing folder, a plain file used as a folder, and a name one byte over _PC_NAME_MAX.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {folder / "missing/bank.vkb", ENOENT},
        {folder.path + "/", EISDIR},
        {folder / "taken", EISDIR},
        {folder / "plain/bank.vkb", ENOTDIR},
        {folder / std::string(static_cast<size_t>(longest) + 1, 'n'), ENAMETOOLONG},
    };
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_FALSE(replaceFile(c.path, "x", 1)) << c.path;
        EXPECT_EQ(errno, c.error) << c.path << ": " << std::strerror(errno);
    }
    // The failed save onto taken must neither replace nor remove the folder.
    EXPECT_TRUE(std::filesystem::is_directory(folder / "taken"));
    EXPECT_EQ(namesIn(folder.path), (std::set<std::string>{"taken", "plain"}));
    EXPECT_EQ(readWholeFile(folder / "plain"), kOld);
}

// A FIFO or a device where the file would be, itself or at the end of a
// link: replacing it would leave an empty plain file in its place (for root,
// behind a link to /dev/null, in the system's). The save is refused before
// anything is written, and the node stays as it was.
TEST(DurableFile, AFifoOrADeviceIsNeitherOpenedNorReplaced)
{
    for (const FifoOrDevice::Kind kind : {FifoOrDevice::Kind::Fifo, FifoOrDevice::Kind::Device}) {
        for (const char* target : {"special", "link"}) {
            TemporaryFolder folder;
            const FifoOrDevice special(folder / "special", kind);
            // GTEST_SKIP returns from the test body, so one node that cannot be made skips every
            // remaining kind and target.
            if (!special.isMade())
                GTEST_SKIP() << special.whyNot();
            ::symlink("special", (folder / "link").c_str());
            SCOPED_TRACE(std::string(target) + (kind == FifoOrDevice::Kind::Fifo ? " to a FIFO" : " to a device"));
            errno = 0;
            EXPECT_FALSE(replaceFile(folder / target, "new", 3));
            // The expected errno is kNotRegularFileError from DurableFile.h, the same for a FIFO
            // and a device, whether named directly or through the link.
            EXPECT_EQ(errno, kNotRegularFileError) << std::strerror(errno);
            EXPECT_TRUE(special.isUntouched());
            EXPECT_TRUE(isLinkTo(folder / "link", "special"));
            EXPECT_EQ(namesIn(folder.path), (std::set<std::string>{"special", "link"}));
        }
    }
}

// A full disk and a read-only medium refuse the save with their own reason,
// and keep no temporary file.
TEST(DurableFile, AFullOrReadOnlyFileSystemRefusesTheSaveWithItsReason)
{
    // After the failed save, the full disk holds only its filler and the read-only one holds
    // nothing, so no temporary file was kept.
    const struct {
        SmallFileSystem::State state;
        int error;
        std::set<std::string> left;
    } cases[] = {
        {SmallFileSystem::State::Full, ENOSPC, {"filler"}},
        {SmallFileSystem::State::ReadOnly, EROFS, {}},
    };
    const std::vector<char> bank(48617, 'b');
    for (const auto& c : cases) {
        TemporaryFolder folder;
        const SmallFileSystem disk(folder / "disk", c.state);
        // As above, a disk that cannot be mounted skips the rest of the test, including the
        // remaining state.
        if (!disk.isMounted())
            GTEST_SKIP() << disk.whyNot();
        errno = 0;
        EXPECT_FALSE(replaceFile(folder / "disk/bank.vkb", bank.data(), bank.size()));
        EXPECT_EQ(errno, c.error) << std::strerror(errno);
        EXPECT_EQ(namesIn(folder / "disk"), c.left);
    }
}

TEST(DurableFile, RemovingAMissingFileSucceeds)
{
    TemporaryFolder folder;
    ASSERT_TRUE(replaceFile(folder / "a", "x", 1));
    EXPECT_TRUE(removeFile(folder / "a"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a"));
    // A second removal of a name that no longer exists still returns true.
    EXPECT_TRUE(removeFile(folder / "a"));
}
