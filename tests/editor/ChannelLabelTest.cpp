/*
 * Tests CChannelLabel, a caption drawn as one 32-pixel-high row of a bitmap strip. The state (0 to
 * 3) sets its right edge, 304, 554, 554 or 804, and the value chooses a row. Value 0 uses rows 0,
 * 32, 32 or 64, and value 1 adds 96. A left click asks for the other value and notifies the
 * listener, but leaves the row alone until that value is set again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CChannelLabel.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

CChannelLabel* makeCaption(CControlListener* listener)
{
    CBitmap* image = blankBitmap(771, 192);
    auto* caption = new CChannelLabel(CRect(33, 455, 791, 487), listener, 4, image, CPoint(0, 0));
    image->forget();
    return caption;
}

} // namespace

TEST(CChannelLabel, TheLayoutSetsItsWidthAndTheMidSideValueItsRow)
{
    const struct {
        int layout;
        float midSide;
        CCoord right;
        CCoord row;
    } cases[] = {
        {0, 0.f, 304, 0}, {1, 0.f, 554, 32}, {2, 0.f, 554, 32}, {3, 0.f, 804, 64},
        {0, 1.f, 304, 96}, {1, 1.f, 554, 128}, {2, 1.f, 554, 128}, {3, 1.f, 804, 160},
    };
    for (const auto& c : cases)
        for (bool layoutFirst : {true, false}) {
            CChannelLabel* caption = makeCaption(nullptr);
            if (layoutFirst) {
                caption->setState(c.layout);
                caption->setValue(c.midSide);
            } else {
                caption->setValue(c.midSide);
                caption->setState(c.layout);
            }
            EXPECT_EQ(CRect(33, 455, c.right, 487), caption->getViewSize()) << c.layout;
            EXPECT_EQ(CPoint(0, c.row), caption->getSourceOffset()) << c.layout << " " << c.midSide;

            BitmapLog context;
            caption->draw(&context);
            ASSERT_EQ(1u, context.copies.size());
            EXPECT_EQ(CRect(33, 455, c.right, 487), context.copies[0].dest);
            EXPECT_EQ(CPoint(0, c.row), context.copies[0].offset);
            caption->forget();
        }
}

TEST(CChannelLabel, SwitchingMidSideMovesTheRowOnceAndBack)
{
    CChannelLabel* caption = makeCaption(nullptr);
    caption->setState(2);
    caption->setValue(1.f);
    EXPECT_EQ(CPoint(0, 128), caption->getSourceOffset());
    caption->setValue(1.f);
    // A value of 0.8 counts as the same state as 1, so the row stays at 128.
    caption->setValue(0.8f);
    EXPECT_EQ(CPoint(0, 128), caption->getSourceOffset()) << "the same state pushed again";
    caption->setValue(0.f);
    EXPECT_EQ(CPoint(0, 32), caption->getSourceOffset());
    caption->setValue(0.f);
    EXPECT_EQ(CPoint(0, 32), caption->getSourceOffset());
    caption->forget();
}

TEST(CChannelLabel, AClickAsksForTheOtherMidSideStateWithoutSwitchingTheNames)
{
    ControlFrame frame;
    EditLog log;
    CChannelLabel* caption = frame.add(makeCaption(&log));
    caption->setState(3);

    // At state 3 the caption reaches x 804, so x 795, beyond the right edge of 791 it was built
    // with, still hits it.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(795, 460))
        << "the widest caption takes clicks over its whole width";
    EXPECT_EQ(1.f, caption->getValue());
    EXPECT_EQ((Lines{"begin 4", "changed 4 1", "end 4"}), log.take());
    // The click set the value to 1, but the row stays on the names for value 0 at layout 3.
    EXPECT_EQ(CPoint(0, 64), caption->getSourceOffset()) << "the notice coming back switches the names";

    EXPECT_EQ(kMouseEventNotHandled, frame.down(100, 460, kRButton));
    EXPECT_EQ(1.f, caption->getValue());
    EXPECT_TRUE(log.take().empty());

    caption->setState(0);
    // At state 0 the right edge is 304, so a press at x 400 misses.
    EXPECT_EQ(kMouseEventNotHandled, frame.down(400, 460)) << "nor beyond the narrowest";
}
