/*
 * Builds channel 1's three preamplifier knobs as the strip does: drive, output gain and a
 * twelve-frame high-pass selector, in a ControlFrame with an EditLog. The tests drive them with
 * wheel, click, double-click and drag events. They check the values reached, the begin, changed
 * and end lines each edit logs, the film frame and highlight drawn, and when the hidden outer ring
 * moves instead of the value. The extra settings SetUp gives the high-pass knob are what its
 * wheel, drag and highlight tests depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CAnimDriveKnob.h"
#include "editor/CAnimFreqKnob.h"
#include "editor/CAnimGainKnob.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// Centres of the three knobs in the strip, and places on the high-pass
// labels: a label's rectangle moved by the knob's corner (7, 128).
const CPoint kDriveCentre(63, 85);
const CPoint kOutputCentre(63, 286);
const CPoint kHighPassCentre(63, 184);
const CPoint kOffLabel(7 + 50, 128 + 10);
const CPoint kLabel4(7 + 95, 128 + 75);

float highPassValueOf(int position)
{
    // 0.09090909 is about 1/11, so position 5 gives 0.454545, as the logs show, and position 0 is
    // off.
    return static_cast<float>(position * 0.09090909);
}

// The preamplifier strip's three knobs of channel 1, set up and stacked as
// the strip sets them up.
class PreampKnobs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 8282 / 82 gives 101 knob frames, and 984 / 82 gives 12 selector frames.
        CBitmap* knobFilm = blankBitmap(82, 8282);
        CBitmap* selectorFilm = blankBitmap(82, 984);
        // The fixture keeps the highlight, unlike the films, because the tests compare drawn
        // copies against it; TearDown releases it.
        highlight = blankBitmap(112, 112);
        drive = frame.add(new CAnimDriveKnob(CRect(7, 29, 119, 141), &log, 8, 101, 82, knobFilm, CPoint(22, 44), 15));
        output = frame.add(new CAnimGainKnob(CRect(7, 230, 119, 342), &log, 12, 101, 82, knobFilm, CPoint(22, 44), 15));
        for (CAnimGainKnob* knob : {static_cast<CAnimGainKnob*>(drive), output}) {
            knob->setValue(0.5f);
            knob->setDefaultValue(0.5f);
            // A press more than 31 pixels from the centre works the hidden ring instead of the
            // value, as the drive drag test shows.
            knob->setIntRadius(31);
            knob->setExtValue(0);
            knob->setDefaultExtValue(0);
        }
        highPass = frame.add(
            new CAnimFreqKnob(CRect(7, 128, 119, 240), &log, 10, 12, 82, selectorFilm, CPoint(22, 44), 15));
        highPass->setValue(0);
        highPass->setDefaultValue(0);
        highPass->setIntRadius(50);
        highPass->setWheelStep(0.083333336f);
        highPass->setWheelAccel(1.f);
        highPass->setMouseAccel(1.f);
        highPass->setMouseSpeed(0.008333334f);
        highPass->setHighlightBitmap(highlight);
        knobFilm->forget();
        selectorFilm->forget();
    }
    void TearDown() override { highlight->forget(); }

    ControlFrame frame;
    EditLog log;
    CBitmap* highlight = nullptr;
    CAnimDriveKnob* drive = nullptr;
    CAnimGainKnob* output = nullptr;
    CAnimFreqKnob* highPass = nullptr;
};

} // namespace

TEST_F(PreampKnobs, TheHighPassWheelStepsOnePositionAndWrapsRoundBothEnds)
{
    const struct {
        float from;
        float distance;
        int32_t buttons;
        float to;
    } cases[] = {
        {highPassValueOf(11), 1.f, 0, 0.f},
        {0.f, -1.f, 0, highPassValueOf(11)},
        {highPassValueOf(4), 1.f, 0, highPassValueOf(5)},
        {highPassValueOf(4), -1.f, kShift, highPassValueOf(3)},
        {highPassValueOf(4), 0.05f, 0, highPassValueOf(4)},
    };
    // Each notch moves one position whatever its size or the Shift key, wrapping from 11 to off
    // and from off to 11; 0.05 is too small to move it. Each wheel event logs begin, a change line
    // and end for tag 10.
    for (const auto& c : cases) {
        highPass->setValue(c.from);
        EXPECT_TRUE(frame.wheel(kHighPassCentre.x, kHighPassCentre.y, c.distance, c.buttons));
        EXPECT_EQ(c.to, highPass->getValue()) << c.from << " " << c.distance;
        Lines lines = log.take();
        ASSERT_EQ(3u, lines.size());
        EXPECT_EQ("begin 10", lines[0]);
        EXPECT_EQ("end 10", lines[2]);
    }
    // The last case leaves position 4 as the one kept.
    EXPECT_EQ(4, highPass->getLastPosition());
}

TEST_F(PreampKnobs, TheHighPassWheelAndResetActOnTheSelectorBeyondItsDiscToo)
{
    // Each point lies more than the disc's 50 pixels from the centre; a
    // click on a label chooses its position, so only a corner resets.
    const struct {
        CPoint where;
        bool onLabel;
    } beyondTheDisc[] = {
        {CPoint(7 + 2, 128 + 2), false},     // the top-left corner
        {CPoint(7 + 110, 128 + 110), false}, // the bottom-right corner
        {CPoint(7 + 100, 128 + 10), true},   // the outer end of position 1's label
        {CPoint(7 + 12, 128 + 16), true},    // the outer end of position 11's label
    };
    for (const auto& c : beyondTheDisc) {
        SCOPED_TRACE(testing::Message() << c.where.x << "," << c.where.y);
        highPass->setValue(highPassValueOf(4));
        // The wheel works anywhere over the knob's rect, not only on the disc, and moves the
        // value, not the ring.
        EXPECT_TRUE(frame.wheel(c.where.x, c.where.y, 1.f));
        EXPECT_EQ(highPassValueOf(5), highPass->getValue());
        EXPECT_FALSE(highPass->isEditExt());
        EXPECT_EQ((Lines{"begin 10", "changed 10 0.454545", "end 10"}), log.take());
        if (c.onLabel)
            continue;
        // A double-click on a bare corner turns it off; label points are skipped, since a click
        // there picks that label's position.
        frame.down(c.where, kLButton | kDoubleClick);
        EXPECT_EQ(0.f, highPass->getValue());
        EXPECT_EQ((Lines{"begin 10", "changed 10 0", "end 10"}), log.take());
    }
    EXPECT_EQ(0.f, highPass->getExtValue()) << "the hidden ring never moves";
}

TEST_F(PreampKnobs, TheHighPassOffLabelTogglesBetweenOffAndTheLastPositionChosen)
{
    // Already at 0, the first click on off leaves it at 0 and asks for no further mouse events.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kOffLabel));
    EXPECT_EQ(0.f, highPass->getValue());
    frame.down(kLabel4);
    EXPECT_EQ(highPassValueOf(4), highPass->getValue());
    frame.down(kOffLabel);
    EXPECT_EQ(0.f, highPass->getValue());
    frame.down(kOffLabel);
    EXPECT_EQ(highPassValueOf(4), highPass->getValue());
    frame.down(kOffLabel);
    EXPECT_EQ(0.f, highPass->getValue());
    EXPECT_FALSE(highPass->isEditExt());
    // Five clicks so far, each logged as begin, change and end: 15 lines.
    EXPECT_EQ(15u, log.take().size()) << "one edit of three calls per click";

    // Labels 9 and 10 share the row y = 48; the higher one takes it.
    frame.down(CPoint(7 + 10, 128 + 48));
    EXPECT_EQ(highPassValueOf(10), highPass->getValue());

    // A Ctrl-click on a label still picks its position and records that Command was held.
    frame.down(kLabel4, kLButton | kControl);
    EXPECT_EQ(highPassValueOf(4), highPass->getValue());
    EXPECT_TRUE(highPass->isCommandHeld());
}

TEST_F(PreampKnobs, DraggingTheHighPassUpPastTheLastPositionComesRoundToOff)
{
    // From 1, the top position, 5 pixels up already comes round to off and 20 pixels reach
    // position 1, which becomes the last position kept; the log holds one change per step inside
    // one gesture.
    highPass->setValue(1.f);
    frame.down(kHighPassCentre.x, kHighPassCentre.y);
    frame.move(kHighPassCentre.x, kHighPassCentre.y - 5);
    EXPECT_EQ(0.f, highPass->getValue());
    frame.move(kHighPassCentre.x, kHighPassCentre.y - 20);
    EXPECT_EQ(highPassValueOf(1), highPass->getValue());
    frame.up(kHighPassCentre.x, kHighPassCentre.y - 20);
    EXPECT_EQ(1, highPass->getLastPosition());
    Lines lines = log.take();
    EXPECT_EQ((Lines{"begin 10", "changed 10 1", "changed 10 0", "changed 10 0.0909091", "end 10"}), lines);
}

TEST_F(PreampKnobs, AHighPassDragFromBeyondTheDiscGoesOnFromTheCurrentPosition)
{
    // (10, 131) is 75 pixels from the centre and on no label.
    highPass->setValue(highPassValueOf(5));
    // Off the disc the press does not jump to a position; 11 pixels up moves 5 on to 6.
    frame.down(10, 131);
    frame.move(10, 131 - 11);
    frame.up(10, 131 - 11);
    EXPECT_EQ(highPassValueOf(6), highPass->getValue());
}

TEST_F(PreampKnobs, ADoubleClickOnTheHighPassDiscTurnsItOff)
{
    highPass->setValue(highPassValueOf(7));
    frame.down(kHighPassCentre);
    frame.up(kHighPassCentre.x, kHighPassCentre.y);
    log.take();
    frame.down(kHighPassCentre, kLButton | kDoubleClick);
    EXPECT_EQ(0.f, highPass->getValue());
    EXPECT_EQ((Lines{"begin 10", "changed 10 0", "end 10"}), log.take());
}

TEST_F(PreampKnobs, TheHighPassDrawsItsPositionAndLightsItsLabel)
{
    // Position 4 selects frame 4 of the 82-pixel film, copied as an 82 square 15 pixels in from
    // the knob's corner (7, 128); the lit label is copied from the highlight at its own place,
    // (83, 71) to (110, 85) in knob coordinates.
    highPass->setValue(highPassValueOf(4));
    std::vector<BitmapLog::Copy> copies = drawnCopies(*highPass);
    ASSERT_EQ(2u, copies.size()) << "no ring image: no underlay";
    EXPECT_EQ(CRect(22, 143, 104, 225), copies[0].dest);
    EXPECT_EQ(CPoint(0, 4 * 82), copies[0].offset);
    EXPECT_EQ(highlight, copies[1].bitmap);
    EXPECT_EQ(CPoint(83, 71), copies[1].offset);
    EXPECT_EQ(CRect(7 + 83, 128 + 71, 7 + 110, 128 + 85), copies[1].dest);
}

TEST_F(PreampKnobs, TheGainWheelMovesA32ndAndA320thWithShift)
{
    // Shift gives the fine step of 1/320; Control gives the normal 1/32 and sets the command flag
    // without moving the ring.
    EXPECT_TRUE(frame.wheel(kOutputCentre.x, kOutputCentre.y, 1.f, kShift));
    EXPECT_FLOAT_EQ(0.5f + 1.f / 320, output->getValue());
    EXPECT_TRUE(frame.wheel(kOutputCentre.x, kOutputCentre.y, -1.f, kControl));
    EXPECT_FLOAT_EQ(0.5f + 1.f / 320 - 1.f / 32, output->getValue());
    EXPECT_TRUE(output->isCommandHeld());
    EXPECT_FALSE(output->isEditExt());
}

TEST_F(PreampKnobs, TheGainFilmFollowsTheDisplayCurveTheDriveFilmTheValue)
{
    const struct {
        float value;
        long gainFrame;
        long driveFrame;
    } cases[] = {{0.75f, 75, 75}, {0.105f, 10, 11}, {0.205f, 20, 21}, {1.f, 100, 100}};
    // At 0.105 and 0.205 the two films part by one frame, 10 against 11 and 20 against 21, while
    // at 0.75 and 1 they agree.
    for (const auto& c : cases) {
        output->setValue(c.value);
        drive->setValue(c.value);
        std::vector<BitmapLog::Copy> gain = drawnCopies(*output);
        std::vector<BitmapLog::Copy> driven = drawnCopies(*drive);
        ASSERT_EQ(1u, gain.size());
        ASSERT_EQ(1u, driven.size());
        EXPECT_EQ(CPoint(0, c.gainFrame * 82), gain[0].offset) << c.value;
        EXPECT_EQ(CPoint(0, c.driveFrame * 82), driven[0].offset) << c.value;
    }

    // A ring image, which the strip never sets, is drawn beneath at its first frame.
    CBitmap* ring = blankBitmap(82, 164);
    // A ring film of two 82-pixel frames; even with the ring at 1 the underlay is copied from (0,
    // 0).
    output->setExtBitmap(ring, 2);
    output->setExtValue(1.f);
    std::vector<BitmapLog::Copy> copies = drawnCopies(*output);
    ring->forget();
    ASSERT_EQ(2u, copies.size());
    EXPECT_EQ(ring, copies[0].bitmap);
    EXPECT_EQ(CPoint(0, 0), copies[0].offset);
}

TEST_F(PreampKnobs, ADriveDragFromBeyondItsDiscMovesOnlyTheHiddenRing)
{
    // The press is 40 pixels right of the centre, outside the 31-pixel disc, so the 30-pixel drag
    // moves only the ring, to 30/96, and the value stays at 0.5 (film frame 50).
    frame.down(kDriveCentre.x + 40, kDriveCentre.y);
    for (int up = 1; up <= 30; ++up)
        frame.move(kDriveCentre.x + 40, kDriveCentre.y - up);
    frame.up(kDriveCentre.x + 40, kDriveCentre.y - 30);

    EXPECT_EQ(0.5f, drive->getValue());
    EXPECT_NEAR(30.f / 96, drive->getExtValue(), 1e-6);
    EXPECT_EQ(CPoint(0, 50 * 82), drawnCopies(*drive)[0].offset);
    Lines lines = log.take();
    // Begin, end and a change line for each event between them, every one still reporting 0.5.
    ASSERT_EQ(33u, lines.size());
    for (size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_EQ("changed 8 0.5", lines[i]) << i;
}

TEST_F(PreampKnobs, CommandIsRecordedOnTheDriveAndOnlyADoubleClickResetsIt)
{
    drive->setValue(0.8f);
    // Command held at the press is recorded, and the next move without Control clears it; 10
    // pixels up takes 0.8 to 0.85, 0.005 a pixel.
    frame.down(kDriveCentre, kLButton | kControl);
    EXPECT_TRUE(drive->isCommandHeld());
    frame.move(kDriveCentre.x, kDriveCentre.y - 10, kLButton);
    EXPECT_FALSE(drive->isCommandHeld());
    frame.up(kDriveCentre.x, kDriveCentre.y - 10);
    EXPECT_NEAR(0.85f, drive->getValue(), 1e-6);

    // A double-click returns to the default of 0.5 that SetUp gave.
    frame.down(kDriveCentre, kLButton | kDoubleClick);
    EXPECT_EQ(0.5f, drive->getValue());
}
