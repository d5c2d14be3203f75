#include <gtest/gtest.h>

#include <thread>

#include "shell/ThreadMark.h"

namespace {

using Velmarin::ThreadMark;

// A thread marked for several owners at once, one of them twice, as a host
// callback that sets a value on a second effect inside the first one's call
// would: each mark ends with its scope, the older ones stay, and another
// thread sees none of them.
TEST(ThreadMark, MarksNestUnwindInOrderAndStayWithTheirThread)
{
    const int first = 0, second = 0;
    EXPECT_FALSE(ThreadMark::isMarked(&first));
    {
        const ThreadMark outer(&first);
        {
            const ThreadMark inner(&second);
            const ThreadMark again(&first);
            EXPECT_TRUE(ThreadMark::isMarked(&first));
            EXPECT_TRUE(ThreadMark::isMarked(&second));
            bool seenElsewhere = true;
            std::thread([&] { seenElsewhere = ThreadMark::isMarked(&first) || ThreadMark::isMarked(&second); }).join();
            EXPECT_FALSE(seenElsewhere);
        }
        EXPECT_TRUE(ThreadMark::isMarked(&first));
        EXPECT_FALSE(ThreadMark::isMarked(&second));
    }
    EXPECT_FALSE(ThreadMark::isMarked(&first));
}

} // namespace
