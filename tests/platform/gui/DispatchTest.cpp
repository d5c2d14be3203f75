/*
 * Tests how an offscreen frame routes mouse presses, moves, wheel turns and exits to the topmost
 * view under the pointer, and what becomes of a press's capture when views leave. The helpers call
 * the frame's platform entry points directly, and each RecordingView appends a line to the shared
 * log. take() hands back that log and clears it, so each expectation sees only the events since
 * the last call. Logged points are in the container's coordinates: the container sits at (50, 50),
 * so frame point (100, 100) arrives as 50,50.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingView.h"
#include "platform/gui/CFrame.h"

using namespace VSTGUI;
using Log = std::vector<std::string>;

namespace {

// A 200 x 200 offscreen frame holding a container at (50, 50, 150, 150) with
// two overlapping views, B above A.
class Dispatch : public ::testing::Test {
protected:
    // B is added after A, so where the two overlap (container points 40..60) B is the topmost
    // view.
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 200, 200), nullptr);
        ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
        container = new CViewContainer(CRect(50, 50, 150, 150));
        frame->addView(container);
        a = new RecordingView(CRect(10, 10, 60, 60), &log, "A");
        b = new RecordingView(CRect(40, 40, 90, 90), &log, "B");
        container->addView(a);
        container->addView(b);
    }
    void TearDown() override { frame->close(); }

    CMouseEventResult down(CCoord x, CCoord y, int32_t buttons = kLButton)
    {
        CPoint where(x, y);
        return frame->platformOnMouseDown(where, buttons);
    }
    void move(CCoord x, CCoord y, int32_t buttons = 0)
    {
        CPoint where(x, y);
        frame->platformOnMouseMoved(where, buttons);
    }
    void up(CCoord x, CCoord y)
    {
        CPoint where(x, y);
        frame->platformOnMouseUp(where, kLButton);
    }
    // std::exchange returns the gathered lines and leaves the log empty for the next step.
    Log take() { return std::exchange(log, {}); }

    Log log;
    CFrame* frame = nullptr;
    CViewContainer* container = nullptr;
    RecordingView* a = nullptr;
    RecordingView* b = nullptr;
};

} // namespace

TEST_F(Dispatch, TheTopMostViewUnderThePointerGetsTheClickInItsParentsCoordinates)
{
    // Frame (100, 100) is container (50, 50), inside both A (10..60) and B (40..90); B, on top,
    // takes it.
    EXPECT_EQ(kMouseEventHandled, down(100, 100));
    up(100, 100);
    // Frame (65, 65) is container (15, 15), which lies in A alone because B starts at 40.
    EXPECT_EQ(down(65, 65), kMouseEventHandled);
    EXPECT_EQ((Log{"B down 50,50", "B up 50,50", "A down 15,15"}), take());
    // Nothing there: the frame answers that it did not handle the click.
    EXPECT_EQ(kMouseEventNotHandled, down(5, 5));
}

TEST_F(Dispatch, AnUnhandledClickDoesNotFallThroughToTheViewBeneath)
{
    // B is swapped for one that answers not handled; take() then discards whatever the swap itself
    // logged.
    container->removeView(b);
    b = new RecordingView(CRect(40, 40, 90, 90), &log, "B", kMouseEventNotHandled);
    container->addView(b);
    take();

    EXPECT_EQ(kMouseEventNotHandled, down(100, 100));
    up(100, 100);
    // A also covers (50, 50) but logs nothing, so the refused click goes no further.
    EXPECT_EQ((Log{"B down 50,50"}), take());
}

TEST_F(Dispatch, AHandledMouseDownCapturesTheMovesAndTheUpThatFollow)
{
    down(65, 65);
    // The captured A still gets the move although (130, -30) is far outside it. After the up the
    // capture is gone, so the later move is plain hover and reaches B.
    move(180, 20, kLButton);
    up(190, 10);
    move(100, 100);
    EXPECT_EQ((Log{"A down 15,15", "A moved 130,-30", "A up 140,-40", "B entered 50,50", "B moved 50,50"}), take());
}

TEST_F(Dispatch, AClickThatWantsNoMoreEventsCapturesNothing)
{
    container->removeView(b);
    b = new RecordingView(CRect(40, 40, 90, 90), &log, "B", kMouseDownEventHandledButDontNeedMovedOrUpEvents);
    container->addView(b);
    take();

    down(100, 100);
    // With no capture, this move with the button held counts as hover over A, and the up reaches
    // no view.
    move(65, 65, kLButton);
    up(65, 65);
    EXPECT_EQ((Log{"B down 50,50", "A entered 15,15", "A moved 15,15"}), take());
}

TEST_F(Dispatch, HoverFollowsThePointerAcrossViewsAndLeavesWithIt)
{
    move(65, 65);
    move(100, 100);
    move(101, 100);
    CPoint outside(250, 250);
    // Exiting at frame (250, 250) reaches the hovered B as container point 200,200.
    frame->platformOnMouseExited(outside, 0);
    EXPECT_EQ((Log{"A entered 15,15", "A moved 15,15", "A exited 50,50", "B entered 50,50", "B moved 50,50",
                   "B moved 51,50", "B exited 200,200"}),
              take());
}

TEST_F(Dispatch, TheWheelGoesToTheTopMostViewUnderThePointer)
{
    // The result tells whether a view took the wheel; (5, 5) lies outside the container, so
    // nothing does.
    EXPECT_TRUE(frame->platformOnMouseWheel(CPoint(100, 100), kMouseWheelAxisY, 1.f, 0));
    EXPECT_FALSE(frame->platformOnMouseWheel(CPoint(5, 5), kMouseWheelAxisY, 1.f, 0));
    EXPECT_EQ((Log{"B wheel 50,50"}), take());
}

TEST_F(Dispatch, RemovingTheContainerOfTheCapturedViewCancelsItsPressOnce)
{
    down(100, 100);
    // B still holds the press when its container leaves, so it hears one cancel before being
    // destroyed, and the later up logs nothing.
    frame->removeView(container);
    up(100, 100);
    EXPECT_EQ((Log{"B down 50,50", "B cancel", "B destroyed", "A destroyed"}), take());
}

TEST_F(Dispatch, AViewWhoseHandlerClosesItsContainerLivesUntilTheHandlerIsDone)
{
    // The handler removes B's own container while B is still handling its press; the log order
    // shows the cancel and destruction wait until the handler has returned.
    b->onDown = [this] {
        frame->removeView(container);
        log.push_back(container->isAttached() ? "container attached" : "container detached");
    };
    EXPECT_EQ(kMouseEventHandled, down(100, 100));
    // Its press will get no release: it hears so as its container goes.
    EXPECT_EQ((Log{"B down 50,50", "container detached", "B cancel", "B destroyed", "A destroyed"}), take());
    // The closed view holds no capture: the up and the moves find no view.
    up(100, 100);
    move(100, 100);
    EXPECT_TRUE(take().empty());
}

TEST_F(Dispatch, ARemovedViewLosesItsCaptureAndItsHover)
{
    down(100, 100);
    // The false argument keeps the removed views alive, so no "destroyed" line appears and the
    // test releases them itself with forget.
    container->removeView(b, false);
    up(100, 100);

    move(65, 65);
    // Removing the hovered A logs no exit for it, and with both views gone the move to (100, 100)
    // finds nothing.
    container->removeView(a, false);
    move(100, 100);
    EXPECT_EQ((Log{"B down 50,50", "B cancel", "A entered 15,15", "A moved 15,15"}), take());
    a->forget();
    b->forget();
}
