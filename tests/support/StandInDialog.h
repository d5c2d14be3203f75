#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TemporaryFolder.h"

// A stand-in for the dialog program, named "zenity" in a folder of its own:
// it complains on its standard error as zenity does on a desktop without a
// session bus, notes its arguments and its process id, then waits until the
// test gives it an answer and ends, a file dialog printing the answer first;
// with no answer within ten seconds it ends as a cancelled dialog does. Like
// zenity's, its alerts and questions print nothing: their output is the
// host's, which the test's log shows.
class StandInDialog {
public:
    static constexpr const char* kComplaint = "dconf-WARNING **: failed to commit changes to dconf";

    StandInDialog()
    {
        const std::string quoted = "'" + folder.path + "'";
        std::ofstream script(program());
        script << "#!/bin/sh\n"
               << "echo '(zenity:'$$'): " << kComplaint << "' >&2\n"
               << "printf '%s\\0' \"$@\" > " << quoted << "/arguments\n"
               << "echo $$ >> " << quoted << "/started\n"
               << "i=0\n"
               << "while [ ! -e " << quoted << "/answer ] && [ $i -lt 500 ]; do sleep 0.02; i=$((i + 1)); done\n"
               << "[ -e " << quoted << "/answer ] || exit 1\n"
               << "case \" $* \" in *' --file-selection '*) cat " << quoted << "/answer ;; esac\n";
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

    // Whether the last start has ended, reaped or not.
    bool lastHasEnded() const
    {
        std::ifstream stat("/proc/" + std::to_string(lastPid()) + "/stat");
        std::string pid, name, state;
        // The name, in parentheses, holds no space: the stand-in's is "zenity".
        return !(stat >> pid >> name >> state) || state == "Z";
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

    // The open descriptors of the last start, while it runs: number and
    // what each leads to, the script the shell reads left out.
    std::map<int, std::string> descriptors() const
    {
        std::map<int, std::string> open;
        std::error_code error;
        const std::filesystem::path fds = "/proc/" + std::to_string(lastPid()) + "/fd";
        for (const auto& entry : std::filesystem::directory_iterator(fds, error)) {
            const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
            if (!error && target != program())
                open[std::stoi(entry.path().filename())] = target;
        }
        return open;
    }

    // The numbers of those descriptors, in order.
    std::vector<int> descriptorNumbers() const
    {
        std::vector<int> numbers;
        for (const auto& [number, target] : descriptors())
            numbers.push_back(number);
        return numbers;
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

// Calls step until done holds, for ten seconds at most; answers whether
// it did. done is asked once after each step.
template <class Done, class Step>
bool stepUntil(Done done, Step step)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool finished = done();
    while (!finished && std::chrono::steady_clock::now() < end) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        finished = done();
    }
    return finished;
}
