#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/TemporaryFolder.h"

// The test process's standard error, led into a file while this lives so
// that a test sees what reached it; handed on to the real one at the end, so
// that nothing a test or a sanitizer wrote meanwhile is lost.
class CapturedStandardError {
public:
    CapturedStandardError()
    {
        std::fflush(stderr);
        saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int file = open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (saved >= 0 && file >= 0)
            dup2(file, STDERR_FILENO);
        if (file >= 0)
            close(file);
    }
    ~CapturedStandardError()
    {
        const std::string captured = text();
        if (saved < 0)
            return;
        dup2(saved, STDERR_FILENO);
        close(saved);
        [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, captured.data(), captured.size());
    }
    CapturedStandardError(const CapturedStandardError&) = delete;
    CapturedStandardError& operator=(const CapturedStandardError&) = delete;

    // What reached the standard error so far.
    std::string text() const
    {
        std::fflush(stderr);
        const std::vector<char> bytes = readWholeFile(folder / "stderr");
        return std::string(bytes.begin(), bytes.end());
    }

private:
    TemporaryFolder folder;
    int saved = -1;
};
