/*
 * Checks the preamplifier strip editor opened in an offscreen frame: which controls it lays over
 * its artwork and where, the knobs' resting values and first drawn film frame, which control
 * answers each parameter identifier, how power reaches the buttons but not the knobs, and that a
 * reopen builds fresh controls at their defaults. editorStrips picks the channels the current
 * edition shows. Each case opens a strip in a StripFrame, reads its container through the
 * StripViewHarness helpers, and closes it before the frame is destroyed.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ControlHarness.h"
#include "StripViewHarness.h"
#include "editor/StripEditorTX9.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

// The identifiers one preamplifier strip shows, by the strip's base tag.
struct PreampChannel {
    // The strip is built from baseTag; the other members are the identifiers its controls must
    // carry, so one table row describes a whole channel.
    long baseTag;
    int drive, hpf, output, k28, phase, transformer, amp;
};

// The base tag of each channel is its drive identifier, so the first two members of each row hold
// the same value.
const PreampChannel kChannel1{kIdDriveL, kIdDriveL, kIdHpfL, kIdOutputL, kId28kL, kIdPhaseL, kIdTrfoDsL, kIdAmpDsbL};
const PreampChannel kChannel2{kIdDriveR, kIdDriveR, kIdHpfR, kIdOutputR, kId28kR, kIdPhaseR, kIdTrfoDsR, kIdAmpDsbR};

// The stereo editor has one preamplifier strip for both channels.
std::vector<PreampChannel> editorStrips()
{
    // kIsStereo is a compile-time edition flag, so each build loops over either one strip or two.
    if (kIsStereo)
        return {kChannel1};
    return {kChannel1, kChannel2};
}

} // namespace

// The strip is opened at (42, 7), but the expected rectangles are in the strip's own coordinates,
// because controlsOf reads each control's view size inside the container.
TEST(StripEditorTX9, BuildsTheKnobsAndButtonsOverTheArtworkTaggedWithTheChannelsIdentifiers)
{
    // Each channel gets its own frame and strip, so controls from one channel can never be found
    // while checking the other.
    for (const PreampChannel& c : editorStrips()) {
        // Puts the base tag in any failure message, which shows which channel's strip failed.
        SCOPED_TRACE(c.baseTag);
        StripFrame f;
        StripEditorTX9 strip(&f.log, c.baseTag);
        // ASSERT rather than EXPECT: with no container, every later check would dereference
        // nothing.
        ASSERT_TRUE(strip.open(f.frame, CPoint(42, 7)));

        // The vector is compared in order, so this also fixes the order in which the strip adds
        // its controls: knobs first, then the four buttons.
        EXPECT_EQ((std::vector<std::string>{
                      controlLine("drive", c.drive, CRect(7, 29, 119, 141), 10016),
                      controlLine("gain", c.output, CRect(7, 230, 119, 342), 10016),
                      controlLine("freq", c.hpf, CRect(7, 128, 119, 240), 10017),
                      controlLine("powered", c.k28, CRect(20, 345, 62, 379), 10010),
                      controlLine("powered", c.transformer, CRect(21, 381, 61, 415), 10026),
                      controlLine("powered", c.amp, CRect(61, 381, 103, 415), 10012),
                      controlLine("powered", c.phase, CRect(62, 345, 104, 379), 10011),
                  }),
                  controlsOf(strip));
        // Closed inside the loop so the strip's container leaves the frame before the StripFrame
        // destructor closes it.
        strip.close();
    }
    // The figures of both editions' identifier tables.
    const std::vector<int> channel1Figures =
        kIsStereo ? std::vector<int>{3, 4, 5, 6, 8, 9, 10} : std::vector<int>{8, 10, 12, 14, 16, 18, 20};
    // Pins the numeric identifiers each edition assigns, so a renumbering of the identifier table
    // shows up here rather than only as a mismatched tag above.
    EXPECT_EQ(channel1Figures, (std::vector<int>{kChannel1.drive, kChannel1.hpf, kChannel1.output, kChannel1.k28,
                                                 kChannel1.phase, kChannel1.transformer, kChannel1.amp}));
}

// Only the left channel is opened, since the resting positions and film geometry do not depend on
// the channel.
TEST(StripEditorTX9, SetsTheKnobsUpAtTheirRestingPositions)
{
    StripFrame f;
    StripEditorTX9 strip(&f.log, kIdDriveL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(42, 7)));

    // Drive and output are both looked up as CAnimGainKnob; controlTagged returns null if the
    // control with that tag is not of that type, and the ASSERT below stops there.
    for (int id : {kIdDriveL, kIdOutputL}) {
        auto* knob = controlTagged<CAnimGainKnob>(strip, id);
        ASSERT_NE(nullptr, knob);
        EXPECT_EQ(0.5f, knob->getValue());
        EXPECT_EQ(0.5f, knob->getDefaultValue());
        // The inner radius used by the gain knobs is 31 pixels, and 50 for the high-pass knob
        // below; these values come from how the strip configures each knob.
        EXPECT_EQ(31.f, knob->getIntRadius());
        EXPECT_EQ(0.f, knob->getExtValue());
        EXPECT_EQ(0.f, knob->getDefaultExtValue());
    }
    auto* highPass = controlTagged<CAnimFreqKnob>(strip, kIdHpfL);
    ASSERT_NE(nullptr, highPass);
    // The high-pass knob rests at 0, unlike drive and output, which rest at the middle value of
    // 0.5.
    EXPECT_EQ(0.f, highPass->getValue());
    EXPECT_EQ(0.f, highPass->getDefaultValue());
    EXPECT_EQ(50.f, highPass->getIntRadius());

    // The 82-pixel film frames: frame 50 of 101 for the middle, drawn 15
    // pixels in from the control's edges, centred on the artwork's knob well
    // at (63, 85).
    std::vector<BitmapLog::Copy> copies = drawnCopies(*controlTagged(strip, kIdDriveL));
    // drawnCopies only has entries once the knob has drawn; ASSERT stops before copies.back() on
    // an empty vector.
    ASSERT_FALSE(copies.empty());
    // The control spans 7..119 by 29..141 in the strip. Inset by 15 on each side, that gives
    // 22..104 by 44..126: 82 pixels each way, one film frame.
    EXPECT_EQ(rectText(CRect(22, 44, 104, 126)), rectText(copies.back().dest));
    // The source offset steps down the vertical film strip: frame 50 at 82 pixels per frame starts
    // at y = 4100.
    EXPECT_EQ(CPoint(0, 50 * 82), copies.back().offset);

    // The high-pass selector lights its Off label from its label image.
    copies = drawnCopies(*highPass);
    ASSERT_FALSE(copies.empty());
    // The last copy drawn by the high-pass knob comes from bitmap resource 10021, not from the
    // knob's own film.
    EXPECT_EQ(10021, copies.back().bitmap->getResourceDescription().id);
    strip.close();
}

// Shows that a value reaches only the control tagged with it, and that every other identifier
// leaves the whole strip unchanged.
TEST(StripEditorTX9, ShowsExactlyTheValuesOfItsOwnChannel)
{
    for (const PreampChannel& c : editorStrips()) {
        StripFrame f;
        StripEditorTX9 strip(&f.log, c.baseTag);
        ASSERT_TRUE(strip.open(f.frame, CPoint(42, 7)));
        // The kind names match what kindOf reports for each control, so a control of the wrong
        // class also fails the comparison.
        std::map<int, std::string> expected = {
            {c.drive, "drive"}, {c.hpf, "freq"}, {c.output, "gain"}, {c.k28, "powered"},
            {c.phase, "powered"}, {c.transformer, "powered"}, {c.amp, "powered"},
        };

        // The loop runs over every identifier from 0 up to two past kParamQueueSize. Any id not in
        // expected must change nothing, including ids beyond the parameter range.
        for (int id = 0; id <= kParamQueueSize + 2; ++id) {
            SCOPED_TRACE(std::to_string(c.baseTag) + " id " + std::to_string(id));
            // redraw marks every view clean, so the dirty flag read by changesOnShowing can only
            // come from this one setParameter call.
            f.redraw();
            const auto it = expected.find(id);
            // Each id is given 0.01 * (id + 1); for example, id 3 gets 0.04. The line expected for
            // the matching control is e.g. "drive 3 value", which also requires that control to be
            // marked for redrawing.
            EXPECT_EQ(it == expected.end() ? std::vector<std::string>{}
                                           : std::vector<std::string>{it->second + " " + std::to_string(id) + " value"},
                      changesOnShowing(strip, id));
        }
        strip.close();
    }
}

// Power state belongs to the buttons only: the knobs must not even be marked dirty by a power
// change.
TEST(StripEditorTX9, PowersItsButtonsButNotItsKnobs)
{
    StripFrame f;
    StripEditorTX9 strip(&f.log, kIdDriveL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(42, 7)));
    const int buttons[] = {kId28kL, kIdPhaseL, kIdTrfoDsL, kIdAmpDsbL};

    // Power goes on and then off, so both directions are checked from a clean frame.
    for (int on : {1, 0}) {
        // Cleans every view first, so the dirty checks below see only what setPowerOn marked.
        f.redraw();
        strip.setPowerOn(on);
        for (int id : buttons) {
            auto* button = controlTagged<CPoweredButton>(strip, id);
            // The streamed id names the failing button in the gtest message.
            EXPECT_EQ(on, button->getPower()) << id;
            EXPECT_TRUE(button->isDirty()) << id;
        }
        for (int id : {kIdDriveL, kIdHpfL, kIdOutputL})
            EXPECT_FALSE(controlTagged(strip, id)->isDirty()) << id;
    }
    strip.close();
}

// A value, a button state and power are all set before closing, so the reopen must discard each of
// them.
TEST(StripEditorTX9, ReopensWithFreshControlsAtTheirDefaults)
{
    StripFrame f;
    StripEditorTX9 strip(&f.log, kIdDriveL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(42, 7)));
    strip.setParameter(kIdDriveL, 0.9);
    strip.setParameter(kIdPhaseL, 1.0);
    strip.setPowerOn(1);
    strip.close();

    // The reopen is at another position, (167, 7), in the same frame. The controls are looked up
    // again because the old ones went away with the container.
    ASSERT_TRUE(strip.open(f.frame, CPoint(167, 7)));
    EXPECT_EQ(0.5f, controlTagged(strip, kIdDriveL)->getValue());
    EXPECT_EQ(0.f, controlTagged(strip, kIdPhaseL)->getValue());
    // Power 1 was set before the close, yet the rebuilt button reports 0: power is not carried
    // across a reopen.
    EXPECT_EQ(0, controlTagged<CPoweredButton>(strip, kIdPhaseL)->getPower());
    strip.close();
}
