/*
 * Tests CVEKTextEdit, a text control that opens a native TextField over itself when pressed,
 * inside the offscreen ControlFrame harness. The NameField fixture sets it up like a preset name
 * field, with a background image and 24 wheel steps. It drives the control through the frame's
 * mouse and key entry points, so EditLog records each begin, change and end the listener hears.
 * The tests cover where the native field opens and in what style, and how Return, Escape, Ctrl
 * keys and outside presses end editing. They also cover what is drawn meanwhile, how the wheel
 * snaps to a grid, and turning a value into text. A last test closes the frame from inside the
 * listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CVEKTextEdit.h"
#include "platform/gui/TextField.h"
#include "tests/platform/gui/Keys.h"

using namespace VSTGUI;
using Lines = std::vector<std::string>;

namespace {

// Records the bitmaps and the texts a view draws.
class DrawLog : public BitmapLog {
public:
    void drawString(const char* string, const CRect&, const CHoriTxtAlign, bool) override { strings.push_back(string); }
    std::vector<std::string> strings;
};

// The preset name field as the preset bar builds it: the kit's small normal
// font (11), so 4 + 11 pixels high around y 495.
const CRect kNameRect(139, 487.5, 255, 502.5);
// EditLog lines carry this tag, as in "begin 1000" and "changed 1000 0".
constexpr long kNameTag = 1000;

class NameField : public ::testing::Test {
protected:
    void SetUp() override
    {
        background = blankBitmap(394, 505);
        field = frame.add(new CVEKTextEdit(kNameRect, &log, kNameTag, "Old name", background, 0, false));
        // The offset is the control's own top-left, which the drawing test expects as the copy
        // offset into the background.
        field->setBackOffset(kNameRect.getTopLeft());
        field->setFont(kNormalFontSmall);
        field->setFontColor(CColor(36, 36, 32));
        // The wheel test works on the grid this step count makes: 23 intervals between 0 and 1.
        field->setWheelSteps(24);
        background->forget();
    }

    // A click on the control.
    void click() { frame.down(kNameRect.getCenter()); }
    void key(const VstKeyCode& k)
    {
        // A copy is passed so the caller's const key code stays as it was, whatever the frame does
        // with it.
        VstKeyCode copy = k;
        frame.frame->platformOnKeyDown(copy);
    }
    void type(const std::string& text)
    {
        for (char c : text)
            key(characterKey(static_cast<unsigned char>(c)));
    }
    TextField* nativeField() const { return frame.frame->getTextField(); }

    ControlFrame frame;
    EditLog log;
    CBitmap* background = nullptr;
    CVEKTextEdit* field = nullptr;
};

} // namespace

TEST_F(NameField, AClickOpensTheNativeFieldExactlyOverTheControl)
{
    click();
    ASSERT_TRUE(field->isBeingEdited());
    ASSERT_NE(nullptr, nativeField());
    // Frame coordinates: the control's container lies at (100, 40); the line
    // is 11 + 5 high, centred: (15 - 11 - 5) / 2 above the control's top.
    EXPECT_EQ(CRect(239, 527, 355, 543), nativeField()->getRect());
    EXPECT_EQ("Old name", nativeField()->getText());
    EXPECT_EQ(0u, nativeField()->getSelectionStart());
    // The whole old text, all 8 characters, starts selected, so typing replaces it.
    EXPECT_EQ(8u, nativeField()->getSelectionEnd());
    EXPECT_TRUE(log.take().empty()) << "opening tells the listener nothing";

    CPoint where = kNameRect.getTopLeft();
    field->onMouseDown(where, kLButton);
    EXPECT_TRUE(field->isBeingEdited()) << "a second start while editing does nothing more";
    // Escape ends this session so that the right-button press below can open a new one.
    key(virtualKey(VKEY_ESCAPE));

    field->setCustomEditionOffset(CPoint(3, -2));
    frame.down(kNameRect.getCenter(), kRButton);
    ASSERT_NE(nullptr, nativeField()) << "any button starts editing";
    // The edition offset (3, -2) moves the field from (239, 527) to (242, 525) without changing
    // its size.
    EXPECT_EQ(CRect(242, 525, 358, 541), nativeField()->getRect());
}

TEST_F(NameField, ReturnTakesTheTypedTextAndEscapeKeepsTheOldOneAndBothNotifyOnce)
{
    click();
    type("New");
    key(virtualKey(VKEY_RETURN));
    EXPECT_STREQ("New", field->getText());
    EXPECT_FALSE(field->isBeingEdited());
    EXPECT_EQ(nullptr, nativeField());
    // With nothing else typed, "New" replaces the selected text; Return closes the native field
    // and sends one begin, change and end.
    EXPECT_EQ((Lines{"begin 1000", "changed 1000 0", "end 1000"}), log.take());

    click();
    type("Other");
    key(virtualKey(VKEY_ESCAPE));
    EXPECT_STREQ("New", field->getText());
    // Escape throws the typed text away but still sends the same three notices.
    EXPECT_EQ((Lines{"begin 1000", "changed 1000 0", "end 1000"}), log.take());
}

TEST_F(NameField, ACtrlCombinationOrAPressOutsideConfirms)
{
    click();
    type("Saved");
    key(characterKey('a', MODIFIER_CONTROL));
    EXPECT_TRUE(field->isBeingEdited()) << "Ctrl+A selects, and the edit goes on";
    // Unlike Ctrl+A, Ctrl+S ends the edit and keeps the typed text, with the usual three notices.
    key(characterKey('s', MODIFIER_CONTROL));
    EXPECT_STREQ("Saved", field->getText());
    EXPECT_EQ(3u, log.take().size());

    click();
    type("Elsewhere");
    // In container coordinates this is frame point (50, 20), outside the container, and it
    // confirms the typed text like Return.
    frame.down(CPoint(-50, -20));
    EXPECT_STREQ("Elsewhere", field->getText());
    EXPECT_FALSE(field->isBeingEdited());
    EXPECT_EQ(3u, log.take().size());
}

TEST_F(NameField, TypedTextOfAnyLengthReachesTheControl)
{
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    click();
    type(thirty);
    key(virtualKey(VKEY_RETURN));
    // All 30 characters are kept.
    EXPECT_EQ(thirty, field->getText()) << "the preset bar cuts it, not the field";
}

TEST_F(NameField, WhileTheFieldIsOpenOnlyTheBackgroundIsDrawn)
{
    DrawLog before;
    field->draw(&before);
    // Before editing, the view copies the background once at its own top-left and then draws its
    // text.
    EXPECT_EQ(1u, before.copies.size());
    EXPECT_EQ(kNameRect.getTopLeft(), before.copies[0].offset) << "the frame's image behind the control";
    EXPECT_EQ(Lines{"Old name"}, before.strings);

    click();
    DrawLog editing;
    field->draw(&editing);
    EXPECT_EQ(1u, editing.copies.size());
    // While the native field is open, only the background is copied, no text is drawn, and drawing
    // leaves the control clean.
    EXPECT_TRUE(editing.strings.empty());
    EXPECT_FALSE(field->isDirty());

    key(virtualKey(VKEY_RETURN));
    // Closing the field marks the control dirty; nothing was typed, so the old text is drawn
    // again.
    EXPECT_TRUE(field->isDirty());
    DrawLog after;
    field->draw(&after);
    EXPECT_EQ(Lines{"Old name"}, after.strings);
}

TEST_F(NameField, WithoutAWindowForTheFieldTheControlLeavesEditingAtOnce)
{
    // This control has no background and no frame, so a press can't open a field; editing ends at
    // once and nothing is sent.
    auto* loose = new CVEKTextEdit(kNameRect, &log, kNameTag, "Name", nullptr, 0, false);
    CPoint where = kNameRect.getCenter();
    loose->onMouseDown(where, kLButton);
    EXPECT_FALSE(loose->isBeingEdited());
    EXPECT_TRUE(log.take().empty());
    // The control was never added to a container, so this releases the test's own reference.
    loose->forget();
}

TEST_F(NameField, TheFieldEditsInTheControlFontOrHelveticaWithTheEditionColours)
{
    field->setFontColor(CColor(1, 2, 3));
    click();
    EXPECT_EQ("Arial", nativeField()->getStyle().fontName);
    EXPECT_EQ(11, nativeField()->getStyle().fontSize);
    EXPECT_EQ(kNormalFace, nativeField()->getStyle().fontStyle);
    EXPECT_EQ(CColor(1, 2, 3), nativeField()->getStyle().textColor) << "the font colour without an edition colour";
    // With no custom caret colour set, the style leaves caretColor empty.
    EXPECT_FALSE(nativeField()->getStyle().caretColor.has_value());
    key(virtualKey(VKEY_RETURN));

    field->setCustomFontEditionColor(CColor(10, 20, 30));
    field->setCustomFontHighlightedColor(CColor(40, 50, 60));
    field->setCustomHighlightColor(CColor(70, 80, 90));
    field->setCustomCaretColor(CColor(100, 110, 120));
    click();
    const TextFieldStyle& colours = nativeField()->getStyle();
    EXPECT_EQ(CColor(10, 20, 30), colours.textColor);
    // value_or(black) turns a missing colour into a failed comparison instead of an exception.
    EXPECT_EQ(CColor(40, 50, 60), colours.selectedTextColor.value_or(kBlackCColor));
    EXPECT_EQ(CColor(70, 80, 90), colours.selectionColor.value_or(kBlackCColor));
    EXPECT_EQ(CColor(100, 110, 120), colours.caretColor.value_or(kBlackCColor));
    key(virtualKey(VKEY_RETURN));

    const struct {
        int32_t controlStyle;
        float weight;
        bool helvetica;
        const char* name;
        int32_t fieldStyle;
    } cases[] = {
        {kBoldFace, 5, false, "Arial", kBoldFace},
        {kItalicFace, 5, false, "Arial", kItalicFace},
        {kBoldFace | kItalicFace, 5, false, "Arial", kNormalFace},
        {kUnderlineFace, 5, false, "Arial", kNormalFace},
        {kNormalFace, 9.5f, false, "Arial", kBoldFace},
        {kNormalFace, 8.9f, false, "Arial", kNormalFace},
        {kBoldFace, 5, true, "Helvetica", kNormalFace},
    };
    // Bold alone or italic alone carries over; both together, or underline, become normal. With a
    // normal face, weight 9.5 gives bold but 8.9 does not. With the helvetica flag set, the font
    // becomes Helvetica in normal style, even when bold was asked for.
    for (const auto& c : cases) {
        CFontDesc font("Arial", 13, c.controlStyle);
        auto* edit = frame.add(new CVEKTextEdit(CRect(0, 0, 50, 20), &log, 1, "x", nullptr, 0, c.helvetica));
        edit->setFont(&font);
        edit->setCustomFontEditionWeight(c.weight);
        // initMAC opens the native field directly, with no press.
        edit->initMAC();
        ASSERT_NE(nullptr, nativeField());
        EXPECT_EQ(c.name, nativeField()->getStyle().fontName) << c.controlStyle << " " << c.weight;
        EXPECT_EQ(13, nativeField()->getStyle().fontSize);
        EXPECT_EQ(c.fieldStyle, nativeField()->getStyle().fontStyle) << c.controlStyle << " " << c.weight;
        // Each case's control leaves the container before the next case adds its own.
        frame.container->removeView(edit);
    }
}

namespace {

// The wheel's result for the preset name field's value of preset n.
float wheelFrom(CVEKTextEdit& field, int n, float distance)
{
    // Preset n has the value (n + 1) / 24, as the wheel test's comment describes.
    field.setValue(static_cast<float>(n + 1) / 24);
    field.onWheel(CPoint(), kMouseWheelAxisY, distance, 0);
    return field.getValue();
}

} // namespace

TEST_F(NameField, AWheelNotchStepsFromAPresetValueOntoTheGridOf24)
{
    // The value (n + 1) / 24 lies off the grid of 23 intervals: a notch up
    // lands on step trunc(23 (n + 1) / 24 + 1.5), down on
    // trunc(23 (n + 1) / 24 + 0.5 - 1), held to the range.
    for (int n = 0; n < 24; ++n) {
        // The integer division is the truncation, since every operand stays positive. For n = 0
        // the value is 1/24: up gives (23 + 36) / 24 = 2, and down gives 11 / 24 = 0. For n = 23,
        // up gives 24, which min holds to 23, and down gives 540 / 24 = 22.
        const int up = std::min(23, (23 * (n + 1) + 36) / 24);
        const int down = (23 * (n + 1) + 12 - 24) / 24;
        EXPECT_EQ(static_cast<float>(up) / 23.f, wheelFrom(*field, n, 1.f)) << "preset " << n;
        EXPECT_EQ(static_cast<float>(down) / 23.f, wheelFrom(*field, n, -1.f)) << "preset " << n;
    }
}

TEST_F(NameField, EveryNotchSnapsAndNotifiesEvenWithoutAStep)
{
    field->setValue(0.3f);
    // A notch of only 0.05 still snaps: 23 * 0.3 + 0.5 = 7.4, which truncates to 7, and 7 / 23 is
    // about 0.3043.
    EXPECT_TRUE(frame.wheel(kNameRect.left + 5, kNameRect.top + 5, 0.05f));
    EXPECT_EQ(7.f / 23.f, field->getValue()) << "trunc(23 * 0.3 + 0.5)";
    const Lines lines = log.take();
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ("begin 1000", lines[0]);
    // find returning 0 checks that the line starts with this text; the value's later digits may
    // vary.
    EXPECT_EQ(0u, lines[1].find("changed 1000 0.304"));
    EXPECT_EQ("end 1000", lines[2]);

    // With one wheel step the grid holds only 0 and 1, so 0.4 goes up to 1 and 0.6 goes down to 0.
    field->setWheelSteps(1);
    field->setValue(0.4f);
    field->onWheel(CPoint(), 1.f, 0);
    EXPECT_EQ(1.f, field->getValue()) << "one step is two: a notch up is the top";
    field->setValue(0.6f);
    field->onWheel(CPoint(), -1.f, 0);
    EXPECT_EQ(0.f, field->getValue());
}

TEST_F(NameField, AValueSetsTheTextOnlyThroughAValueToTextFunction)
{
    field->setValue(0.5f);
    // setValue without a value-to-text function leaves the text untouched.
    EXPECT_STREQ("Old name", field->getText()) << "value and text are apart";

    field->setValueToStringFunction([](float value, std::string& text) {
        if (value > 0.9f)
            return false;
        // For 0.5 this gives static_cast<int>(11.5), which is 11.
        text = "preset " + std::to_string(static_cast<int>(value * 23));
        return true;
    });
    field->setValue(0.5f);
    EXPECT_STREQ("preset 11", field->getText());
    field->setPrecision(3);
    field->setValue(1.f);
    // Above 0.9 the function returns false, so the value is printed with the precision set: three
    // decimals.
    EXPECT_STREQ("1.000", field->getText()) << "declined: the value printed with the precision";
}

TEST(NameFieldInAClosingEditor, TheListenerMayCloseTheEditorWhileItHearsTheEdit)
{
    auto* frame = new CFrame(CRect(0, 0, 400, 520), nullptr);
    ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
    EditLog log;
    auto* field = new CVEKTextEdit(kNameRect, &log, kNameTag, "Old", nullptr, 0, false);
    frame->addView(field);
    // The listener closes the frame while it is hearing the change notice.
    log.onChange = [&](CControl*) { frame->close(); };
    CPoint where = kNameRect.getCenter();
    frame->platformOnMouseDown(where, kLButton);
    VstKeyCode enter;
    enter.virt = VKEY_RETURN;
    frame->platformOnKeyDown(enter);
    // The end notice still arrives after the frame has closed.
    EXPECT_EQ((Lines{"begin 1000", "changed 1000 0", "end 1000"}), log.lines);
}
