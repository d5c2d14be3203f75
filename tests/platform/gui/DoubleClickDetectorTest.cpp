/*
 * Tests DoubleClickDetector::press: it reports a double click only when a second press of the same
 * button comes within the time and distance the cases bound, and each double click starts the
 * count over. The clock is a 32-bit millisecond count that may wrap between the two presses.
 */
#include <gtest/gtest.h>

#include "platform/gui/CButtonState.h"
#include "platform/gui/DoubleClickDetector.h"

using namespace VSTGUI;

TEST(DoubleClickDetector, ASecondPressSoonAndNearIsADoubleClick)
{
    const struct {
        const char* what;
        int32_t button;
        uint32_t timeMs;
        CPoint where;
        bool isDouble;
    } cases[] = {
        {"in time and place", kLButton, 1400, {12, 10}, true},
        {"just in time", kLButton, 1400, {10, 10}, true},
        {"too late", kLButton, 1401, {10, 10}, false},
        {"too far", kLButton, 1100, {15, 10}, false},
        {"other button", kRButton, 1100, {10, 10}, false},
        {"across the clock's wrap", kLButton, 299, {10, 10}, true},
    };
    for (const auto& c : cases) {
        DoubleClickDetector detector;
        // For the wrap case the second press at 299 is (299 - (0xFFFFFFFF - 100)) mod 2^32 = 400
        // ms later, the same gap as 1400 - 1000 in the "just in time" case.
        const uint32_t first = c.timeMs == 299 ? 0xFFFFFFFFu - 100 : 1000;
        EXPECT_FALSE(detector.press(kLButton, first, CPoint(10, 10)));
        EXPECT_EQ(c.isDouble, detector.press(c.button, c.timeMs, c.where)) << c.what;
    }
}

TEST(DoubleClickDetector, TheClickAfterADoubleClickStartsAfresh)
{
    DoubleClickDetector detector;
    EXPECT_FALSE(detector.press(kLButton, 0, CPoint()));
    EXPECT_TRUE(detector.press(kLButton, 100, CPoint()));
    // The third press is 100 ms after a double click, yet it counts as a first press again.
    EXPECT_FALSE(detector.press(kLButton, 200, CPoint()));
    EXPECT_TRUE(detector.press(kLButton, 300, CPoint()));
}
