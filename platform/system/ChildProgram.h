#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// One program started with posix_spawn and an argument vector (no shell ever
// sees an argument), watched without waiting: its standard output, when
// asked for, is gathered through a non-blocking pipe and its end is found
// with waitpid(WNOHANG), so a GUI thread can poll it from its idle calls.
// Its standard error goes to /dev/null, never into the host's, and it holds
// no descriptor but its standard input, output and error.
class ChildProgram {
public:
    // The status of a program reaped by someone else (a host that ignores
    // SIGCHLD or reaps every child itself).
    static constexpr int kUnknownStatus = -2;

    ChildProgram() = default;
    // Ends the program if it still runs.
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // Starts the program, searched on PATH; false when it could not be
    // started (then nothing runs). A program still running is ended first.
    bool start(const std::vector<std::string>& arguments, bool captureOutput);
    bool isRunning() const { return pid > 0; }
    // Gathers what the program wrote so far; true once, when it has ended.
    // Its exit status and its output are then those below.
    bool poll();
    // The exit status, -1 when it did not exit by itself, kUnknownStatus
    // when someone else reaped it.
    int exitStatus() const { return status; }
    const std::string& output() const { return gathered; }
    // Asks the program to stop (SIGTERM), and reaps it; one that does not
    // stop within a moment is killed.
    void end();

private:
    void readAvailable();
    void closeOutput();
    // true when the program has ended, with status set.
    bool reaped(bool wait);

    pid_t pid = -1;
    int outputFd = -1;
    int status = -1;
    std::string gathered;
};
