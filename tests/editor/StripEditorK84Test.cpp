/*
 * Tests the equaliser strip editor, which builds one strip's three band knobs, three powered
 * buttons and a lamp into a frame. Each test makes a StripFrame, constructs the strip with that
 * frame's log and a base tag, opens it at (180, 7) and inspects it through the harness helpers
 * (controlsOf, controlTagged, changesOnShowing, drawnCopies, ShownValues) before closing it. The
 * EqualiserChannel tables give each strip's identifiers. editorStrips picks which of them the
 * current edition opens, and expectedChanges maps each identifier to the control lines the harness
 * should report when that identifier is shown.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "ControlHarness.h"
#include "StripViewHarness.h"
#include "editor/StripEditorK84.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

// The identifiers one equaliser strip shows, by the strip's base tag.
struct EqualiserChannel {
    // The tag the strip is constructed with; in every table it equals proc.
    long baseTag;
    int proc, lowShelf, lowFreq, lowGain, midFreq, midGain, highShelf, highFreq, highGain;
};

const EqualiserChannel kPrimary1{kIdProcL,  kIdProcL,  kIdLShelfL, kIdLFreqL, kIdLGainL, kIdMFreqL,
                                 kIdMGainL, kIdHShelfL, kIdHFreqL, kIdHGainL};
const EqualiserChannel kPrimary2{kIdProcR,  kIdProcR,  kIdLShelfR, kIdLFreqR, kIdLGainR, kIdMFreqR,
                                 kIdMGainR, kIdHShelfR, kIdHFreqR, kIdHGainR};
const EqualiserChannel kSecondary1{kIdProcL2,  kIdProcL2,  kIdLShlfL2, kIdLFreqL2, kIdLGainL2, kIdMFreqL2,
                                   kIdMGainL2, kIdHShlfL2, kIdHFreqL2, kIdHGainL2};
const EqualiserChannel kSecondary2{kIdProcR2,  kIdProcR2,  kIdLShlfR2, kIdLFreqR2, kIdLGainR2, kIdMFreqR2,
                                   kIdMGainR2, kIdHShlfR2, kIdHFreqR2, kIdHGainR2};

// The strips the editor opens: the stereo editor shows one for both channels.
std::vector<EqualiserChannel> editorStrips()
{
    // The stereo edition opens only the first strip.
    if (kIsStereo)
        return {kPrimary1};
    return {kPrimary1, kPrimary2, kSecondary1, kSecondary2};
}

// What showing each of the strip's identifiers changes.
std::map<int, std::vector<std::string>> expectedChanges(const EqualiserChannel& c)
{
    // Builds the harness's "kind tag what" lines. For example, with the non-stereo figures checked
    // below, name("band", kIdLGainL, "ring") gives "band 28 ring".
    auto name = [](const char* kind, int tag, const char* what) {
        return std::string(kind) + " " + std::to_string(tag) + " " + what;
    };
    // A frequency identifier changes the ring of the same band's gain knob, not a control of its
    // own. Process also lights the lamp tagged 0. Identifiers missing from the map must change
    // nothing.
    return {
        {c.proc, {name("powered", c.proc, "value"), name("led", 0, "value")}},
        {c.lowShelf, {name("powered", c.lowShelf, "value")}},
        {c.lowFreq, {name("band", c.lowGain, "ring")}},
        {c.lowGain, {name("band", c.lowGain, "value")}},
        {c.midFreq, {name("band", c.midGain, "ring")}},
        {c.midGain, {name("band", c.midGain, "value")}},
        {c.highShelf, {name("powered", c.highShelf, "value")}},
        {c.highFreq, {name("band", c.highGain, "ring")}},
        {c.highGain, {name("band", c.highGain, "value")}},
    };
}

} // namespace

TEST(StripEditorK84, BuildsTheBandKnobsButtonsAndLampTaggedWithTheStripsIdentifiers)
{
    for (const EqualiserChannel& c : editorStrips()) {
        SCOPED_TRACE(c.baseTag);
        StripFrame f;
        StripEditorK84 strip(&f.log, c.baseTag);
        ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));

        // Controls are listed knobs first, from high band to low, then the buttons from left to
        // right, then the lamp. The band rectangles are 101 pixels tall and start 102 apart, at
        // 36, 138 and 240.
        EXPECT_EQ((std::vector<std::string>{
                      controlLine("band", c.highGain, CRect(2, 36, 123, 137), 10002),
                      controlLine("band", c.midGain, CRect(2, 138, 123, 239), 10002),
                      controlLine("band", c.lowGain, CRect(2, 240, 123, 341), 10002),
                      controlLine("powered", c.lowShelf, CRect(9, 372, 46, 426), 10004),
                      controlLine("powered", c.highShelf, CRect(45, 372, 80, 426), 10005),
                      controlLine("powered", c.proc, CRect(80, 372, 116, 426), 10003),
                      controlLine("led", 0, CRect(86, 346, 107, 368), 10006),
                  }),
                  controlsOf(strip));
        strip.close();
    }
    // The figures of both editions' identifier tables.
    const std::vector<int> primary1Figures =
        kIsStereo ? std::vector<int>{11, 12, 14, 17, 19} : std::vector<int>{22, 24, 28, 34, 38};
    EXPECT_EQ(primary1Figures, (std::vector<int>{kPrimary1.proc, kPrimary1.lowShelf, kPrimary1.lowGain,
                                                 kPrimary1.highShelf, kPrimary1.highGain}));
}

TEST(StripEditorK84, SetsTheBandKnobsUpWithTheirFrequencyRings)
{
    StripFrame f;
    StripEditorK84 strip(&f.log, kIdProcL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));

    // Each band knob rests at 0.5, with an inner radius of 21, and its ring starts at 0.
    for (int id : {kIdHGainL, kIdMGainL, kIdLGainL}) {
        SCOPED_TRACE(id);
        auto* knob = controlTagged<CAnimCoaxK84CustomKnob>(strip, id);
        ASSERT_NE(nullptr, knob);
        EXPECT_EQ(0.5f, knob->getDefaultValue());
        EXPECT_EQ(21.f, knob->getIntRadius());
        EXPECT_EQ(0.f, knob->getExtValue());
        EXPECT_EQ(0.f, knob->getDefaultExtValue());
    }

    // The 71-pixel films sit 25 pixels in from the left and 12 from the top,
    // centred on the artwork's knob well: the ring's frame 0 (Off), the
    // knob's frame 64 of 129 for the middle, then the Off label lit from the
    // high band's label image.
    auto* high = controlTagged<CAnimCoaxK84CustomKnob>(strip, kIdHGainL);
    high->setValue(0.5f);
    std::vector<std::string> films;
    for (const BitmapLog::Copy& copy : drawnCopies(*high))
        films.push_back(std::to_string(copy.bitmap->getResourceDescription().id) + " " + rectText(copy.dest) + " "
                        + std::to_string(static_cast<int>(copy.offset.y)));
    // The high band's rectangle starts at (2, 36); 25 and 12 in gives (27, 48), and the 71-pixel
    // film ends at (98, 119). Frame 64 of the knob film lies 64 × 71 = 4544 pixels down.
    EXPECT_EQ((std::vector<std::string>{"10001 (27, 48, 98, 119) 0", "10002 (27, 48, 98, 119) 4544",
                                        "10013 (49, 36, 76, 49) 0"}),
              films);
    strip.close();
}

TEST(StripEditorK84, ShowsExactlyTheValuesOfItsOwnStripRingsOnTheBandKnobs)
{
    for (const EqualiserChannel& c : editorStrips()) {
        StripFrame f;
        StripEditorK84 strip(&f.log, c.baseTag);
        ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));
        const std::map<int, std::vector<std::string>> expected = expectedChanges(c);

        // Runs two identifiers past the parameter queue, so identifiers the strip does not know
        // are shown to change nothing.
        for (int id = 0; id <= kParamQueueSize + 2; ++id) {
            SCOPED_TRACE(std::to_string(c.baseTag) + " id " + std::to_string(id));
            // Redraws first, so the previous identifier's changes are not counted against this
            // one.
            f.redraw();
            const auto it = expected.find(id);
            EXPECT_EQ(it == expected.end() ? std::vector<std::string>{} : it->second, changesOnShowing(strip, id));
        }
        strip.close();
    }
}

TEST(StripEditorK84, ProcessLightsBothTheButtonAndTheLamp)
{
    StripFrame f;
    StripEditorK84 strip(&f.log, kIdProcL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));
    // Process at 1 sets both the button and the lamp tagged 0.
    strip.setParameter(kIdProcL, 1.0);
    EXPECT_EQ(1.f, controlTagged(strip, kIdProcL)->getValue());
    EXPECT_EQ(1.f, controlTagged<CPowerLED>(strip, 0)->getValue());
    strip.close();
}

TEST(StripEditorK84, PowersItsButtonsAndLampButNotItsKnobs)
{
    StripFrame f;
    StripEditorK84 strip(&f.log, kIdProcL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));

    // The test switches power on and then off. Each time, the three buttons and the lamp report
    // the new power and are dirty, while the knobs stay clean after the redraw.
    for (int on : {1, 0}) {
        f.redraw();
        strip.setPowerOn(on);
        for (int id : {kIdProcL, kIdLShelfL, kIdHShelfL}) {
            auto* button = controlTagged<CPoweredButton>(strip, id);
            EXPECT_EQ(on, button->getPower()) << id;
            EXPECT_TRUE(button->isDirty()) << id;
        }
        auto* lamp = controlTagged<CPowerLED>(strip, 0);
        EXPECT_EQ(on, lamp->getPower());
        EXPECT_TRUE(lamp->isDirty());
        for (int id : {kIdHGainL, kIdMGainL, kIdLGainL})
            EXPECT_FALSE(controlTagged(strip, id)->isDirty()) << id;
    }
    strip.close();
}

TEST(StripEditorK84, AClosedStripTakesValuesAndPowerWithoutControls)
{
    StripFrame f;
    StripEditorK84 strip(&f.log, kIdProcL);
    // Every identifier, power and LED setting is accepted while the strip is closed, and none of
    // them adds a view to the frame.
    for (int id = 0; id <= kParamQueueSize + 2; ++id)
        strip.setParameter(id, 1.0);
    strip.setPowerOn(1);
    strip.setLED(1.f);
    EXPECT_EQ(0, f.frame->getNbViews());

    // Opening afterwards shows the defaults, for the editor to overwrite.
    ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));
    // Values set before open are not kept: the controls start at zero.
    EXPECT_EQ(0.f, controlTagged(strip, kIdProcL)->getValue());
    EXPECT_EQ(0.f, controlTagged<CAnimCoaxK84CustomKnob>(strip, kIdMGainL)->getExtValue());
    strip.close();
}

TEST(StripEditorK84, SetLEDShowsOnTheLampAlone)
{
    StripFrame f;
    StripEditorK84 strip(&f.log, kIdProcL);
    ASSERT_TRUE(strip.open(f.frame, CPoint(180, 7)));
    f.redraw();
    // Snapshots the shown values so that changes() lists only what setLED alters.
    const ShownValues before(strip);
    strip.setLED(1.f);
    EXPECT_EQ((std::vector<std::string>{"led 0 value"}), before.changes());
    strip.close();
}
