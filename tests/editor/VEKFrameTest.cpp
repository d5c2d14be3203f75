/*
 * Checks that VEKFrame sends every mouse and wheel event to a modal view while one is set, and to
 * the normal view tree again after closeModal. Witness views log each event with their name and
 * the point they received, and they count their draws. So one log shows where input went, and the
 * draw counter shows when the frame redrew.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/VEKFrame.h"

using namespace VSTGUI;
using Log = std::vector<std::string>;

namespace {

class Witness : public CView {
public:
    Witness(const CRect& size, Log* log, std::string name) : CView(size), log(log), name(std::move(name)) {}
    void draw(CDrawContext*) override
    {
        ++draws;
        // Clearing dirty here means a later draw shows a new redraw request, not a leftover one.
        setDirty(false);
    }
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState&) override { return record("down", where); }
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState&) override { return record("up", where); }
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState&) override { return record("moved", where); }
    bool onWheel(const CPoint& where, const CMouseWheelAxis& axis, const float& distance, const CButtonState&) override
    {
        record(axis == kMouseWheelAxisX ? "wheel x" : "wheel y", where);
        // Appends the distance, truncated to an int, to the line record has just added.
        log->back() += " " + std::to_string(static_cast<int>(distance));
        return true;
    }

    int draws = 0;

private:
    CMouseEventResult record(const char* event, const CPoint& where)
    {
        log->push_back(name + " " + event + " " + std::to_string(static_cast<int>(where.x)) + ","
                       + std::to_string(static_cast<int>(where.y)));
        // Every event is claimed without asking for more, yet the test still sends moves and
        // releases, and the frame passes them on to the modal view.
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    }

    Log* log;
    std::string name;
};

} // namespace

TEST(VEKFrame, AModalViewTakesTheMouseAndTheWheelInFrameCoordinatesUntilClosed)
{
    Log log;
    auto* frame = new VEKFrame(CRect(0, 0, 394, 505), nullptr);
    ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
    auto* container = new CViewContainer(CRect(100, 100, 200, 200));
    auto* view = new Witness(CRect(0, 0, 100, 100), &log, "view");
    container->addView(view);
    frame->addView(container);
    Witness modal(CRect(0, 0, 10, 10), &log, "modal");
    // Lives on the stack; the extra reference keeps a forget() from the frame from deleting it.
    modal.remember();

    frame->makeModal(&modal);
    EXPECT_EQ(&modal, frame->getModal());
    CPoint where(150, 150);
    // 150,150 lies inside the container, yet the modal view gets the event in frame coordinates,
    // not its own.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame->platformOnMouseDown(where, kLButton));
    frame->platformOnMouseMoved(where, kLButton);
    frame->platformOnMouseUp(where, kLButton);
    EXPECT_TRUE(frame->platformOnMouseWheel(where, kMouseWheelAxisX, -2.f, 0));
    EXPECT_EQ((Log{"modal down 150,150", "modal moved 150,150", "modal up 150,150", "modal wheel x 150,150 -2"}), log);

    frame->idle();
    frame->idle();
    // The two idle calls together draw the view only once.
    EXPECT_EQ(1, view->draws);
    frame->closeModal();
    EXPECT_EQ(nullptr, frame->getModal());
    frame->idle();
    EXPECT_EQ(2, view->draws) << "closing the modal view redraws the frame";
    log.clear();
    frame->platformOnMouseDown(where, kLButton);
    // With no modal view the press reaches the view, shifted by its container's origin of 100,100:
    // 150,150 becomes 50,50.
    EXPECT_EQ((Log{"view down 50,50"}), log);
    frame->close();
}
