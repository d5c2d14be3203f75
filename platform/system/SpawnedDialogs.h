#pragma once

#include <string>
#include <vector>

#include "platform/system/SystemDialogs.h"

// The dialogs of an external program (zenity by default) and documents opened
// through an opener program (xdg-open), each started with posix_spawn and an
// argument vector: no shell ever sees a path or a title.
class SpawnedDialogs : public SystemDialogs {
public:
    explicit SpawnedDialogs(std::string dialogProgram = "zenity", std::string openProgram = "xdg-open");

    std::optional<std::string> chooseFile(const FileRequest& request) override;
    void showMessageAlert(const std::string& text) override;
    bool openDocument(const std::string& path) override;

    // Runs program with arguments, searched on PATH, and waits for it. Answers
    // its exit status, -1 when it could not run; output receives what it wrote
    // to its standard output when given.
    static int run(const std::vector<std::string>& arguments, std::string* output = nullptr);

private:
    std::string dialogProgram;
    std::string openProgram;
};
