/*
 * Tests film-based controls without a frame. Each control draws into a BitmapLog that records
 * every bitmap copy's destination and source offset, and an EditLog listener records its begin,
 * changed and end notices. drawnFrameOf turns a single copy's source y into an index of 10-pixel
 * frames, or -1 when the draw made no copy or several.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlRecorders.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CKickButton.h"
#include "platform/gui/CKnob.h"
#include "platform/gui/CMovieBitmap.h"
#include "platform/gui/CVerticalSwitch.h"

using namespace VSTGUI;

namespace {

// The frame of a film of 10-pixel frames that a control draws.
int drawnFrameOf(CView& view)
{
    BitmapLog context;
    view.draw(&context);
    // A source y of 10 means frame 1; any count of copies but one gives -1.
    return context.copies.size() == 1 ? static_cast<int>(context.copies[0].offset.y / 10) : -1;
}

} // namespace

TEST(CMovieBitmap, DrawsTheFrameItsValueSelectsCountedFromItsOffset)
{
    auto* film = new CBitmap(20, 50);
    CMovieBitmap movie(CRect(10, 10, 30, 20), nullptr, 0, 5, 10, film, CPoint(0, 3));
    film->forget();
    // With five frames, value 0.12 gives frame 0 and 0.125 frame 1, 0.87 frame 3 and 1 frame 4;
    // the source y is the offset 3 plus 10 per frame, so 3, 13, 33, 43.
    const struct {
        float value;
        CCoord sourceY;
    } cases[] = {{0.f, 3}, {0.12f, 3}, {0.125f, 13}, {0.5f, 23}, {0.87f, 33}, {1.f, 43}};
    for (const auto& c : cases) {
        movie.setValue(c.value);
        BitmapLog context;
        movie.draw(&context);
        ASSERT_EQ(1u, context.copies.size());
        EXPECT_EQ(CRect(10, 10, 30, 20), context.copies[0].dest);
        EXPECT_EQ(CPoint(0, c.sourceY), context.copies[0].offset) << c.value;
        // Drawing leaves the control clean.
        EXPECT_FALSE(movie.isDirty());
    }
}

TEST(CVerticalSwitch, HasAPositionPerFrameAndPicksThePositionUnderTheClick)
{
    auto* film = new CBitmap(10, 80);
    EditLog log;
    CVerticalSwitch switch4(CRect(0, 20, 10, 40), &log, 3, film);
    film->forget();
    // The 80-pixel film over a 20-pixel-tall control yields four positions.
    ASSERT_EQ(4, switch4.getNumPositions());

    // y 31 is 11 pixels into the control; at 5 pixels per position that is position 2 of 0..3,
    // value 2/3.
    CPoint where(5, 20 + 2 * 5 + 1);
    EXPECT_EQ(kMouseEventHandled, switch4.onMouseDown(where, kLButton));
    CPoint below(5, 60);
    // A move below the control is held to the last position, value 1; the second identical move
    // sends no further notice.
    switch4.onMouseMoved(below, kLButton);
    switch4.onMouseMoved(below, kLButton);
    switch4.onMouseUp(below, kLButton);
    EXPECT_EQ((std::vector<std::string>{"begin 3", "changed 3 0.666667", "changed 3 1", "end 3"}), log.take())
        << "one notice per change";

    BitmapLog context;
    switch4.draw(&context);
    ASSERT_EQ(1u, context.copies.size());
    // Source y 60 is the fourth 20-pixel frame, matching value 1.
    EXPECT_EQ(CPoint(0, 60), context.copies[0].offset);

    // A right-button press is refused and leaves the value at 1.
    EXPECT_EQ(kMouseEventNotHandled, switch4.onMouseDown(where, kRButton));
    EXPECT_EQ(1.f, switch4.getValue());
}

TEST(CKnob, KeepsAReferenceOnItsHandleImage)
{
    auto* face = new CBitmap(10, 10);
    auto* handle = new CBitmap(4, 4);
    auto* knob = new CKnob(CRect(0, 0, 10, 10), nullptr, 1, face, handle, CPoint(2, 3), 0);
    // Two references: the test's own and the knob's.
    EXPECT_EQ(2, handle->getNbReference());
    EXPECT_EQ(CPoint(2, 3), knob->getOffset());
    EXPECT_TRUE(knob->isTypeOf("CKnob"));
    EXPECT_TRUE(knob->isTypeOf("CControl"));
    knob->forget();
    // Releasing the knob drops its references on both images.
    EXPECT_EQ(1, handle->getNbReference());
    EXPECT_EQ(1, face->getNbReference());
    handle->forget();
    face->forget();
}

TEST(CKickButton, IsOnWhileHeldOverItAndOffWhenReleased)
{
    auto* film = new CBitmap(10, 20);
    EditLog log;
    CKickButton button(CRect(0, 0, 10, 10), &log, 5, 10, film, CPoint(0, 0));
    film->forget();
    CPoint inside(5, 5), outside(20, 5);
    EXPECT_EQ(kMouseEventNotHandled, button.onMouseDown(inside, kRButton));
    EXPECT_EQ(kMouseEventHandled, button.onMouseDown(inside, kLButton));
    // The 20-pixel film holds two 10-pixel frames: frame 1 while pressed over the button, frame 0
    // otherwise.
    EXPECT_EQ(1, drawnFrameOf(button));
    button.onMouseMoved(outside, kLButton);
    EXPECT_EQ(0, drawnFrameOf(button));
    button.onMouseMoved(inside, kLButton);
    EXPECT_EQ(1.f, button.getValue());
    button.onMouseUp(inside, kLButton);
    EXPECT_EQ(0.f, button.getValue());
    // Leaving and re-entering while held changes only the drawn frame; the listener hears one
    // change to 1 and one back to 0.
    EXPECT_EQ((std::vector<std::string>{"begin 5", "changed 5 1", "changed 5 0", "end 5"}), log.take());
}

// A press the frame takes away (a grab) ends as a release does, and only once.
TEST(CKickButton, ACancelledPressLetsGoAndEndsItsGesture)
{
    auto* film = new CBitmap(10, 20);
    EditLog log;
    CKickButton button(CRect(0, 0, 10, 10), &log, 5, 10, film, CPoint(0, 0));
    film->forget();
    CPoint inside(5, 5);
    button.onMouseDown(inside, kLButton);
    EXPECT_EQ(kMouseEventHandled, button.onMouseCancel());
    EXPECT_EQ(0.f, button.getValue());
    // After the cancel has ended the press, the up that follows is refused and adds nothing to the
    // log.
    EXPECT_EQ(kMouseEventNotHandled, button.onMouseUp(inside, kLButton));
    EXPECT_EQ((std::vector<std::string>{"begin 5", "changed 5 1", "changed 5 0", "end 5"}), log.take());
}
