/*
 * Opens the editor's main panel at x 305 in a StripFrame harness before each test and closes it
 * after. The tests check the controls it builds, the values each parameter shows, the power and
 * channel-off logic, and the lamps' pulse under idle. They also check that a button may close and
 * reopen the panel from inside its own click. kIsStereo picks each edition's expected layout,
 * FullMainPanel skips tests that need the channel-off buttons, and edits reach the harness log,
 * which tests drain with take.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "StripViewHarness.h"
#include "editor/MainPanel.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

const CPoint kPanelPosition(305, 0);

// Frame coordinates of the middle of a control of the panel.
CPoint centreOf(CControl* control)
{
    // The control's centre in its parent's coordinates, turned into frame coordinates so the
    // harness can click there.
    CPoint where = control->getViewSize().getCenter();
    return control->getParentView()->localToFrame(where);
}

class MainPanelTest : public ::testing::Test {
protected:
    // An ASSERT in SetUp stops the test before its body runs against a panel that failed to open.
    void SetUp() override { ASSERT_TRUE(panel.open(f.frame, kPanelPosition)); }
    void TearDown() override { panel.close(); }

    template <class Control = CControl>
    Control* tagged(int tag)
    {
        // Looks the panel's control up by tag through the harness, typed as Control.
        return controlTagged<Control>(panel, tag);
    }

    StripFrame f;
    // Declared after f, so the log it reports to is built first and destroyed after the panel.
    MainPanel panel{&f.log};
};

// The channel-off lamps and the switches only the full edition has.
class FullMainPanel : public MainPanelTest {
protected:
    void SetUp() override
    {
        // Skipping before opening means TearDown closes a panel that was never opened.
        if (kIsStereo)
            GTEST_SKIP() << "the stereo panel has no channel-off buttons";
        MainPanelTest::SetUp();
    }
};

} // namespace

TEST_F(MainPanelTest, BuildsTheEditionsSwitchesOverThePanelArtwork)
{
    // Each entry is what controlsOf reports for one view: kind, tag, view rect and a final number,
    // in the container's view order.
    const std::vector<std::string> full = {
        "onoff 0 (3, 387, 52, 463) 10018",   "movie 0 (17, 353, 38, 375) 10006", "switch 3 (6, 172, 53, 264) 10019",
        "powered 4 (5, 123, 49, 159) 10020", "resize 5 (5, 86, 49, 122) 10020",  "powered 7 (5, 12, 49, 48) 10020",
        "resize 6 (5, 49, 49, 85) 10020",    "blink 2 (5, 305, 49, 327) 10020",  "blink 1 (5, 286, 49, 308) 10020",
        "powered 61 (5, 329, 49, 344) 0",    "kick 60 (5, 462, 51, 481) 10025",
    };
    const std::vector<std::string> stereo = {
        "onoff 0 (3, 362, 52, 438) 10018",
        "movie 0 (17, 328, 38, 350) 10006",
        "kick 22 (19, 131, 38, 230) 10125",
    };
    EXPECT_EQ(kIsStereo ? stereo : full, controlsOf(panel));

    // Films: the lamp's two frames of 22, the about button's three of a
    // third of its image, the monitor switch's five positions.
    auto* lamp = dynamic_cast<CMovieBitmap*>(panel.getContainer()->getView(1));
    ASSERT_NE(nullptr, lamp);
    EXPECT_EQ(2, lamp->getNumSubPixmaps());
    EXPECT_EQ(22, lamp->getHeightOfOneImage());
    // The about button's frame height differs by edition, 99 in stereo and 19 in full.
    EXPECT_EQ(kIsStereo ? 99 : 19, tagged<CVKKickButton2>(kIdAbout)->getHeightOfOneImage());
    if (!kIsStereo) {
        EXPECT_EQ(5, tagged<CPoweredVerticalSwitch>(kIdChannel)->getNumPositions());
    }

    // Everything starts off, the monitor switch in its middle position.
    for (int32_t i = 0; i < panel.getContainer()->getNbViews(); ++i) {
        auto* control = dynamic_cast<CControl*>(panel.getContainer()->getView(i));
        EXPECT_EQ(control->getTag() == kIdChannel ? 0.5f : 0.f, control->getValue()) << i;
    }
}

TEST_F(MainPanelTest, ShowsExactlyTheValuesOfItsSwitches)
{
    // Power drives two views, the on/off switch and the lamp, so its entry lists both.
    std::map<int, std::vector<std::string>> expected = {
        {kIdPower, {"onoff 0 value", "movie 0 value"}},
        {kIdAbout, {"kick " + std::to_string(kIdAbout) + " value"}},
    };
    if (!kIsStereo) {
        expected[kIdBpsCh1] = {"blink 1 value"};
        expected[kIdBpsCh2] = {"blink 2 value"};
        expected[kIdChannel] = {"switch 3 value"};
        expected[kIdMS] = {"powered 4 value"};
        expected[kIdTX14] = {"resize 5 value"};
        expected[kId2x] = {"resize 6 value"};
        expected[kIdLink] = {"powered 7 value"};
    }
    // Ids run two past kParamQueueSize, so ids beyond the panel's parameters are shown too and
    // must change nothing; a redraw before each one keeps only that id's changes.
    for (int id = 0; id <= kParamQueueSize + 2; ++id) {
        SCOPED_TRACE(id);
        f.redraw();
        const auto it = expected.find(id);
        EXPECT_EQ(it == expected.end() ? std::vector<std::string>{} : it->second, changesOnShowing(panel, id));
    }
}

TEST_F(FullMainPanel, TheHiddenButtonIsOnExactlyWhenBothChannelsAreOff)
{
    const struct {
        double bps1, bps2;
        float bothOff;
    } cases[] = {
        {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0.5, 0.6, 1}, {0.49, 1, 0},
    };
    // A channel counts as off from 0.5 up: 0.5 and 0.6 turn the hidden button on, while 0.49 with
    // 1 leaves it off.
    for (const auto& c : cases) {
        panel.setParameter(kIdBpsCh1, c.bps1);
        panel.setParameter(kIdBpsCh2, c.bps2);
        EXPECT_EQ(c.bothOff, tagged(kIdBothChannelsOff)->getValue()) << c.bps1 << " " << c.bps2;
    }
    // Whichever of the two changes last decides it.
    panel.setParameter(kIdBpsCh2, 1);
    panel.setParameter(kIdBpsCh1, 1);
    EXPECT_EQ(1.f, tagged(kIdBothChannelsOff)->getValue());
    // Turning one channel back on clears it at once, so both values decide it on every change.
    panel.setParameter(kIdBpsCh1, 0);
    EXPECT_EQ(0.f, tagged(kIdBothChannelsOff)->getValue());
}

TEST_F(MainPanelTest, PowerOffStillesThePoweredSwitchesButNotThePowerAndAboutButtons)
{
    const std::vector<int> powered = kIsStereo ? std::vector<int>{}
                                               : std::vector<int>{kId2x, kIdLink, kIdMS, kIdTX14, kIdChannel,
                                                                  kIdBpsCh1, kIdBpsCh2, kIdBothChannelsOff};
    auto* lamp = dynamic_cast<CMovieBitmap*>(panel.getContainer()->getView(1));
    // The redraw before each step clears the dirty flags, so isDirty proves that setPowerOn marked
    // the lamp and every powered switch.
    for (int on : {1, 0}) {
        SCOPED_TRACE(on);
        f.redraw();
        panel.setPowerOn(on);
        EXPECT_EQ(static_cast<float>(on), lamp->getValue());
        EXPECT_TRUE(lamp->isDirty());
        for (int id : powered) {
            auto* control = tagged(id);
            EXPECT_EQ(on, dynamic_cast<CPoweredControl*>(control)->getPower()) << id;
            EXPECT_TRUE(control->isDirty()) << id;
        }
    }

    // The loop left power off; the log is drained so only the clicks' edits remain.
    f.log.take();
    f.click(centreOf(tagged(kIdPower)));
    f.click(centreOf(tagged(kIdAbout)));
    if (!kIsStereo)
        f.click(centreOf(tagged(kIdMS)));
    std::vector<std::string> changes;
    // rfind at position 0 is a prefix test, keeping only the lines that start with changed.
    for (const std::string& line : f.log.take())
        if (line.rfind("changed", 0) == 0)
            changes.push_back(line);
    const std::vector<std::string> heard = {"changed 0 1", "changed " + std::to_string(kIdAbout) + " 1"};
    EXPECT_EQ(heard, changes) << "the unpowered mid/side button ignores the click";
}

TEST_F(FullMainPanel, TheChannelOffLampsPulseEveryFourteenTicksWhileAChannelIsOff)
{
    // Channel 1 off with power on makes the lamps pulse; both lamp buttons take the panel's level
    // each tick, even the one whose channel is on.
    panel.setPowerOn(1);
    panel.setParameter(kIdBpsCh1, 1);
    auto* bypass1 = panel.getBypass1Button();
    auto* bypass2 = panel.getBypass2Button();

    const float pulse[] = {1.0f,   0.86f,   0.7396f, 0.6361f, 0.547f,  0.4704f, 0.4046f,
                           0.3479f, 0.3f,   0.588f,  0.7723f, 0.8903f, 0.9658f, 1.0141f};
    // Two periods of 14 ticks: the level falls by a factor of 0.86 a tick (0.86, then 0.7396) and
    // reads 0.3 where 0.3479 × 0.86 would give 0.2992. It then climbs 0.36 of the way to 1.1 a
    // tick (0.3 + 0.36 × 0.8 = 0.588), and after passing 1 at 1.0141 it starts again at 1.
    for (int tick = 0; tick < 28; ++tick) {
        SCOPED_TRACE(tick);
        f.redraw();
        panel.idle();
        EXPECT_NEAR(pulse[tick % 14], panel.getLampLevel(), 1e-4);
        for (CBlinkLEDButton* button : {bypass1, bypass2}) {
            EXPECT_EQ(panel.getLampLevel(), button->getLedState());
            EXPECT_TRUE(button->isDirty());
        }
    }
}

TEST_F(FullMainPanel, TheLampsRestWhilePowerIsOffOrNoChannelIsOff)
{
    panel.setPowerOn(1);
    panel.setParameter(kIdBpsCh2, 1);
    for (int tick = 0; tick < 4; ++tick)
        panel.idle();
    // Four idles take the level through 1, 0.86 and 0.7396 to 0.6361, which the lamp holds.
    const float pulsed = panel.getBypass2Button()->getLedState();
    ASSERT_LT(pulsed, 1.f);

    const struct {
        const char* what;
        int power;
        double bps2;
    } rests[] = {{"power off", 0, 1}, {"both channels on", 1, 0}};
    // In each rest the panel reports level 1 but leaves the buttons' strength at the pulsed value
    // and does not mark them for redraw.
    for (const auto& rest : rests) {
        SCOPED_TRACE(rest.what);
        panel.setPowerOn(rest.power);
        panel.setParameter(kIdBpsCh2, rest.bps2);
        f.redraw();
        panel.idle();
        EXPECT_EQ(1.f, panel.getLampLevel());
        EXPECT_EQ(pulsed, panel.getBypass2Button()->getLedState()) << "the lamps are left as they are";
        EXPECT_FALSE(panel.getBypass2Button()->isDirty());
    }

    // The pulse goes on from full strength, in the direction it was going.
    panel.setPowerOn(1);
    panel.setParameter(kIdBpsCh2, 1);
    // One idle after resuming gives 0.86, the second step of the fall, so the pulse restarted at 1
    // still falling.
    panel.idle();
    EXPECT_NEAR(0.86f, panel.getLampLevel(), 1e-6);
}

TEST_F(MainPanelTest, TheHintedButtonsAreThereWhileOpen)
{
    EXPECT_EQ(tagged(kIdAbout), panel.getInfoButton());
    EXPECT_EQ(kIsStereo ? nullptr : tagged(kIdTX14), panel.getTx14Button());
    EXPECT_EQ(kIsStereo ? nullptr : tagged(kId2x), panel.getTwoXButton());
    EXPECT_EQ(kIsStereo ? nullptr : tagged(kIdBpsCh1), panel.getBypass1Button());
    EXPECT_EQ(kIsStereo ? nullptr : tagged(kIdBpsCh2), panel.getBypass2Button());

    panel.close();
    EXPECT_EQ(nullptr, panel.getInfoButton());
    EXPECT_EQ(nullptr, panel.getTx14Button());
    // Idle is still called after close, when the panel's buttons are gone.
    panel.idle();
}

TEST_F(MainPanelTest, AButtonMayReLayThePanelFromItsOwnClick)
{
    // As a layout change does: the editor closes and reopens the panel while
    // the clicked button is still handling the click.
    const int relayTag = kIsStereo ? kIdPower : kIdTX14;
    panel.setPowerOn(1);
    // Runs while the click is still being handled, so the clicked button is removed along with its
    // panel.
    f.log.onChange = [this](CControl*) {
        panel.close();
        panel.open(f.frame, CPoint(555, 0));
    };
    f.click(centreOf(tagged(relayTag)));
    // After the click returns only the reopened container is in the frame, at x 555, and the
    // button found by tag is a new one still at 0.
    EXPECT_EQ(1, f.frame->getNbViews());
    EXPECT_EQ(555, panel.getContainer()->getViewSize().left);
    EXPECT_EQ(0.f, tagged(relayTag)->getValue()) << "a fresh button";
}
