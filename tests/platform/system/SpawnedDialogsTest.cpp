#include <gtest/gtest.h>

#include "platform/system/SpawnedDialogs.h"

// /bin/echo stands in for the dialog program: what it prints is the argument
// vector it was given, so a title with quotes and spaces must come back whole.
TEST(SpawnedDialogs, ChooseFileHandsEveryArgumentOverWithoutAShell)
{
    SpawnedDialogs dialogs("echo");
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = "Save \"my\" $HOME; preset";
    request.directory = "/tmp/a b";
    request.description = "VEK Preset";
    request.extension = "vek";
    request.defaultName = "x.vek";
    std::optional<std::string> chosen = dialogs.chooseFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(*chosen, "--file-selection --title=Save \"my\" $HOME; preset --save --confirm-overwrite "
                       "--filename=/tmp/a b/x.vek --file-filter=VEK Preset | *.vek");
}

TEST(SpawnedDialogs, CancelledOrMissingDialogChoosesNothing)
{
    FileRequest request;
    EXPECT_FALSE(SpawnedDialogs("false").chooseFile(request));
    EXPECT_FALSE(SpawnedDialogs("no-such-dialog-program-here").chooseFile(request));
}

TEST(SpawnedDialogs, OpenDocumentReportsTheOpenersExitStatus)
{
    EXPECT_TRUE(SpawnedDialogs("zenity", "true").openDocument("/nowhere"));
    EXPECT_FALSE(SpawnedDialogs("zenity", "false").openDocument("/nowhere"));
    EXPECT_FALSE(SpawnedDialogs("zenity", "no-such-opener-here").openDocument("/nowhere"));
}
