/*
 * Tests a band knob: a gain knob drawn from a film strip inside a ring of labelled positions with
 * an Off label. The BandKnob fixture sets one up in a frame with an EditLog that records begin,
 * changed and end lines for each edit. The tests press, drag, scroll and draw through the frame,
 * then check the gain, the ring value, the last position chosen, the log and the bitmap copies
 * drawn. Separate tests cover the inset forms' geometry, bitmap reference counts,
 * GainDisplayCurve, and the custom knob's setValue and setExtMax.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CAnimCoaxK84CustomKnob.h"
#include "editor/GainDisplayCurve.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// The control tag that every log line names, as in "changed 38 0.5".
constexpr int kGainTag = 38;
// The knob's 121 × 101 size is also the highlight bitmap's size.
const CRect kKnobRect(2, 36, 123, 137);
// The inner disc's centre, and places on the ring and on labels, in the
// container's coordinates: a label's rectangle moved by the knob's corner.
const CPoint kCentre(62.5, 83.5);
const CPoint kRingNoLabel(87, 83);
const CPoint kOffLabel(60, 40);
const CPoint kLabel5(90, 125);
const CPoint kLabel9(10, 86);

// Ring position n as a ring value of n ninths, so position 9 is about 1 and 0 is Off.
float ringValueOf(int position)
{
    return static_cast<float>(position * 0.1111111111);
}

// A high band knob set up as the equaliser strip sets it up.
class BandKnob : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The film holds 129 frames of 71 pixels (129 × 71 = 9159), and the ring holds 24 frames
        // (24 × 71 = 1704).
        film = blankBitmap(71, 9159);
        ring = blankBitmap(71, 1704);
        highlight = blankBitmap(121, 101);
        // The frame holds the knob, so TearDown releases only the three bitmaps.
        knob = frame.add(new CAnimCoaxK84CustomKnob(kKnobRect, &log, kGainTag, 129, 71, film, CPoint(27, 48), 25, 12,
                                                    25, 18));
        knob->setHighlightBitmap(highlight);
        knob->setValue(0.5f);
        knob->setDefaultValue(0.5f);
        knob->setIntRadius(21);
        knob->setExtBitmap(ring, 24);
        knob->setExtValue(0);
        knob->setDefaultExtValue(0);
    }
    void TearDown() override
    {
        film->forget();
        ring->forget();
        highlight->forget();
    }

    // Presses at from, moves by (dx, dy) in one-pixel steps, and releases.
    void drag(const CPoint& from, int dx, int dy, int32_t buttons = kLButton)
    {
        frame.down(from.x, from.y, buttons);
        // The larger of the two distances sets the step count, so a 200-pixel drag sends 200
        // moves, each one pixel further along the main axis.
        const int steps = std::max(std::abs(dx), std::abs(dy));
        for (int i = 1; i <= steps; ++i)
            frame.move(from.x + dx * i / steps, from.y + dy * i / steps, buttons);
        frame.up(from.x + dx, from.y + dy, buttons);
    }

    ControlFrame frame;
    EditLog log;
    CBitmap* film = nullptr;
    CBitmap* ring = nullptr;
    CBitmap* highlight = nullptr;
    CAnimCoaxK84CustomKnob* knob = nullptr;
};

} // namespace

TEST(CAnimCoaxK84Knob, EachInsetFormPlacesTheFilmAndTheInnerDisc)
{
    CBitmap* film = blankBitmap(82, 8282);
    const CPoint offset(22, 44);
    // The one-inset form places the film at offset with its frame size; the two- and four-inset
    // forms place it by insets into the control.
    CAnimCoaxK84Knob one(CRect(7, 29, 119, 141), nullptr, 8, 101, 82, film, offset, 15);
    CAnimCoaxK84Knob two(CRect(0, 0, 100, 80), nullptr, 8, 101, 82, film, offset, 10, 5);
    CAnimCoaxK84Knob four(kKnobRect, nullptr, 8, 101, 82, film, offset, 25, 12, 25, 18);
    film->forget();

    EXPECT_EQ(CRect(22, 44, 104, 126), one.getKnobRect());
    EXPECT_EQ(CPoint(63, 85), one.getIntCenter());
    EXPECT_EQ(56.f, one.getIntRadius());
    EXPECT_EQ(CRect(10, 5, 90, 75), two.getKnobRect());
    EXPECT_EQ(CPoint(50, 40), two.getIntCenter());
    EXPECT_EQ(50.f, two.getIntRadius());
    // kKnobRect less insets of 25, 12, 25 and 18 gives (27,48,98,119), whose centre is kCentre and
    // whose half width is 35.5.
    EXPECT_EQ(CRect(27, 48, 98, 119), four.getKnobRect());
    EXPECT_EQ(kCentre, four.getIntCenter());
    EXPECT_EQ(35.5f, four.getIntRadius());
    EXPECT_EQ(0.25f, four.getDefaultExtValue());
}

TEST(CAnimCoaxK84Knob, KeepsAReferenceOnItsRingFilmUntilItGoes)
{
    CBitmap* film = blankBitmap(71, 9159);
    CBitmap* ring = blankBitmap(71, 1704);
    auto* knob = new CAnimCoaxK84Knob(kKnobRect, nullptr, 8, 129, 71, film, CPoint(0, 0), 25, 12, 25, 18);
    knob->setExtBitmap(ring, 24);
    // setExtBitmap takes a reference of its own, and forgetting the knob gives back both its ring
    // and its film references.
    EXPECT_EQ(2, ring->getNbReference());
    knob->forget();
    EXPECT_EQ(1, ring->getNbReference());
    EXPECT_EQ(1, film->getNbReference());
    ring->forget();
    film->forget();
}

TEST_F(BandKnob, AClickOnOffTogglesBetweenOffAndTheLastPositionChosen)
{
    // The click is handled at once, and no moves or release are wanted.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kOffLabel));
    EXPECT_EQ(0.f, knob->getExtValue()) << "no position chosen yet: it stays Off";

    frame.down(kLabel5);
    EXPECT_EQ(ringValueOf(5), knob->getExtValue());
    EXPECT_TRUE(knob->isEditExt());
    frame.down(kOffLabel);
    EXPECT_EQ(0.f, knob->getExtValue());
    frame.down(kOffLabel);
    EXPECT_EQ(ringValueOf(5), knob->getExtValue());
    frame.down(kOffLabel);
    EXPECT_EQ(0.f, knob->getExtValue());
    EXPECT_EQ(0.5f, knob->getValue());

    // Each click is one edit; the listener reads the ring value.
    Lines lines = log.take();
    // Five clicks, the first of which changes nothing, make five edits of three lines each.
    ASSERT_EQ(15u, lines.size());
    for (size_t i = 0; i < lines.size(); i += 3)
        EXPECT_EQ((Lines{"begin 38", "changed 38 0.5", "end 38"}), Lines(lines.begin() + i, lines.begin() + i + 3));
}

TEST_F(BandKnob, ALabelTakesTheClickOnlyInsideItsLeftAndTopEdges)
{
    // Label 5 spans 78 <= x < 106 and 83 <= y < 99 of the knob.
    const struct {
        CPoint where;
        float ring;
    } cases[] = {
        {CPoint(2 + 78, 36 + 83), ringValueOf(5)},
        {CPoint(2 + 105, 36 + 98), ringValueOf(5)},
        {CPoint(2 + 106, 36 + 90), 0.f},
        {CPoint(2 + 90, 36 + 99), 0.f},
        {kLabel9, ringValueOf(9)},
    };
    // Points at 78 and 105 across and 83 and 98 down lie inside the label; 106 and 99 miss it, so
    // the ring stays Off.
    for (const auto& c : cases) {
        knob->setExtValue(0);
        frame.down(c.where);
        frame.up(c.where.x, c.where.y);
        EXPECT_EQ(c.ring, knob->getExtValue()) << c.where.x << "," << c.where.y;
    }
}

TEST_F(BandKnob, CommandOnALabelChoosesThePositionAndIsRecordedNotAReset)
{
    // Command is pressed here as kControl.
    frame.down(kLabel5, kLButton | kControl);
    EXPECT_EQ(ringValueOf(5), knob->getExtValue());
    EXPECT_TRUE(knob->isCommandHeld());
    EXPECT_EQ(0.5f, knob->getValue());

    // Nor on the knob: Command starts a drag there and is seen by its first report.
    std::vector<bool> commandSeen;
    log.onChange = [&](CControl*) { commandSeen.push_back(knob->isCommandHeld()); };
    knob->setValue(0.2f);
    frame.down(kCentre, kLButton | kControl);
    EXPECT_EQ(0.2f, knob->getValue());
    EXPECT_EQ(std::vector<bool>{true}, commandSeen);
    // A move without the modifier clears it.
    frame.move(kCentre.x, kCentre.y - 1, kLButton);
    EXPECT_FALSE(knob->isCommandHeld());
    frame.up(kCentre.x, kCentre.y - 1);
}

TEST_F(BandKnob, ADoubleClickResetsThePartUnderIt)
{
    knob->setValue(0.9f);
    frame.down(kCentre);
    frame.up(kCentre.x, kCentre.y);
    // The single click's edit is taken out of the log, so only the double click's edit shows.
    log.take();
    // On the gain, a double click restores the default 0.5 as one edit and leaves the ring side
    // unselected.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kCentre, kLButton | kDoubleClick));
    EXPECT_EQ(0.5f, knob->getValue());
    EXPECT_FALSE(knob->isEditExt());
    EXPECT_EQ((Lines{"begin 38", "changed 38 0.5", "end 38"}), log.take());

    knob->setExtValue(ringValueOf(4));
    frame.down(kRingNoLabel);
    frame.up(kRingNoLabel.x, kRingNoLabel.y);
    // On the ring, the ring returns to its default while the gain stays at 0.5.
    frame.down(kRingNoLabel, kLButton | kDoubleClick);
    EXPECT_EQ(0.f, knob->getExtValue()) << "the ring's default is Off";
    EXPECT_TRUE(knob->isEditExt());
    EXPECT_EQ(0.5f, knob->getValue());
}

TEST_F(BandKnob, DraggingTheGainMovesAStepPerPixelUpAndATenthWithShift)
{
    knob->setValue(0.f);
    // 200 pixels up take the gain from 0 to 1, so each pixel adds 0.005. The log holds begin, one
    // report for the press, 200 for the moves, and end: 203 lines.
    drag(kCentre, 0, -200);
    EXPECT_EQ(1.f, knob->getValue());
    EXPECT_FALSE(knob->isEditExt());
    Lines lines = log.take();
    EXPECT_EQ("begin 38", lines.front());
    EXPECT_EQ("end 38", lines.back());
    EXPECT_EQ(203u, lines.size()) << "a report for the press and for every move";

    knob->setValue(0.f);
    // With Shift each pixel adds a tenth of that, 0.0005, so 200 pixels give 0.1.
    drag(kCentre, 0, -200, kLButton | kShift);
    EXPECT_NEAR(0.1f, knob->getValue(), 1e-6);

    // Two pixels right are one pixel up.
    knob->setValue(0.f);
    // 100 pixels right count as 50 up, and 50 × 0.005 = 0.25.
    drag(kCentre, 100, 0);
    EXPECT_NEAR(0.25f, knob->getValue(), 1e-6);

    // Shift pressed half way on goes on from where the value is.
    knob->setValue(0.f);
    frame.down(kCentre.x, kCentre.y);
    frame.move(kCentre.x, kCentre.y - 100);
    EXPECT_NEAR(0.5f, knob->getValue(), 1e-6);
    frame.move(kCentre.x, kCentre.y - 100, kLButton | kShift);
    EXPECT_NEAR(0.5f, knob->getValue(), 1e-6);
    // Shift carries on from 0.5: 100 more pixels at 0.0005 each add 0.05.
    frame.move(kCentre.x, kCentre.y - 200, kLButton | kShift);
    EXPECT_NEAR(0.55f, knob->getValue(), 1e-6);
    frame.move(kCentre.x, kCentre.y - 100, kLButton | kShift);
    EXPECT_NEAR(0.5f, knob->getValue(), 1e-6) << "moving back undoes the steps";
    frame.up(kCentre.x, kCentre.y - 100);
}

TEST_F(BandKnob, OnlyAPressOfItsOwnStartsADragAndItsReleaseOrCancelEndsIt)
{
    // A drag that ends leaves its start points behind.
    drag(kCentre, 0, -30);
    log.take();
    // A point to the right of and below the centre, where every stray move ends.
    const CPoint far(kCentre.x + 30, kCentre.y + 40);
    const struct {
        const char* what;
        std::function<void()> events;
        Lines heard;
    } cases[] = {
        {"a move with the button held and no press",
         [&] {
             CPoint where = far;
             knob->onMouseMoved(where, kLButton);
             frame.move(far.x, far.y);
         },
         {}},
        {"moves after a double click's reset",
         [&] {
             frame.down(kCentre, kLButton | kDoubleClick);
             frame.move(far.x, far.y);
             frame.up(far.x, far.y);
         },
         {"begin 38", "changed 38 0.5", "end 38"}},
        {"a second press elsewhere before the release",
         [&] {
             frame.down(kCentre);
             frame.down(-50, -30);
             frame.move(far.x, far.y);
             frame.up(far.x, far.y);
         },
         {"begin 38", "changed 38 0.5", "end 38"}},
        {"the knob taken away while held",
         [&] {
             frame.down(kCentre);
             // remember keeps the knob alive while it is out of the container, and addView puts it
             // back for the later cases.
             knob->remember();
             frame.container->removeView(knob);
             frame.up(far.x, far.y);
             frame.container->addView(knob);
         },
         {"begin 38", "changed 38 0.5", "end 38"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        knob->setValue(0.5f);
        c.events();
        // In every case the gain ends at 0.5 and only the listed lines are heard.
        EXPECT_EQ(0.5f, knob->getValue());
        EXPECT_EQ(c.heard, log.take());
    }
}

TEST_F(BandKnob, DraggingTheRingPassesEveryPositionIn96Pixels)
{
    frame.down(kRingNoLabel.x, kRingNoLabel.y);
    EXPECT_TRUE(knob->isEditExt());
    const struct {
        int pixelsUp;
        long ringFrame;
    } cases[] = {{5, 0}, {6, 2}, {17, 4}, {90, 16}, {91, 18}, {96, 18}, {120, 18}};
    for (const auto& c : cases) {
        frame.move(kRingNoLabel.x, kRingNoLabel.y - c.pixelsUp);
        EXPECT_EQ(CPoint(0, c.ringFrame * 71), drawnCopies(*knob)[0].offset) << c.pixelsUp;
    }
    frame.up(kRingNoLabel.x, kRingNoLabel.y - 120);
    // Released 120 pixels up, the ring holds 1 and the last position is 9.
    EXPECT_EQ(1.f, knob->getExtValue());
    EXPECT_EQ(9, knob->getLastPosition()) << "a ring drag chooses a position";
    EXPECT_EQ(0.5f, knob->getValue());
}

TEST_F(BandKnob, TheWheelStepsTheRingAPositionAndTheGainA32nd)
{
    // On the ring, one wheel step moves one position, held between Off and 1, and Shift moves one
    // position even for a distance of -3. On the gain, a step is 1/32 = 0.03125, a tenth of that
    // with Shift, and a part of a step in proportion; 0.99 + 0.03125 stops at 1.
    const struct {
        CPoint where;
        float ringBefore;
        float gainBefore;
        float distance;
        int32_t buttons;
        float ringAfter;
        float gainAfter;
    } cases[] = {
        {kRingNoLabel, ringValueOf(9), 0.5f, 1.f, 0, 1.f, 0.5f},
        {kRingNoLabel, 0.f, 0.5f, -1.f, 0, 0.f, 0.5f},
        {kRingNoLabel, ringValueOf(4), 0.5f, 1.f, 0, ringValueOf(5), 0.5f},
        {kRingNoLabel, ringValueOf(4), 0.5f, -3.f, kShift, ringValueOf(3), 0.5f},
        {kCentre, 0.f, 0.5f, 1.f, 0, 0.f, 0.53125f},
        {kCentre, 0.f, 0.5f, -1.f, kShift, 0.f, 0.5f - 0.003125f},
        {kCentre, 0.f, 0.5f, 0.05f, 0, 0.f, 0.5f + 0.05f / 32},
        {kCentre, 0.f, 0.99f, 1.f, 0, 0.f, 1.f},
    };
    for (const auto& c : cases) {
        knob->setExtValue(c.ringBefore);
        knob->setValue(c.gainBefore);
        EXPECT_TRUE(frame.wheel(c.where.x, c.where.y, c.distance, c.buttons));
        EXPECT_NEAR(c.ringAfter, knob->getExtValue(), 1e-6) << c.where.x << " " << c.distance;
        EXPECT_NEAR(c.gainAfter, knob->getValue(), 1e-6) << c.where.x << " " << c.distance;
        // Only the wheel over the ring selects the ring side.
        EXPECT_EQ(c.where == kRingNoLabel, knob->isEditExt());
        Lines lines = log.take();
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ("begin 38", lines[0]);
        EXPECT_EQ("end 38", lines[2]);
    }
    // The ring cases end with 4 going to 3, and the gain cases leave the position alone.
    EXPECT_EQ(3, knob->getLastPosition()) << "the last ring position chosen above Off";
}

TEST_F(BandKnob, DrawsTheRingPositionTheGainAlongItsCurveAndTheLitLabel)
{
    knob->setExtValue(ringValueOf(3));
    knob->setValue(0.2f);
    std::vector<BitmapLog::Copy> copies = drawnCopies(*knob);
    ASSERT_EQ(3u, copies.size());
    EXPECT_EQ(ring, copies[0].bitmap);
    EXPECT_EQ(CRect(27, 48, 98, 119), copies[0].dest);
    // Position 3 is ring frame 6, 6 × 71 pixels down.
    EXPECT_EQ(CPoint(0, 6 * 71), copies[0].offset);
    EXPECT_EQ(film, copies[1].bitmap);
    EXPECT_EQ(CRect(27, 48, 98, 119), copies[1].dest);
    // Across 129 frames, 0.19879 × 128 ≈ 25.4 and 0.2 × 128 = 25.6, which round to 25 and 26.
    EXPECT_EQ(CPoint(0, 25 * 71), copies[1].offset) << "0.2 shows as 0.19879, frame 25 rather than 26";
    EXPECT_EQ(highlight, copies[2].bitmap);
    // The lit label's part of the highlight, (98,40) to (120,57) in knob coordinates, is drawn
    // over the same place in the container.
    EXPECT_EQ(CRect(2 + 98, 36 + 40, 2 + 120, 36 + 57), copies[2].dest);
    EXPECT_EQ(CPoint(98, 40), copies[2].offset);
    // Drawing leaves the knob clean.
    EXPECT_FALSE(knob->isDirty());

    // Off is lit too; a ring value past the labels lights Off; a negative
    // one draws no ring and a negative gain no knob.
    for (float ringValue : {0.f, 1.5f}) {
        knob->setExtValue(ringValue);
        EXPECT_EQ(CPoint(47, 0), drawnCopies(*knob).back().offset) << ringValue;
    }
    knob->setExtValue(-0.2f);
    knob->setValue(-1.f);
    copies = drawnCopies(*knob);
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ(highlight, copies[0].bitmap);
}

TEST(GainDisplayCurve, IsAlmostTheIdentityAndHoldsItsEnds)
{
    const struct {
        float linear;
        float analog;
    } cases[] = {{0.f, 0.f}, {0.25f, 0.24895f}, {0.5f, 0.499667f}, {0.75f, 0.75105f}, {1.f, 1.f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.analog, GainDisplayCurve::analogFromLinear(c.linear), 5e-6) << c.linear;
        EXPECT_NEAR(c.linear, GainDisplayCurve::linearFromAnalog(c.analog), 2e-3) << c.analog;
    }
    // Inputs outside 0 to 1 come back as the nearest end.
    EXPECT_EQ(0.f, GainDisplayCurve::analogFromLinear(-0.5f));
    EXPECT_EQ(1.f, GainDisplayCurve::analogFromLinear(1.5f));
}

TEST(CAnimCoaxK84CustomKnob, SetValueStoresAnyValueAndTheRingMaximumIsHeldToATenth)
{
    CBitmap* film = blankBitmap(71, 9159);
    CAnimCoaxK84CustomKnob knob(kKnobRect, nullptr, 38, 129, 71, film, CPoint(27, 48), 25, 12, 25, 18);
    film->forget();
    knob.setValue(0.3f);
    knob.setDirty(false);
    knob.setValue(1.7f);
    // setValue keeps 1.7 as given, remembers 0.3 as the old value and marks the knob dirty.
    EXPECT_EQ(1.7f, knob.getValue());
    EXPECT_EQ(0.3f, knob.getOldValue());
    EXPECT_TRUE(knob.isDirty());

    const struct {
        float set;
        float kept;
    } cases[] = {{0.84f, 0.8f}, {0.86f, 0.9f}, {1.f, 1.f}, {0.04f, 0.f}};
    for (const auto& c : cases) {
        knob.setExtMax(c.set);
        EXPECT_FLOAT_EQ(c.kept, knob.getExtMax()) << c.set;
    }
}
