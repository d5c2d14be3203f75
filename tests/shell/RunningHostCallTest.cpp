#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "shell/RunningHostCall.h"

namespace {

using Velmarin::RunningHostCall;

// A host calling again from inside a callback, as it closes the editor
// there: the work waits for the outermost call of its own thread, runs
// once, and a call on another thread meanwhile neither runs it nor keeps
// it waiting.
TEST(RunningHostCall, WorkWaitsForTheOutermostCallOfItsThread)
{
    std::string done;
    RunningHostCall::afterOutermost([&] { done += "now "; });
    EXPECT_EQ("now ", done) << "with no call running";
    {
        const RunningHostCall outer;
        {
            const RunningHostCall inner;
            RunningHostCall::afterOutermost([&] { done += "first "; });
            RunningHostCall::afterOutermost([&] { done += "second "; });
        }
        std::thread([&] {
            const RunningHostCall elsewhere;
            RunningHostCall::afterOutermost([&] { done += "elsewhere "; });
        }).join();
        EXPECT_EQ("now elsewhere ", done) << "while the outermost call runs";
    }
    EXPECT_EQ("now elsewhere first second ", done);
}

} // namespace
