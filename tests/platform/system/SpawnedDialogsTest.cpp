#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/system/SpawnedDialogs.h"
#include "tests/support/CapturedStandardError.h"
#include "tests/support/StandInDialog.h"

namespace {

FileRequest saveRequest()
{
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = "Save \"my\" $HOME; preset";
    request.directory = "/tmp/a b";
    request.description = "VEK Preset";
    request.extension = "vek";
    request.defaultName = "x.vek";
    return request;
}

// The path a file dialog answered once it ended, or nothing.
std::optional<std::string> answerOf(SpawnedDialogs& dialogs, const FileRequest& request)
{
    std::optional<std::string> chosen;
    if (!dialogs.chooseFile(request, [&](const std::string& path) { chosen = path; }))
        return std::nullopt;
    stepUntil([&] { return !dialogs.isDialogOpen(); }, [&] { dialogs.poll(); });
    return chosen;
}

} // namespace

// echo stands in for the dialog program: what it prints is the argument
// vector it was given, so a title with quotes and spaces must come back
// whole; kdialog takes over, with its own arguments, where zenity is missing.
TEST(SpawnedDialogs, ChooseFileHandsEveryArgumentOverWithoutAShell)
{
    const struct {
        const char* zenity;
        const char* kdialog;
        std::string printed;
    } cases[] = {
        {"echo", "no-such-kdialog-here",
         "--file-selection --title=Save \"my\" $HOME; preset --save --confirm-overwrite "
         "--filename=/tmp/a b/x.vek --file-filter=VEK Preset | *.[vV][eE][kK]"},
        {"no-such-zenity-here", "echo",
         "--title Save \"my\" $HOME; preset --getsavefilename /tmp/a b/x.vek VEK Preset (*.vek)"},
    };
    for (const auto& c : cases) {
        SpawnedDialogs dialogs(c.zenity, c.kdialog, "no-such-opener-here");
        EXPECT_EQ(answerOf(dialogs, saveRequest()), c.printed) << c.zenity;
    }
}

// Attached to the host's window, a dialog stays above it; each program has
// its own way of saying so.
TEST(SpawnedDialogs, ADialogIsAttachedToTheWindowItWasGiven)
{
    const struct {
        const char* zenity;
        const char* kdialog;
        std::string printedStart;
    } cases[] = {
        {"echo", "no-such-kdialog-here", "--attach=41943047 --file-selection "},
        {"no-such-zenity-here", "echo", "--attach 41943047 --title "},
    };
    for (const auto& c : cases) {
        SpawnedDialogs dialogs(c.zenity, c.kdialog, "no-such-opener-here");
        dialogs.attachTo(41943047);
        EXPECT_EQ(answerOf(dialogs, saveRequest()).value_or("").rfind(c.printedStart, 0), 0u) << c.zenity;
        dialogs.attachTo(0);
        EXPECT_EQ(answerOf(dialogs, saveRequest()).value_or("").find("--attach"), std::string::npos) << c.zenity;
    }
}

