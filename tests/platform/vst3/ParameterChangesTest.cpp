/*
 * Checks ParameterChanges built with room for a fixed number of queues and points. It covers one
 * queue per identifier, refusals once that room is used, point lookup by index, and reuse of
 * queues after clear.
 */
#include <gtest/gtest.h>

#include "platform/vst3/ParameterChanges.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

TEST(ParameterChanges, OneQueuePerIdentifierWithinTheRoomMadeInAdvance)
{
    // Room for two queues of two points each, as the refusals below show.
    ParameterChanges changes(2, 2);
    int32 index = -1;
    IParamValueQueue* first = changes.addParameterData(7, index);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(index, 0);
    // Asking again for identifier 7 returns the same queue rather than a new one.
    EXPECT_EQ(changes.addParameterData(7, index), first);
    EXPECT_EQ(changes.addParameterData(9, index)->getParameterId(), 9u);
    EXPECT_EQ(index, 1);
    // Both queues are taken, so a third identifier gets nullptr.
    EXPECT_EQ(changes.addParameterData(11, index), nullptr);
    EXPECT_EQ(changes.getParameterCount(), 2);
    EXPECT_EQ(changes.getParameterData(2), nullptr);

    int32 point = -1;
    EXPECT_EQ(first->addPoint(0, 0.25, point), kResultOk);
    EXPECT_EQ(first->addPoint(10, 0.75, point), kResultOk);
    EXPECT_EQ(point, 1);
    // A third point does not fit and is refused.
    EXPECT_EQ(first->addPoint(20, 1.0, point), kResultFalse);
    int32 offset = 0;
    ParamValue value = 0.0;
    ASSERT_EQ(first->getPoint(1, offset, value), kResultOk);
    EXPECT_EQ(offset, 10);
    EXPECT_EQ(value, 0.75);
    EXPECT_EQ(first->getPoint(2, offset, value), kResultFalse);
    // Indexes outside 0 to 1 are refused.
    EXPECT_EQ(first->getPoint(-1, offset, value), kResultFalse);

    // A cleared set hands its queues out again, emptied, for other identifiers.
    changes.clear();
    EXPECT_EQ(changes.getParameterCount(), 0);
    IParamValueQueue* reused = changes.addParameterData(11, index);
    ASSERT_NE(reused, nullptr);
    EXPECT_EQ(reused->getParameterId(), 11u);
    EXPECT_EQ(reused->getPointCount(), 0);
}

} // namespace
