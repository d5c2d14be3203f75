/*
 * Starts a private Xvfb process and learns its display name. The constructor spawns Xvfb with a
 * pipe's write end as its -displayfd, closes its own copy, and then reads the number Xvfb writes
 * there. An empty display name marks any failure. The destructor terminates and reaps the process
 * whenever the spawn succeeded, even if no number ever arrived.
 */
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

extern char** environ;

// A virtual X server of the test's own, on a display number that Xvfb picks
// free; stopped when the object goes.
class XvfbServer {
public:
    XvfbServer()
    {
        int fds[2];
        // If the pipe fails, pid stays -1 and display stays empty, so isRunning answers false and
        // the destructor does nothing.
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                              nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's write end closed, only Xvfb holds it, so an Xvfb that exits without
        // writing makes read see end of file instead of waiting out the poll.
        close(fds[1]);
        if (spawned != 0) {
            pid = -1;
            close(fds[0]);
            return;
        }
        display = readDisplayNumber(fds[0]);
        close(fds[0]);
    }

    ~XvfbServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !display.empty(); }
    // ":N", for DISPLAY.
    const std::string& getDisplay() const { return display; }

private:
    static std::string readDisplayNumber(int fd)
    {
        std::string number;
        char c;
        pollfd poller{fd, POLLIN, 0};
        // Each byte waits at most ten seconds, and reading stops at the newline. For example,
        // "5\n" gives ":5", while silence or an early end with no digits gives an empty string.
        while (poll(&poller, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n')
            number += c;
        return number.empty() ? std::string() : ":" + number;
    }

    pid_t pid = -1;
    std::string display;
};
