/*
 * Tests the powered vertical switch used for channel monitoring: five positions mapped to the
 * values 0, 0.25, 0.5, 0.75 and 1, each with its own 92-pixel film frame. The fixture powers the
 * switch, and show sets a value and redraws it so each test starts clean. Wheel steps, clicks and
 * drags then go through ControlFrame, and EditLog shows which of them report a change and whether
 * they form a gesture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CPoweredVerticalSwitch.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// The channel monitor switch: five positions of 92 pixels.
class MonitorSwitch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 460 / 92 gives 5 film frames, one per position; the view rect from 6,172 to 53,264 is
        // one frame tall.
        CBitmap* image = blankBitmap(47, 460);
        monitor = frame.add(new CPoweredVerticalSwitch(CRect(6, 172, 53, 264), &log, 3, image, CPoint(0, 0)));
        image->forget();
        monitor->setPower(1);
    }
    // Sets the value and draws it, as the editor's pushed values are.
    void show(float value)
    {
        monitor->setValue(value);
        frame.redraw();
        ASSERT_FALSE(monitor->isDirty());
    }

    ControlFrame frame;
    EditLog log;
    CPoweredVerticalSwitch* monitor = nullptr;
};

} // namespace

TEST_F(MonitorSwitch, AWheelStepMovesOnePositionAndTellsOnlyOfAChange)
{
    show(0.f);
    // A positive distance moves toward value 0 and a negative one toward 1, one position per step.
    EXPECT_TRUE(frame.wheel(20, 200, 1.f));
    EXPECT_EQ(0.f, monitor->getValue()) << "already at the top";
    EXPECT_TRUE(log.take().empty());

    EXPECT_TRUE(frame.wheel(20, 200, -1.f));
    EXPECT_EQ(0.25f, monitor->getValue());
    EXPECT_EQ((Lines{"changed 3 0.25"}), log.take()) << "a wheel step is no gesture";

    show(1.f);
    // A step of -3 at the bottom stays at 1, and a step of 3 moves only to 0.75: the size of a
    // step does not matter.
    EXPECT_TRUE(frame.wheel(20, 200, -3.f));
    EXPECT_EQ(1.f, monitor->getValue());
    EXPECT_TRUE(log.take().empty());
    EXPECT_TRUE(frame.wheel(20, 200, 3.f));
    EXPECT_EQ(0.75f, monitor->getValue());
    EXPECT_EQ((Lines{"changed 3 0.75"}), log.take());

    show(0.5f);
    EXPECT_TRUE(frame.wheel(20, 200, 0.05f));
    EXPECT_EQ(0.5f, monitor->getValue());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(MonitorSwitch, AWheelStepSnapsAnOffGridValueToAPosition)
{
    const struct {
        float from;
        float distance;
        float to;
    } cases[] = {{0.3f, -1.f, 0.5f}, {0.3f, 1.f, 0.f}, {0.6f, 0.f, 0.5f}, {0.9f, -1.f, 1.f}};
    for (const auto& c : cases) {
        show(c.from);
        frame.wheel(20, 200, c.distance);
        EXPECT_EQ(c.to, monitor->getValue()) << c.from << " " << c.distance;
    }
}

TEST_F(MonitorSwitch, WhilePoweredAClickOrDragPicksThePositionUnderThePointer)
{
    show(0.f);
    // Each position band is 92 / 5 = 18.4 pixels tall; 3 × 18.4 + 1 = 56.2 pixels below the top
    // falls in the fourth band, value 0.75.
    EXPECT_EQ(kMouseEventHandled, frame.down(20, 172 + 3 * 18.4 + 1));
    EXPECT_EQ(0.75f, monitor->getValue());
    frame.move(20, 263);
    // Dragging past the bottom edge holds the value at 1.
    frame.move(20, 400);
    EXPECT_EQ(1.f, monitor->getValue());
    frame.up(20, 400);
    EXPECT_EQ((Lines{"begin 3", "changed 3 0.75", "changed 3 1", "end 3"}), log.take());

    BitmapLog context;
    monitor->draw(&context);
    ASSERT_EQ(1u, context.copies.size());
    // Value 1 draws the fifth frame, at offset 4 × 92 = 368.
    EXPECT_EQ(CPoint(0, 4 * 92), context.copies[0].offset);
}

TEST_F(MonitorSwitch, WhileUnpoweredItDrawsNothingAndSwallowsEveryInput)
{
    show(0.5f);
    monitor->setPower(0);
    BitmapLog context;
    monitor->draw(&context);
    EXPECT_TRUE(context.copies.empty());
    // Drawing leaves the switch clean even though nothing was drawn.
    EXPECT_FALSE(monitor->isDirty());

    EXPECT_EQ(kMouseEventHandled, frame.down(20, 180));
    EXPECT_EQ(kMouseEventHandled, frame.move(20, 260));
    EXPECT_EQ(kMouseEventHandled, frame.up(20, 260));
    EXPECT_TRUE(frame.wheel(20, 200, -1.f));
    EXPECT_EQ(0.5f, monitor->getValue());
    EXPECT_TRUE(log.take().empty());
}

TEST_F(MonitorSwitch, OnlyAPressOfItsOwnStartsADragAndAnyWayOutEndsIt)
{
    show(0.f);
    CPoint bottom(20, 260);
    // Sent straight to the switch with no press before them, these events are declined.
    EXPECT_EQ(kMouseEventNotHandled, monitor->onMouseMoved(bottom, kLButton));
    EXPECT_EQ(kMouseEventNotHandled, monitor->onMouseUp(bottom, kLButton));
    frame.move(20, 260);
    EXPECT_EQ(0.f, monitor->getValue());
    EXPECT_TRUE(log.take().empty());

    // The release went elsewhere: the next press ends the drag first.
    frame.down(20, 180);
    // A press outside the switch; the switch still ends its drag, and the move and release that
    // follow leave the value at 0.
    frame.down(500, 500);
    frame.move(20, 260);
    frame.up(20, 260);
    EXPECT_EQ(0.f, monitor->getValue());
    // The press at y 180 picks position 0, which is already the value, so only begin and end are
    // logged.
    EXPECT_EQ((Lines{"begin 3", "end 3"}), log.take());
}
