#pragma once

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TemporaryFolder.h"

extern char** environ;

// openbox, a click-to-focus window manager, on the display $DISPLAY names:
// its click grab sends a grab and an ungrab crossing before every press, as
// on a user's desktop. Stopped when the object goes. Its home is a folder of
// its own, removed with it, so that its log never lands in the user's.
class XvfbWindowManager {
public:
    // Waits until openbox manages the screen of display, five seconds at most.
    explicit XvfbWindowManager(Display* display)
    {
        const char* argv[] = {"openbox", "--sm-disable", nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> environment = environmentAtHomeIn(home.path);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        const int spawned = posix_spawnp(&pid, "openbox", &actions, nullptr, const_cast<char**>(argv), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            pid = -1;
            return;
        }
        const Atom selection = XInternAtom(display, "WM_S0", False);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!running && std::chrono::steady_clock::now() < end && waitpid(pid, nullptr, WNOHANG) == 0) {
            running = XGetSelectionOwner(display, selection) != None;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    ~XvfbWindowManager()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }

    XvfbWindowManager(const XvfbWindowManager&) = delete;
    XvfbWindowManager& operator=(const XvfbWindowManager&) = delete;

    bool isRunning() const { return running; }

private:
    // The test's environment, but with HOME and the folders the desktop's
    // programs derive from it inside home.
    static std::vector<std::string> environmentAtHomeIn(const std::string& home)
    {
        const std::map<std::string, std::string> ownFolders = {
            {"HOME", home},
            {"XDG_CACHE_HOME", home + "/.cache"},
            {"XDG_CONFIG_HOME", home + "/.config"},
            {"XDG_DATA_HOME", home + "/.local/share"},
            {"XDG_STATE_HOME", home + "/.local/state"},
        };
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string inherited = *variable;
            if (ownFolders.count(inherited.substr(0, inherited.find('='))) == 0)
                environment.push_back(inherited);
        }
        for (const auto& [name, folder] : ownFolders)
            environment.push_back(name + "=" + folder);
        return environment;
    }

    TemporaryFolder home;
    pid_t pid = -1;
    bool running = false;
};
