#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>

#include "platform/system/ChildProgram.h"
#include "tests/support/StandInDialog.h"

TEST(ChildProgram, GathersTheOutputAndTheStatusOnceTheProgramHasEnded)
{
    ChildProgram program;
    ASSERT_TRUE(program.start({"sh", "-c", "printf 'one\\ntwo'; exit 3"}, true));
    EXPECT_TRUE(stepUntil([&] { return program.poll(); }, [] {}));
    EXPECT_FALSE(program.isRunning());
    EXPECT_EQ(program.exitStatus(), 3);
    EXPECT_EQ(program.output(), "one\ntwo");
    EXPECT_FALSE(program.start({"no-such-program-here"}, true));
    EXPECT_FALSE(program.isRunning());
}

// A program that ignores SIGTERM is killed; either way it is reaped, so no
// zombie stays behind in the host. (The shell becomes the sleep, so that no
// orphan keeps the test's output open.)
TEST(ChildProgram, EndStopsEvenAProgramThatIgnoresTheRequest)
{
    for (const char* script : {"exec sleep 30", "trap '' TERM; exec sleep 30"}) {
        SCOPED_TRACE(script);
        ChildProgram program;
        ASSERT_TRUE(program.start({"sh", "-c", std::string("echo $$; ") + script}, true));
        ASSERT_TRUE(stepUntil([&] { program.poll(); return !program.output().empty(); }, [] {}));
        const pid_t pid = std::stoi(program.output());
        const auto start = std::chrono::steady_clock::now();
        program.end();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(program.isRunning());
        EXPECT_NE(kill(pid, 0), 0);
    }
}

// The host may have set SIGTERM to be ignored; the program does not inherit that.
TEST(ChildProgram, TheProgramStartsWithSignalsAtTheirDefaults)
{
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGTERM, &ignore, &previous);
    ChildProgram program;
    const bool started = program.start({"sh", "-c", "grep SigIgn /proc/self/status"}, true);
    sigaction(SIGTERM, &previous, nullptr);
    ASSERT_TRUE(started);
    ASSERT_TRUE(stepUntil([&] { return program.poll(); }, [] {}));
    const unsigned long ignored = std::stoul(program.output().substr(program.output().find(':') + 1), nullptr, 16);
    EXPECT_EQ(ignored & (1ul << (SIGTERM - 1)), 0ul) << program.output();
}
