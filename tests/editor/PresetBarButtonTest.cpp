/*
 * Builds several preset-bar buttons and the main panel's information button in a ControlFrame with
 * an EditLog. From logged value changes and the film frame each one draws, it checks how they
 * answer clicks, modifiers, double-clicks, hover and drags. frameShown turns the drawn copy's
 * source y into a frame index. press sends a press and its release at one point and returns what
 * they logged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CSaveLoadButton.h"
#include "editor/CVKKickButton.h"
#include "editor/CVKKickButton2.h"
#include "editor/CVKRockerSwitch.h"
#include "platform/gui/CRockerSwitch.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// The source frame a control copies when drawn, from frames of height.
int frameShown(CView& view, CCoord height)
{
    std::vector<BitmapLog::Copy> copies = drawnCopies(view);
    // Any draw with other than one copy yields -1, which matches no frame; a source y of 28 with
    // height 14 gives frame 2.
    return copies.size() == 1 ? static_cast<int>(copies[0].offset.y / height) : -1;
}

// Some of the preset bar's buttons and the main panel's information
// button, as the editor builds them.
class PresetBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each image holds three frames of its button's height (45/15, 42/14, 57/19); the rocker's
        // holds five (70/14).
        CBitmap* bankImage = blankBitmap(36, 45);
        CBitmap* storeImage = blankBitmap(12, 42);
        CBitmap* loadImage = blankBitmap(12, 42);
        CBitmap* rockerImage = blankBitmap(31, 70);
        CBitmap* aboutImage = blankBitmap(46, 57);
        defaultBank = frame.add(
            new CVKKickButton(CRect(15, 488, 51, 503), &log, 1013, 15, bankImage, CPoint(0, 0), true));
        storeA = frame.add(new CVKKickButton(CRect(304, 489, 316, 503), &log, 1015, 14, storeImage, CPoint(0, 0), false));
        loadBank = frame.add(new CSaveLoadButton(CRect(53, 489, 65, 503), &log, 1002, 14, loadImage, CPoint(0, 0)));
        rocker = frame.add(
            new CVKRockerSwitch(CRect(271, 489, 302, 503), &log, 1001, 14, rockerImage, CPoint(0, 0), kHorizontal));
        about = frame.add(new CVKKickButton2(CRect(5, 462, 51, 481), &log, 60, 19, aboutImage, CPoint(0, 0), false));
        for (CBitmap* image : {bankImage, storeImage, loadImage, rockerImage, aboutImage})
            image->forget();
    }

    // A click that the button wants the release of, and the release.
    Lines press(const CPoint& where, int32_t buttons)
    {
        frame.down(where, buttons);
        frame.up(where.x, where.y, buttons);
        return log.take();
    }

    ControlFrame frame;
    EditLog log;
    CVKKickButton* defaultBank = nullptr;
    CVKKickButton* storeA = nullptr;
    CSaveLoadButton* loadBank = nullptr;
    CVKRockerSwitch* rocker = nullptr;
    CVKKickButton2* about = nullptr;
};

const CPoint kOnDefaultBank(30, 495);
const CPoint kOnStoreA(310, 495);
const CPoint kOnLoadBank(58, 495);
const CPoint kOnAbout(20, 470);

} // namespace

TEST_F(PresetBar, ADefaultButtonActsOnlyOnADoubleClickAndCommandAsksToRemoveTheDefault)
{
    // A single click is accepted without asking for moves or the release, logs nothing and shows
    // no press.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kOnDefaultBank));
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(defaultBank->isPressed());

    // The double-click sets 1 directly, with no begin or end lines, and the release puts it back
    // to 0 without a notice.
    EXPECT_EQ(kMouseEventHandled, frame.down(kOnDefaultBank, kLButton | kDoubleClick));
    EXPECT_EQ((Lines{"changed 1013 1"}), log.take()) << "no gesture: the value alone";
    EXPECT_EQ(2, frameShown(*defaultBank, 15)) << "pressed";
    frame.up(kOnDefaultBank.x, kOnDefaultBank.y);
    EXPECT_EQ(0.f, defaultBank->getValue());
    EXPECT_TRUE(log.take().empty()) << "back to 0 without a notice";

    // With Control the double-click sends 0.5 instead of 1, and the button is again 0 after the
    // release.
    EXPECT_EQ((Lines{"changed 1013 0.5"}), press(kOnDefaultBank, kLButton | kDoubleClick | kControl));
    EXPECT_EQ(0.f, defaultBank->getValue());
}

TEST_F(PresetBar, AMemoryButtonSendsOnAnyLeftClickAndSwallowsTheOthers)
{
    // A left click with any of these modifiers still sends 1, and the value falls back to 0 on
    // release.
    for (int32_t modifiers : {0, int32_t(kShift), int32_t(kControl), int32_t(kAlt), int32_t(kApple)}) {
        EXPECT_EQ((Lines{"changed 1015 1"}), press(kOnStoreA, kLButton | modifiers)) << modifiers;
        EXPECT_EQ(0.f, storeA->getValue());
    }
    // On this platform the Ctrl key is Command and a left click with it stays
    // a left click; only a right click, with any modifier, is swallowed.
    for (int32_t modifiers : {0, int32_t(kControl), int32_t(kApple)}) {
        EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kOnStoreA, kRButton | modifiers));
        EXPECT_TRUE(log.take().empty()) << modifiers;
    }
}

TEST_F(PresetBar, AKickButtonShowsHoverAndPress)
{
    // Frames 0 idle, 1 hovered and 2 pressed; a release over the button returns to hover, and
    // moving away returns to idle.
    EXPECT_EQ(0, frameShown(*storeA, 14));
    frame.move(kOnStoreA.x, kOnStoreA.y, 0);
    EXPECT_TRUE(storeA->isHovered());
    EXPECT_EQ(1, frameShown(*storeA, 14));
    frame.down(kOnStoreA);
    EXPECT_EQ(2, frameShown(*storeA, 14));
    frame.up(kOnStoreA.x, kOnStoreA.y);
    EXPECT_EQ(1, frameShown(*storeA, 14));
    frame.move(200, 495, 0);
    EXPECT_EQ(0, frameShown(*storeA, 14));

    // The editor's own timer hands the hover in and out itself.
    CPoint where(0, 0);
    storeA->onMouseEntered(where, kLButton);
    EXPECT_EQ(1, frameShown(*storeA, 14));
    storeA->onMouseExited(where, kLButton);
    EXPECT_EQ(0, frameShown(*storeA, 14));
}

TEST_F(PresetBar, TheInformationButtonLightsWhileHoveredWhateverThePress)
{
    // Hover lights frame 1 and pressing keeps it; flash lights and unlights the same frame and
    // marks the button for redraw.
    frame.move(kOnAbout.x, kOnAbout.y, 0);
    EXPECT_EQ(1, frameShown(*about, 19));
    EXPECT_EQ((Lines{"changed 60 1"}), press(kOnAbout, kLButton));
    frame.down(kOnAbout);
    EXPECT_EQ(1, frameShown(*about, 19)) << "pressed, it still shows lit";
    frame.up(kOnAbout.x, kOnAbout.y);
    frame.move(200, 470, 0);
    EXPECT_EQ(0, frameShown(*about, 19));

    about->setDirty(false);
    about->flash(true);
    EXPECT_TRUE(about->isDirty());
    EXPECT_EQ(1, frameShown(*about, 19));
    about->flash(false);
    EXPECT_EQ(0, frameShown(*about, 19));
}

TEST_F(PresetBar, TheRockerSendsItsHalfAndTheCentreLineBelongsToTheRight)
{
    const struct {
        CCoord x;
        float sent;
    } cases[] = {{271, 0.f}, {286.4, 0.f}, {286.5, 1.f}, {301, 1.f}};
    // The rocker spans 271 to 302 with its centre at 286.5: presses left of it send 0, from it
    // rightwards 1, each as one logged change, and the value is 0 again after release; a right
    // click is not handled.
    for (const auto& c : cases) {
        EXPECT_EQ(kMouseEventHandled, frame.down(CPoint(c.x, 495)));
        EXPECT_EQ(c.sent, rocker->getValue()) << c.x;
        frame.up(c.x, 495);
        EXPECT_EQ(0.f, rocker->getValue());
        EXPECT_EQ(1u, log.take().size()) << c.x;
    }
    EXPECT_EQ(kMouseEventNotHandled, frame.down(CPoint(290, 495), kRButton));
    EXPECT_TRUE(log.take().empty());
}

TEST_F(PresetBar, DraggingAcrossTheRockerWhileHeldSendsNoSecondValue)
{
    // Only the side first pressed sends; crossing the centre while held adds nothing.
    frame.down(CPoint(275, 495));
    for (CCoord x = 276; x <= 300; ++x)
        frame.move(x, 495);
    frame.up(300, 495);
    EXPECT_EQ((Lines{"changed 1001 0"}), log.take());
    EXPECT_EQ(0.f, rocker->getValue());
}

TEST_F(PresetBar, TheRockerLightsTheHoveredHalfAndShowsTheRightHalfPressed)
{
    // Hover side reads -1 on the left and 0 when away; frames run 0 idle, 1 left hover, 2 right
    // hover and 4 right pressed, and a left press keeps showing 1.
    EXPECT_EQ(0, frameShown(*rocker, 14));
    frame.move(275, 495, 0);
    EXPECT_EQ(-1, rocker->getHoverSide());
    EXPECT_EQ(1, frameShown(*rocker, 14));
    frame.down(CPoint(275, 495));
    EXPECT_EQ(1, frameShown(*rocker, 14)) << "a press on the left shows its hover";
    frame.up(275, 495);
    frame.move(295, 495, 0);
    EXPECT_EQ(2, frameShown(*rocker, 14));
    frame.down(CPoint(295, 495));
    EXPECT_EQ(4, frameShown(*rocker, 14));
    frame.up(295, 495);
    frame.move(200, 495, 0);
    EXPECT_EQ(0, rocker->getHoverSide());
    EXPECT_EQ(0, frameShown(*rocker, 14));
}

TEST_F(PresetBar, ALoadButtonSendsTheVariantOnlyForAPlainRightClick)
{
    const struct {
        int32_t buttons;
        const char* sent;
    } cases[] = {
        {kRButton, "changed 1002 0.5"},
        {kRButton | kShift, "changed 1002 1"},
        {kRButton | kControl, "changed 1002 1"},
        {kRButton | kApple, "changed 1002 1"},
        {kRButton | kDoubleClick, "changed 1002 1"},
        {kLButton, "changed 1002 1"},
        {kLButton | kControl, "changed 1002 1"},
        {kLButton | kDoubleClick, "changed 1002 1"},
    };
    // Only a plain right click sends 0.5; a modifier or double-click, and every left click, sends
    // 1, and the value is back at 0 once the mouse-down returns; a middle click is not handled.
    for (const auto& c : cases) {
        EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(kOnLoadBank, c.buttons));
        EXPECT_EQ((Lines{c.sent}), log.take()) << c.buttons;
        EXPECT_EQ(0.f, loadBank->getValue());
    }
    EXPECT_EQ(kMouseEventNotHandled, frame.down(kOnLoadBank, kMButton));
    EXPECT_TRUE(log.take().empty());
}

TEST_F(PresetBar, ALoadButtonLooksBusyWhileItsActionRuns)
{
    frame.move(kOnLoadBank.x, kOnLoadBank.y, 0);
    EXPECT_EQ(1, frameShown(*loadBank, 14));
    // Sampled inside the listener call: the pressed frame 2 shows while the action runs, and the
    // hover frame 1 returns after it.
    int frameDuringAction = -1;
    log.onChange = [&](CControl*) { frameDuringAction = frameShown(*loadBank, 14); };
    frame.down(kOnLoadBank);
    EXPECT_EQ(2, frameDuringAction);
    EXPECT_EQ(1, frameShown(*loadBank, 14));
}

TEST(CSaveLoadButton, WithoutAListenerItLeavesTheClickAlone)
{
    CBitmap* image = blankBitmap(12, 42);
    CSaveLoadButton button(CRect(53, 489, 65, 503), nullptr, 1004, 14, image, CPoint(0, 0));
    image->forget();
    CPoint where(58, 495);
    // Without a listener the button does not handle the click, and its value stays 0.
    EXPECT_EQ(kMouseEventNotHandled, button.onMouseDown(where, kLButton));
    EXPECT_EQ(0.f, button.getValue());
}
