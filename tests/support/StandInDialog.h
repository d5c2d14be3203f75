#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TemporaryFolder.h"

// A stand-in for the dialog program, named "zenity" in a folder of its own:
// it notes its arguments and its process id when it starts, then waits until
// the test gives it an answer, prints that and ends; with no answer within
// five seconds it ends as a cancelled dialog does.
class StandInDialog {
public:
    StandInDialog()
    {
        const std::string quoted = "'" + folder.path + "'";
        std::ofstream script(program());
        script << "#!/bin/sh\n"
               << "printf '%s\\0' \"$@\" > " << quoted << "/arguments\n"
               << "echo $$ >> " << quoted << "/started\n"
               << "i=0\n"
               << "while [ ! -e " << quoted << "/answer ] && [ $i -lt 250 ]; do sleep 0.02; i=$((i + 1)); done\n"
               << "[ -e " << quoted << "/answer ] && cat " << quoted << "/answer\n";
        script.close();
        chmod(program().c_str(), 0755);
    }

    std::string program() const { return folder / "zenity"; }
    const std::string& directory() const { return folder.path; }

    // How often it was started, and the process id of the last start (0 when none).
    int starts() const
    {
        std::ifstream started(folder / "started");
        int count = 0;
        for (std::string line; std::getline(started, line);)
            ++count;
        return count;
    }
    pid_t lastPid() const
    {
        std::ifstream started(folder / "started");
        pid_t pid = 0;
        for (pid_t read = 0; started >> read;)
            pid = read;
        return pid;
    }

    // The arguments of the last start, the program's name left out.
    std::vector<std::string> lastArguments() const
    {
        std::ifstream file(folder / "arguments", std::ios::binary);
        std::vector<std::string> arguments;
        for (std::string argument; std::getline(file, argument, '\0');)
            arguments.push_back(argument);
        return arguments;
    }

    // Written whole before the stand-in can see it.
    void answer(const std::string& text) const
    {
        {
            std::ofstream file(folder / "answer.part");
            file << text << "\n";
        }
        std::rename((folder / "answer.part").c_str(), (folder / "answer").c_str());
    }

private:
    TemporaryFolder folder;
};

// Calls step until done holds, for five seconds at most; answers whether
// it did. done is asked once after each step.
template <class Done, class Step>
bool stepUntil(Done done, Step step)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    bool finished = done();
    while (!finished && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        finished = done();
    }
    return finished;
}
