#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>
#include <grp.h>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs checks as a user without root rights, where file permissions hold:
// in the test's own process when it has no root rights, otherwise in a child
// process that takes the ids of "nobody" first. A check answers what it found
// wrong, empty when nothing.
namespace UnprivilegedUser {

constexpr uid_t kId = 65534;
constexpr int kCannotDropRights = 3;

// Lets the unprivileged user work in folder, which the test made.
inline void handOver(const std::string& folder)
{
    if (::geteuid() == 0 && ::chown(folder.c_str(), kId, kId) != 0)
        std::perror("chown");
}

// What check answered, or nothing when no unprivileged user can run it here.
// The child hands its answer back through a pipe and ends with _exit, so it
// never runs the test program's own teardown.
inline std::optional<std::string> run(const std::function<std::string()>& check)
{
    if (::geteuid() != 0)
        return check();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(kId) != 0 || ::setuid(kId) != 0 || ::geteuid() == 0)
            ::_exit(kCannotDropRights);
        std::string answer;
        try {
            answer = check();
        } catch (const std::exception& error) {
            answer = std::string("the check threw: ") + error.what();
        }
        const bool sent = ::write(pipeEnds[1], answer.data(), answer.size()) == static_cast<ssize_t>(answer.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string answer;
    char block[512];
    for (ssize_t got; child > 0 && (got = ::read(pipeEnds[0], block, sizeof block)) > 0;)
        answer.append(block, static_cast<size_t>(got));
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return std::nullopt;
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRights)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "the unprivileged child ended abnormally, status " + std::to_string(status);
    return answer;
}

// The test's expectation: the check, run as a user without root rights,
// finds nothing wrong. Skipped where no such user can run it.
inline void expectNothingWrong(const std::function<std::string()>& check)
{
    const std::optional<std::string> found = run(check);
    if (!found)
        GTEST_SKIP() << "cannot run as a user without root rights here";
    EXPECT_EQ(*found, "");
}

// Collects what a check finds wrong, one line each.
struct Findings {
    void expect(bool holds, const std::string& what)
    {
        if (!holds)
            text += what + '\n';
    }
    std::string text;
};

} // namespace UnprivilegedUser
