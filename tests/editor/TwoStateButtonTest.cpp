/*
 * Tests the editor's two-state buttons, both plain on/off and powered, by drawing them into a
 * BitmapLog and by driving clicks and wheel steps through ControlFrame. makeButton builds each
 * kind on the same rect and tag with a blank film of the matching size. drawnFrame turns the one
 * recorded bitmap copy into a film frame index. The EditLog lines show each accepted toggle
 * reported as one begin, changed, end gesture, while ignored input leaves both the value and the
 * log untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CPoweredButton.h"
#include "editor/CPoweredResizeButton.h"
#include "editor/CVEKOnOffButton.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// 44 × 36 pixels, one frame of a two-frame film; the presses at 20,140 below fall inside it.
const CRect kButtonRect(5, 123, 49, 159);
// Every "begin 4", "changed 4" and "end 4" log line carries this tag.
constexpr int kTag = 4;

enum class Kind { OnOff, PoweredTwoFrames, PoweredThreeFrames };

// Two-frame images are 44 x 72 (frames of 36), three-frame ones 42 x 102
// (frames of 34), as the editor's buttons have them.
CCoord frameHeightOf(Kind kind)
{
    return kind == Kind::PoweredThreeFrames ? 34 : 36;
}

// Builds one of the three kinds; only the powered kinds receive power, and the plain on/off button
// never sees it.
CVEKOnOffButton* makeButton(Kind kind, CControlListener* listener, int power)
{
    CBitmap* image = kind == Kind::PoweredThreeFrames ? blankBitmap(42, 102) : blankBitmap(44, 72);
    CVEKOnOffButton* button;
    if (kind == Kind::OnOff) {
        button = new CVEKOnOffButton(kButtonRect, listener, kTag, image, 0);
    } else {
        auto* powered = new CPoweredButton(kButtonRect, listener, kTag, image, kind == Kind::PoweredThreeFrames, 0);
        powered->setPower(power);
        button = powered;
    }
    // The button now has the image, so the test's own reference is released here.
    image->forget();
    return button;
}

// The single film frame a draw copies, or -1 when it copies none or more.
int drawnFrame(CView& view, CCoord frameHeight)
{
    BitmapLog context;
    view.draw(&context);
    // A draw that makes no copy, or more than one, is reported as -1, so a case expecting a frame
    // fails instead of reading a wrong index.
    if (context.copies.size() != 1)
        return -1;
    const BitmapLog::Copy& copy = context.copies[0];
    EXPECT_EQ(view.getViewSize(), copy.dest);
    EXPECT_EQ(1.f, copy.alpha);
    EXPECT_EQ(0, copy.offset.x);
    // The film is read top-down, frame by frame: an offset of 68 in a film of 34-pixel frames
    // gives frame 2.
    return static_cast<int>(copy.offset.y / frameHeight);
}

} // namespace

TEST(TwoStateButtons, ShowTheFrameTheirValueAndThePowerCallFor)
{
    // The plain button turns on at 0.5 (0.49 still draws frame 0). A powered three-frame button
    // draws its value while powered, and while unpowered draws frame 2 for values that read as on
    // (1 and 0.7, but not 0.3). A two-frame button draws frame 0 whenever unpowered.
    const struct {
        Kind kind;
        int power;
        float value;
        int frame;
    } cases[] = {
        {Kind::OnOff, 0, 0.f, 0},
        {Kind::OnOff, 0, 0.49f, 0},
        {Kind::OnOff, 0, 0.5f, 1},
        {Kind::PoweredThreeFrames, 1, 0.f, 0},
        {Kind::PoweredThreeFrames, 1, 1.f, 1},
        {Kind::PoweredThreeFrames, 0, 1.f, 2},
        {Kind::PoweredThreeFrames, 0, 0.7f, 2},
        {Kind::PoweredThreeFrames, 0, 0.3f, 0},
        {Kind::PoweredTwoFrames, 1, 1.f, 1},
        {Kind::PoweredTwoFrames, 1, 0.3f, 0},
        {Kind::PoweredTwoFrames, 0, 1.f, 0},
    };
    for (const auto& c : cases) {
        // The deleter calls forget, so each case's button is released even when an expectation in
        // the loop fails.
        std::unique_ptr<CVEKOnOffButton, void (*)(CVEKOnOffButton*)> button(makeButton(c.kind, nullptr, c.power),
                                                                             [](CVEKOnOffButton* b) { b->forget(); });
        button->setValue(c.value);
        EXPECT_EQ(c.frame, drawnFrame(*button, frameHeightOf(c.kind)))
            << static_cast<int>(c.kind) << " power " << c.power << " value " << c.value;
        // Drawing leaves the button clean.
        EXPECT_FALSE(button->isDirty());
    }
}

TEST(TwoStateButtons, ALeftClickTogglesWhatTheValueReadsAsAndReportsOneEdit)
{
    ControlFrame frame;
    EditLog log;
    CVEKOnOffButton* button = frame.add(makeButton(Kind::PoweredThreeFrames, &log, 1));
    // 0.7 reads as on, so while powered it draws frame 1.
    button->setValue(0.7f);
    EXPECT_EQ(1, drawnFrame(*button, 34));

    // The press is handled without asking for move or up events, so the toggle happens on the
    // press alone.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(20, 140));
    EXPECT_EQ(0.f, button->getValue()) << "0.7 reads as on: the click turns it off, not to 0.3";
    EXPECT_EQ((Lines{"begin 4", "changed 4 0", "end 4"}), log.take());
    EXPECT_TRUE(button->isDirty());

    // Shift and Control held with the left button do not stop the toggle.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, frame.down(20, 140, kLButton | kShift | kControl));
    EXPECT_EQ(1.f, button->getValue());
    EXPECT_EQ((Lines{"begin 4", "changed 4 1", "end 4"}), log.take());

    // Another button is not a click: the view passes it on unchanged.
    EXPECT_EQ(kMouseEventNotHandled, frame.down(20, 140, kRButton));
    EXPECT_EQ(1.f, button->getValue());
    EXPECT_TRUE(log.take().empty());
}

TEST(TwoStateButtons, AWheelStepTogglesOnceWhateverItsSizeAndDirection)
{
    ControlFrame frame;
    EditLog log;
    CVEKOnOffButton* button = frame.add(makeButton(Kind::OnOff, &log, 0));
    // Drawing clears the dirty flag, so the steps below can be judged by it.
    frame.redraw();
    ASSERT_FALSE(button->isDirty());

    // The wheel is reported as handled even for a turn too small to toggle.
    EXPECT_TRUE(frame.wheel(20, 140, 0.05f));
    EXPECT_EQ(0.f, button->getValue());
    EXPECT_TRUE(log.take().empty()) << "a small turn changes nothing and tells nothing";

    frame.redraw();
    // A turn of -2 toggles once, from 0 to 1, and does not toggle twice.
    EXPECT_TRUE(frame.wheel(20, 140, -2.f));
    EXPECT_EQ(1.f, button->getValue());
    EXPECT_EQ((Lines{"begin 4", "changed 4 1", "end 4"}), log.take());

    frame.redraw();
    EXPECT_TRUE(frame.wheel(20, 140, 1.f));
    EXPECT_EQ(0.f, button->getValue());
    EXPECT_EQ((Lines{"begin 4", "changed 4 0", "end 4"}), log.take());
    EXPECT_TRUE(button->isDirty());
}

TEST(TwoStateButtons, UnpoweredTwoFrameButtonsIgnoreInputThreeFrameOnesKeepToggling)
{
    ControlFrame frame;
    EditLog log;
    CVEKOnOffButton* twoFrames = frame.add(makeButton(Kind::PoweredTwoFrames, &log, 0));
    // Set while unpowered; the value stays 1 through the click and the wheel below.
    twoFrames->setValue(1.f);

    // The press is swallowed: it counts as handled, yet nothing changes and nothing is logged.
    EXPECT_EQ(kMouseEventHandled, frame.down(20, 140));
    // The release is sent because this press, unlike a powered one, asked for further events.
    frame.up(20, 140);
    frame.redraw();
    EXPECT_TRUE(frame.wheel(20, 140, 1.f));
    EXPECT_EQ(1.f, twoFrames->getValue());
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(0, drawnFrame(*twoFrames, 36)) << "unlit while unpowered";

    // Removed so that the next button, on the same rect, gets the presses.
    frame.container->removeView(twoFrames);
    CVEKOnOffButton* threeFrames = frame.add(makeButton(Kind::PoweredThreeFrames, &log, 0));
    // Even unpowered, the three-frame button toggles 0 to 1 on a press and then draws frame 2.
    frame.down(20, 140);
    EXPECT_EQ(1.f, threeFrames->getValue());
    EXPECT_EQ(2, drawnFrame(*threeFrames, 34));
    EXPECT_TRUE(frame.wheel(20, 140, -1.f));
    EXPECT_EQ(0.f, threeFrames->getValue());
    EXPECT_EQ((Lines{"begin 4", "changed 4 1", "end 4", "begin 4", "changed 4 0", "end 4"}), log.take());
}

TEST(TwoStateButtons, TheResizeButtonsNeverChangeOnTheWheel)
{
    ControlFrame frame;
    EditLog log;
    CBitmap* image = blankBitmap(44, 72);
    // Tag 5, on the rect just above kButtonRect; presses at 20,100 hit it.
    auto* tx14 = frame.add(new CPoweredResizeButton(CRect(5, 86, 49, 122), &log, 5, image, false, 0));
    image->forget();

    // Checked both powered and unpowered: the wheel is declined (false) each time and the value
    // stays 0.
    for (int power : {1, 0}) {
        tx14->setPower(power);
        frame.redraw();
        EXPECT_FALSE(frame.wheel(20, 100, 1.f)) << power;
        EXPECT_FALSE(frame.wheel(20, 100, -1.f)) << power;
        EXPECT_EQ(0.f, tx14->getValue()) << power;
    }
    EXPECT_TRUE(log.take().empty());

    // A click still toggles it once powered.
    tx14->setPower(1);
    frame.down(20, 100);
    EXPECT_EQ(1.f, tx14->getValue());
    EXPECT_EQ((Lines{"begin 5", "changed 5 1", "end 5"}), log.take());
}

TEST(TwoStateButtons, AButtonWithoutAnImageDrawsNothingButStillToggles)
{
    ControlFrame frame;
    EditLog log;
    // A null image: draw records no copy, yet a click still toggles the button and logs tag 61.
    auto* bothOff = frame.add(new CPoweredButton(CRect(5, 329, 49, 344), &log, 61, nullptr, false, 0));
    bothOff->setPower(1);
    BitmapLog context;
    bothOff->draw(&context);
    EXPECT_TRUE(context.copies.empty());

    frame.down(20, 330);
    EXPECT_EQ(1.f, bothOff->getValue());
    EXPECT_EQ((Lines{"begin 61", "changed 61 1", "end 61"}), log.take());
}

TEST(TwoStateButtons, ACopyIsAPlainOnOffButtonWithTheSameValueAndStyle)
{
    CBitmap* image = blankBitmap(42, 102);
    CPoweredButton button(kButtonRect, nullptr, 14, image, true, 0);
    image->forget();
    button.setStyle(3);
    button.setValue(1.f);
    button.setDefaultValue(0.f);

    // newCopy gives a CVEKOnOffButton, not a CPoweredButton, so the power is not part of the copy.
    // Tag, value, default value, style, size and the same background pointer are carried over.
    CView* copy = button.newCopy();
    auto* onOff = dynamic_cast<CVEKOnOffButton*>(copy);
    ASSERT_NE(nullptr, onOff);
    EXPECT_EQ(nullptr, dynamic_cast<CPoweredButton*>(copy));
    EXPECT_EQ(14, onOff->getTag());
    EXPECT_EQ(1.f, onOff->getValue());
    EXPECT_EQ(0.f, onOff->getDefaultValue());
    EXPECT_EQ(3, onOff->getStyle());
    EXPECT_EQ(kButtonRect, onOff->getViewSize());
    EXPECT_EQ(image, onOff->getBackground());

    // The copy answers to its base types by name, and not to an unrelated one.
    for (const char* type : {"CVEKOnOffButton", "CControl", "CView", "CBaseObject"})
        EXPECT_TRUE(copy->isTypeOf(type)) << type;
    EXPECT_FALSE(copy->isTypeOf("CKnob"));
    // The copy belongs to the test, which releases it.
    copy->forget();
}
