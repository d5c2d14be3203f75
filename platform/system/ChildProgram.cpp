#include "platform/system/ChildProgram.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// A program asked to stop has this long to go before it is killed.
constexpr int kStopChecks = 50;
constexpr auto kStopCheckPeriod = std::chrono::milliseconds(10);
// Output beyond this is read and dropped: no dialog answers that much.
constexpr size_t kMaxOutputBytes = 64 * 1024;

std::vector<char*> argumentVector(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// The program starts with every signal at its default and none blocked,
// whatever the host set for itself, so that SIGTERM does end it.
void resetSignals(posix_spawnattr_t& attributes)
{
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

} // namespace

ChildProgram::~ChildProgram()
{
    end();
}

bool ChildProgram::start(const std::vector<std::string>& arguments, bool captureOutput)
{
    end();
    gathered.clear();
    status = -1;
    int ends[2] = {-1, -1};
    if (arguments.empty() || (captureOutput && pipe2(ends, O_CLOEXEC) != 0))
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (captureOutput)
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // What a dialog program complains of (a desktop without a session bus,
    // say) is nothing the user can act on, and a host shows its own standard
    // error to the user.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // A host may leave descriptors of its own open for its children (Qtractor
    // the pipes of its message log): a dialog holds none of them, only what
    // it reads, writes and complains into.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    resetSignals(attributes);
    std::vector<char*> argv = argumentVector(arguments);
    pid_t started = -1;
    const int failed = posix_spawnp(&started, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (captureOutput) {
        close(ends[1]);
        outputFd = ends[0];
        // Only our end reads without waiting; the program writes as usual.
        fcntl(outputFd, F_SETFL, O_NONBLOCK);
    }
    if (failed) {
        closeOutput();
        return false;
    }
    pid = started;
    return true;
}

bool ChildProgram::poll()
{
    if (!isRunning())
        return false;
    readAvailable();
    if (!reaped(false))
        return false;
    // What it wrote just before it ended.
    readAvailable();
    closeOutput();
    return true;
}

void ChildProgram::end()
{
    if (isRunning() && !reaped(false)) {
        kill(pid, SIGTERM);
        for (int check = 0; check < kStopChecks && !reaped(false); ++check)
            std::this_thread::sleep_for(kStopCheckPeriod);
        if (isRunning()) {
            kill(pid, SIGKILL);
            reaped(true);
        }
    }
    closeOutput();
}

void ChildProgram::readAvailable()
{
    char buffer[4096];
    while (outputFd >= 0) {
        const ssize_t got = read(outputFd, buffer, sizeof buffer);
        if (got > 0)
            gathered.append(buffer, std::min(static_cast<size_t>(got), kMaxOutputBytes - gathered.size()));
        else if (got == 0)
            closeOutput();
        else if (errno != EINTR)
            break;
    }
}

void ChildProgram::closeOutput()
{
    if (outputFd >= 0)
        close(outputFd);
    outputFd = -1;
}

bool ChildProgram::reaped(bool wait)
{
    int raw = 0;
    pid_t answer = 0;
    do
        answer = waitpid(pid, &raw, wait ? 0 : WNOHANG);
    while (answer < 0 && errno == EINTR);
    if (answer == 0)
        return false;
    if (answer < 0)
        status = kUnknownStatus;
    else
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    pid = -1;
    return true;
}
