#include "platform/system/SpawnedDialogs.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<char*> argumentVector(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    return argv;
}

void readAll(int fd, std::string& output)
{
    char buffer[4096];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
}

int waitFor(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> fileDialogArguments(const std::string& program, const FileRequest& request)
{
    std::vector<std::string> arguments{program, "--file-selection", "--title=" + request.title};
    if (request.mode == FileRequest::Mode::Save) {
        arguments.push_back("--save");
        arguments.push_back("--confirm-overwrite");
    }
    std::string start = request.directory;
    if (!start.empty() && start.back() != '/')
        start += '/';
    if (request.mode == FileRequest::Mode::Save)
        start += request.defaultName;
    if (!start.empty())
        arguments.push_back("--filename=" + start);
    arguments.push_back("--file-filter=" + request.description + " | *." + request.extension);
    return arguments;
}

} // namespace

SpawnedDialogs::SpawnedDialogs(std::string dialogProgram, std::string openProgram)
    : dialogProgram(std::move(dialogProgram)), openProgram(std::move(openProgram))
{
}

int SpawnedDialogs::run(const std::vector<std::string>& arguments, std::string* output)
{
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (output) {
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    }
    std::vector<char*> argv = argumentVector(arguments);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (output) {
        close(pipeEnds[1]);
        if (!failed)
            readAll(pipeEnds[0], *output);
        close(pipeEnds[0]);
    }
    return failed ? -1 : waitFor(pid);
}

std::optional<std::string> SpawnedDialogs::chooseFile(const FileRequest& request)
{
    std::string chosen;
    if (run(fileDialogArguments(dialogProgram, request), &chosen) != 0)
        return std::nullopt;
    while (!chosen.empty() && chosen.back() == '\n')
        chosen.pop_back();
    if (chosen.empty() || chosen.find('\n') != std::string::npos)
        return std::nullopt;
    return chosen;
}

void SpawnedDialogs::showMessageAlert(const std::string& text)
{
    run({dialogProgram, "--warning", "--no-markup", "--ok-label=OK", "--text=" + text});
}

bool SpawnedDialogs::openDocument(const std::string& path)
{
    return run({openProgram, path}) == 0;
}