// The alert and the question bear the title they are given, as the file
// dialogs do, each program's own way; the stand-in logs what it was given.
TEST(SpawnedDialogs, AnAlertAndAQuestionBearTheirTitle)
{
    using Arguments = std::vector<std::string>;
    const struct {
        const char* what;
        bool zenity;
        bool (*start)(SpawnedDialogs&);
        Arguments arguments;
    } cases[] = {
        {"zenity's alert", true, [](SpawnedDialogs& d) { return d.showMessageAlert("VEK K84se", "Disk full"); },
         {"--warning", "--title=VEK K84se", "--no-markup", "--ok-label=OK", "--text=Disk full"}},
        {"kdialog's alert", false, [](SpawnedDialogs& d) { return d.showMessageAlert("VEK K84se", "Disk full"); },
         {"--title", "VEK K84se", "--sorry", "Disk full"}},
        {"zenity's question", true,
         [](SpawnedDialogs& d) { return d.askToConfirm("VEK K84se", "Replace?", "Replace", [] {}); },
         {"--question", "--title=VEK K84se", "--no-markup", "--ok-label=Replace", "--cancel-label=Cancel",
          "--text=Replace?"}},
        {"kdialog's question", false,
         [](SpawnedDialogs& d) { return d.askToConfirm("VEK K84se", "Replace?", "Replace", [] {}); },
         {"--title", "VEK K84se", "--warningcontinuecancel", "Replace?", "--continue-label", "Replace"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StandInDialog standIn;
        SpawnedDialogs dialogs(c.zenity ? standIn.program() : "no-such-zenity-here",
                               c.zenity ? "no-such-kdialog-here" : standIn.program(), "no-such-opener-here");
        ASSERT_TRUE(c.start(dialogs));
        ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
        EXPECT_EQ(standIn.lastArguments(), c.arguments);
        dialogs.endAll();
    }
}

TEST(SpawnedDialogs, CancelledOrMissingDialogChoosesNothing)
{
    SpawnedDialogs cancelled("false", "no-such-kdialog-here");
    EXPECT_FALSE(answerOf(cancelled, FileRequest()));
    SpawnedDialogs missing("no-such-zenity-here", "no-such-kdialog-here");
    EXPECT_FALSE(missing.chooseFile(FileRequest(), [](const std::string&) { ADD_FAILURE(); }));
    EXPECT_FALSE(missing.showMessageAlert("VEK K84", "text"));
    EXPECT_FALSE(missing.isDialogOpen());
}

// Only the confirming button's status confirms: "false" stands for a
// cancelled or closed question; with no program to ask, nothing is done.
TEST(SpawnedDialogs, AQuestionIsConfirmedOnlyByItsConfirmingButton)
{
    const struct {
        const char* zenity;
        const char* kdialog;
        bool confirmed;
    } cases[] = {
        {"true", "no-such-kdialog-here", true},
        {"false", "no-such-kdialog-here", false},
        {"no-such-zenity-here", "true", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zenity) + " " + c.kdialog);
        SpawnedDialogs dialogs(c.zenity, c.kdialog, "no-such-opener-here");
        int confirmations = 0;
        ASSERT_TRUE(dialogs.askToConfirm("VEK K84", "Replace?", "Replace", [&] { ++confirmations; }));
        EXPECT_TRUE(stepUntil([&] { return !dialogs.isDialogOpen(); }, [&] { dialogs.poll(); }));
        dialogs.poll();
        EXPECT_EQ(confirmations, c.confirmed ? 1 : 0);
    }
    SpawnedDialogs missing("no-such-zenity-here", "no-such-kdialog-here");
    EXPECT_FALSE(missing.askToConfirm("VEK K84", "Replace?", "Replace", [] { ADD_FAILURE(); }));
}

TEST(SpawnedDialogs, OpenDocumentReportsTheOpenersExitStatusOnceItEnds)
{
    for (bool succeeds : {true, false}) {
        SpawnedDialogs dialogs("zenity", "kdialog", succeeds ? "true" : "false");
        std::optional<bool> opened;
        ASSERT_TRUE(dialogs.openDocument("/nowhere", [&](bool answer) { opened = answer; }));
        EXPECT_TRUE(stepUntil([&] { return opened.has_value(); }, [&] { dialogs.poll(); }));
        EXPECT_EQ(opened, succeeds);
        EXPECT_FALSE(dialogs.isOpening());
    }
    SpawnedDialogs noOpener("zenity", "kdialog", "no-such-opener-here");
    EXPECT_FALSE(noOpener.openDocument("/nowhere", [](bool) { ADD_FAILURE(); }));
}

TEST(SpawnedDialogs, ANewDialogEndsTheOpenOneWhichAnswersNothing)
{
    StandInDialog standIn;
    SpawnedDialogs dialogs(standIn.program(), "no-such-kdialog-here", "no-such-opener-here");
    ASSERT_TRUE(dialogs.chooseFile(FileRequest(), [](const std::string&) { ADD_FAILURE(); }));
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
    const pid_t first = standIn.lastPid();
    ASSERT_TRUE(dialogs.showMessageAlert("VEK K84", "warning"));
    EXPECT_NE(kill(first, 0), 0);
    standIn.answer("/some/file");
    EXPECT_TRUE(stepUntil([&] { return !dialogs.isDialogOpen(); }, [&] { dialogs.poll(); }));
}

// Each program the dialogs start, and whether it answers on its standard output.
const struct {
    const char* what;
    bool (*start)(SpawnedDialogs&);
    bool answersOnItsOutput;
} kEachProgram[] = {
    {"file dialog", [](SpawnedDialogs& d) { return d.chooseFile(FileRequest(), [](const std::string&) {}); }, true},
    {"alert", [](SpawnedDialogs& d) { return d.showMessageAlert("VEK K84", "warning"); }, false},
    {"question", [](SpawnedDialogs& d) { return d.askToConfirm("VEK K84", "Replace?", "Replace", [] {}); }, false},
    {"opener", [](SpawnedDialogs& d) { return d.openDocument("/nowhere", [](bool) {}); }, false},
};

// A host shows its standard error to the user (Qtractor in its messages), so
// what the programs complain of there goes nowhere.
TEST(SpawnedDialogs, NoProgramWritesIntoTheHostsStandardError)
{
    for (const auto& c : kEachProgram) {
        SCOPED_TRACE(c.what);
        StandInDialog standIn;
        SpawnedDialogs dialogs(standIn.program(), "no-such-kdialog-here", standIn.program());
        CapturedStandardError hostsError;
        ASSERT_TRUE(c.start(dialogs));
        ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
        EXPECT_EQ("/dev/null", standIn.descriptors()[STDERR_FILENO]);
        dialogs.endAll();
        EXPECT_EQ("", hostsError.text());
    }
}

// A host may leave descriptors open for its own children (Qtractor the pipes
// of its message log): no program holds one, only its standard input, its
// output (the file dialog's the pipe its answer comes through) and its error.
TEST(SpawnedDialogs, EveryProgramHoldsOnlyItsStandardInputOutputAndError)
{
    TemporaryFolder folder;
    int hostsPipe[2];
    ASSERT_EQ(pipe(hostsPipe), 0);
    const int hostsFile = open((folder / "log").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(hostsFile, 0);
    for (const auto& c : kEachProgram) {
        SCOPED_TRACE(c.what);
        StandInDialog standIn;
        SpawnedDialogs dialogs(standIn.program(), "no-such-kdialog-here", standIn.program());
        ASSERT_TRUE(c.start(dialogs));
        ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
        EXPECT_TRUE(stepUntil([&] { return standIn.descriptorNumbers() == std::vector<int>{0, 1, 2}; }, [] {}))
            << ::testing::PrintToString(standIn.descriptors());
        if (c.answersOnItsOutput) {
            EXPECT_EQ(standIn.descriptors()[STDOUT_FILENO].rfind("pipe:", 0), 0u);
        }
        dialogs.endAll();
    }
    close(hostsPipe[0]);
    close(hostsPipe[1]);
    close(hostsFile);
}
