/*
 * Tests TextField, a one-line editor that takes key codes and pointer presses and answers whether
 * it stays open, is confirmed or is cancelled, first on its own and then inside an offscreen
 * CFrame. The standalone tests feed keys through type and read the text and the selection as byte
 * offsets. The drawing tests render the field onto a transparent surface and look for columns in
 * given colours. FrameWithTextField opens a field over a RecordingView owner, sends keys and
 * presses through the frame's platform entry points, and checks what views and the EndLog listener
 * get.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Keys.h"
#include "Pixels.h"
#include "RecordingView.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/IClipboard.h"
#include "platform/gui/ITextFieldListener.h"
#include "platform/gui/TextField.h"

using namespace VSTGUI;

namespace {

// 100 wide and 16 tall, from x 10 to 110; x 110 itself is treated as outside by the press test.
const CRect kFieldRect(10, 10, 110, 26);

// Only the font size is set; every colour keeps the style's default.
TextFieldStyle style()
{
    TextFieldStyle s;
    s.fontSize = 11;
    return s;
}

// A clipboard in memory, whose text comes at once.
struct FakeClipboard : IClipboard {
    void setText(const std::string& copied) override { text = copied; }
    // Answers within the request. With no text the callback never runs, so a paste changes
    // nothing.
    void requestText(Pasted pasted) override
    {
        if (text)
            pasted(*text);
    }
    std::optional<std::string> text;
};

// A clipboard whose owner answers when the test says so.
struct AnsweringLater : IClipboard {
    void setText(const std::string&) override {}
    // Keeps only the latest request; a second paste replaces the waiting callback.
    void requestText(Pasted pasted) override { waiting = std::move(pasted); }
    Pasted waiting;
};

// Feeds keys while the field answers that it is still editing.
TextField::Outcome type(TextField& field, const std::vector<VstKeyCode>& keys)
{
    // No keys at all still answer kOpen.
    TextField::Outcome outcome = TextField::kOpen;
    // The loop stops at the first outcome other than kOpen, so keys after a confirm or cancel are
    // never sent.
    for (const VstKeyCode& key : keys)
        if ((outcome = field.onKeyDown(key)) != TextField::kOpen)
            break;
    return outcome;
}

} // namespace

TEST(TextField, KeysEditTheLineAtTheCaretAndTheSelection)
{
    const VstKeyCode left = virtualKey(VKEY_LEFT), right = virtualKey(VKEY_RIGHT);
    const VstKeyCode shiftLeft = virtualKey(VKEY_LEFT, MODIFIER_SHIFT);
    const VstKeyCode back = virtualKey(VKEY_BACK), del = virtualKey(VKEY_DELETE);
    // Each case opens a new field, which starts with all of its text selected, feeds the keys, and
    // checks the text and the selection. For "shift extends", End puts the caret at 3, two
    // Shift+Left select 1 to 3, and 'k' replaces that, giving "Ok" with the caret at 2.
    const struct {
        const char* name;
        std::string text;
        std::vector<VstKeyCode> keys;
        std::string result;
        // Byte offsets into the UTF-8 text. In "arrows step over whole characters", Right goes to
        // 4, Left to 3 and Shift+Left to 0, so the first character takes bytes 0 to 3 and is one
        // step.
        size_t selectionStart, selectionEnd;
    } cases[] = {
        {"opens with all selected", "Old", {}, "Old", 0, 3},
        {"typing replaces the selection", "Old", {characterKey('N'), characterKey('e'), characterKey('w')}, "New", 3, 3},
        {"right drops the selection at its end", "Old", {right, back}, "Ol", 2, 2},
        {"left drops it at its start", "Old", {left, del}, "ld", 0, 0},
        {"shift extends from the caret", "Old", {virtualKey(VKEY_END), shiftLeft, shiftLeft, characterKey('k')}, "Ok", 2, 2},
        {"home and end", "Old", {virtualKey(VKEY_HOME), characterKey('<'), virtualKey(VKEY_END), characterKey('>')}, "<Old>", 5, 5},
        {"space is typed", "Old", {right, virtualKey(VKEY_SPACE), characterKey('A')}, "Old A", 5, 5},
        {"backspace at the start and delete at the end do nothing", "ab", {left, back, right, right, del}, "ab", 2, 2},
        {"a character beyond ASCII is one step", "T\xC3\xBC", {right, back, characterKey(0x20AC)}, "T\xE2\x82\xAC", 4, 4},
        {"arrows step over whole characters", "\xE2\x82\xAC" "a", {right, left, shiftLeft}, "\xE2\x82\xAC" "a", 0, 3},
        {"a key without a character types nothing", "Old", {right, characterKey(0), characterKey(0x7F), characterKey(0x85)}, "Old", 3, 3},
    };
    for (const auto& c : cases) {
        TextField field(kFieldRect, c.text, style());
        // None of these keys may close the field.
        EXPECT_EQ(TextField::kOpen, type(field, c.keys)) << c.name;
        EXPECT_EQ(c.result, field.getText()) << c.name;
        EXPECT_EQ(c.selectionStart, field.getSelectionStart()) << c.name;
        EXPECT_EQ(c.selectionEnd, field.getSelectionEnd()) << c.name;
    }
}

TEST(TextField, ReturnAndCtrlCombinationsConfirmAndEscapeCancels)
{
    // Ctrl with any letter confirms, even with Alt or Command added. Tab does neither and leaves
    // the field open.
    const struct {
        VstKeyCode key;
        TextField::Outcome outcome;
    } cases[] = {
        {virtualKey(VKEY_RETURN), TextField::kConfirmed},
        {virtualKey(VKEY_ENTER), TextField::kConfirmed},
        {virtualKey(VKEY_ESCAPE), TextField::kCancelled},
        {characterKey('b', MODIFIER_CONTROL), TextField::kConfirmed},
        {characterKey('s', MODIFIER_CONTROL), TextField::kConfirmed},
        {characterKey('v', MODIFIER_CONTROL | MODIFIER_ALTERNATE), TextField::kConfirmed},
        {characterKey('a', MODIFIER_CONTROL | MODIFIER_COMMAND), TextField::kConfirmed},
        {virtualKey(VKEY_LEFT, MODIFIER_CONTROL), TextField::kConfirmed},
        {virtualKey(VKEY_TAB), TextField::kOpen},
    };
    // The clipboard holds "clip" and "x" is typed first, so an unchanged "x" and "clip" show that
    // these keys neither paste nor copy. Ctrl+Alt+V confirms rather than pasting.
    for (const auto& c : cases) {
        FakeClipboard clipboard;
        clipboard.text = "clip";
        TextField field(kFieldRect, "Old", style(), &clipboard);
        // The typed 'x' replaces the selected "Old".
        field.onKeyDown(characterKey('x'));
        EXPECT_EQ(c.outcome, field.onKeyDown(c.key)) << int(c.key.virt) << " " << c.key.character;
        EXPECT_EQ("x", field.getText());
        EXPECT_EQ("clip", clipboard.text);
    }
}

TEST(TextField, CtrlASelectsAllAndCtrlCXAndVCopyCutAndPasteAsOneLine)
{
    const VstKeyCode selectAll = characterKey('a', MODIFIER_CONTROL), copy = characterKey('c', MODIFIER_CONTROL);
    const VstKeyCode cut = characterKey('x', MODIFIER_CONTROL), paste = characterKey('v', MODIFIER_CONTROL);
    const VstKeyCode home = virtualKey(VKEY_HOME), shiftRight = virtualKey(VKEY_RIGHT, MODIFIER_SHIFT);
    // In "line breaks and tabs", the carriage return, the line feed and the tab each become one
    // space, so "a  b c" has 6 bytes and the caret ends at 6. In the case that drops characters,
    // the 7 bytes kept put the caret at 7.
    const struct {
        const char* name;
        std::optional<std::string> clipboardBefore;
        std::vector<VstKeyCode> keys;
        std::string text;
        std::optional<std::string> clipboardAfter;
        size_t selectionStart, selectionEnd;
    } cases[] = {
        {"Ctrl+A after typing selects it all", std::nullopt, {characterKey('x'), characterKey('y'), selectAll},
         "xy", std::nullopt, 0, 2},
        {"with Shift too", std::nullopt, {home, characterKey('A', MODIFIER_CONTROL | MODIFIER_SHIFT)}, "Old",
         std::nullopt, 0, 3},
        {"copy keeps the text and the selection", "before", {home, shiftRight, shiftRight, copy}, "Old", "Ol", 0, 2},
        {"copy without a selection leaves the clipboard", "before", {home, copy}, "Old", "before", 0, 0},
        {"cut", std::nullopt, {home, shiftRight, cut}, "ld", "O", 0, 0},
        {"paste replaces the selection", "New", {paste}, "New", "New", 3, 3},
        {"paste at the caret", "\xE2\x82\xAC", {home, paste}, "\xE2\x82\xAC" "Old", "\xE2\x82\xAC", 3, 3},
        {"line breaks and tabs become spaces", "a\r\nb\tc", {paste}, "a  b c", "a\r\nb\tc", 6, 6},
        {"control characters and broken UTF-8 are left out",
         "a\x01\x7F" "b\xC3" "c\xE2\x82" "d\xC0\xAF" "e\xC3\xBC",
         {paste}, "abcde\xC3\xBC", std::nullopt, 7, 7},
        {"an empty clipboard pastes nothing", std::nullopt, {home, paste}, "Old", std::nullopt, 0, 0},
    };
    for (const auto& c : cases) {
        FakeClipboard clipboard;
        clipboard.text = c.clipboardBefore;
        TextField field(kFieldRect, "Old", style(), &clipboard);
        EXPECT_EQ(TextField::kOpen, type(field, c.keys)) << c.name;
        EXPECT_EQ(c.text, field.getText()) << c.name;
        // A missing clipboardAfter means the clipboard is not checked in that case.
        if (c.clipboardAfter) {
            EXPECT_EQ(c.clipboardAfter, clipboard.text) << c.name;
        }
        EXPECT_EQ(c.selectionStart, field.getSelectionStart()) << c.name;
        EXPECT_EQ(c.selectionEnd, field.getSelectionEnd()) << c.name;
    }

    // Without a clipboard the keys keep the field open and cut nothing away.
    TextField field(kFieldRect, "Old", style());
    EXPECT_EQ(TextField::kOpen, type(field, {copy, cut, paste}));
    EXPECT_EQ("Old", field.getText());
}

TEST(TextField, TextThatComesLaterGoesToTheCaretOfThenAndNowhereOnceTheFieldClosed)
{
    // The clipboard is declared outside the block, so its stored callback outlives the field, and
    // the last call shows late text reaches no field once it is destroyed.
    AnsweringLater clipboard;
    {
        TextField field(kFieldRect, "Old", style(), &clipboard);
        // Ctrl+V stores the request while "Old" is all selected. End then drops the selection and
        // '!' is typed. The text that arrives goes to the caret of that moment, 4, not over the
        // old selection.
        type(field, {characterKey('v', MODIFIER_CONTROL), virtualKey(VKEY_END), characterKey('!')});
        EXPECT_EQ("Old!", field.getText()) << "typing goes on before the text comes";
        clipboard.waiting("Hi");
        EXPECT_EQ("Old!Hi", field.getText());
        // This second request stays unanswered until after the field is gone.
        type(field, {characterKey('v', MODIFIER_CONTROL)});
    }
    clipboard.waiting("late");
}

TEST(TextField, ThePointerPutsTheCaretAndDragsASelectionAndAPressOutsideConfirms)
{
    TextField field(kFieldRect, "abcdef", style());
    const CPoint middle = kFieldRect.getCenter();
    // A press at the field's left edge lands before the first letter of the centred text.
    EXPECT_EQ(TextField::kOpen, field.onMouseDown(CPoint(kFieldRect.left + 1, middle.y), kLButton));
    EXPECT_EQ(0u, field.getCaret()) << "left of the centred text";
    EXPECT_EQ(0u, field.getSelectionEnd());

    // A move with the button still held drags the selection to the right edge, past the last
    // letter, which is offset 6.
    field.onMouseMoved(CPoint(kFieldRect.right - 1, middle.y), kLButton);
    field.onMouseUp();
    EXPECT_EQ(0u, field.getSelectionStart());
    EXPECT_EQ(6u, field.getSelectionEnd());
    field.onMouseMoved(CPoint(middle.x, middle.y), 0);
    EXPECT_EQ(6u, field.getSelectionEnd()) << "moves without the button select nothing";

    // With six letters centred, the field's centre falls between letters 3 and 4, giving caret 3.
    field.onMouseDown(middle, kLButton);
    EXPECT_EQ(3u, field.getCaret()) << "the middle of the centred text";
    field.onMouseUp();
    // Shift keeps the anchor at caret 3 and moves the other end to 0, so the selection runs from 0
    // to 3.
    field.onMouseDown(CPoint(kFieldRect.left + 1, middle.y), kLButton | kShift);
    EXPECT_EQ(0u, field.getSelectionStart());
    EXPECT_EQ(3u, field.getSelectionEnd()) << "Shift extends from the caret";

    // A right press inside keeps the field open. Any press outside confirms, even one exactly on
    // the right edge or one pixel above the top.
    EXPECT_EQ(TextField::kOpen, field.onMouseDown(middle, kRButton));
    EXPECT_EQ(TextField::kConfirmed, field.onMouseDown(CPoint(kFieldRect.right, middle.y), kLButton));
    EXPECT_EQ(TextField::kConfirmed, field.onMouseDown(CPoint(middle.x, kFieldRect.top - 1), kRButton));
}

namespace {

// Opaque red and blue as Pixels::at reads them: alpha in the top byte, then red, green and blue.
constexpr uint32_t kRed = 0xFFFF0000, kBlue = 0xFF0000FF;

// The columns of the field's drawing over transparency that hold a pixel
// for which holds(pixel).
template <class Predicate>
std::vector<int> columnsWhere(const TextField& field, Predicate holds)
{
    // The surface is larger than the field, so drawing outside the field's rect would also be
    // found.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 40);
    {
        // The context lives in a block of its own, so it is gone before the pixels are read.
        CDrawContext context(surface);
        field.draw(&context);
    }
    std::vector<int> columns;
    // Columns are scanned left to right, and each is added once at its first match, so the result
    // is ascending and free of repeats.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 40; ++y)
            if (holds(Pixels::at(surface, x, y))) {
                columns.push_back(x);
                break;
            }
    cairo_surface_destroy(surface);
    return columns;
}

// The columns of the field's drawing over transparency that hold colour.
std::vector<int> columnsWith(const TextField& field, uint32_t colour)
{
    // Exact match, so only fully opaque pixels of that colour count; blended edges do not.
    return columnsWhere(field, [colour](uint32_t pixel) { return pixel == colour; });
}

} // namespace

TEST(TextField, DrawsTheSelectionOrTheCaretInTheirColours)
{
    // The field opens with all of "MMMM" selected, so the selection colour shows first.
    TextFieldStyle colours = style();
    colours.selectionColor = CColor(0, 0, 255);
    colours.caretColor = CColor(255, 0, 0);
    TextField field(kFieldRect, "MMMM", colours);
    std::vector<int> selection = columnsWith(field, kBlue);
    ASSERT_FALSE(selection.empty());
    // The selection stays at least 2 pixels inside both ends of the field.
    EXPECT_GE(selection.front(), kFieldRect.left + 2);
    EXPECT_LT(selection.back(), kFieldRect.right - 2);
    EXPECT_TRUE(columnsWith(field, kRed).empty()) << "no caret beside a selection";

    field.onKeyDown(virtualKey(VKEY_HOME));
    EXPECT_TRUE(columnsWith(field, kBlue).empty());
    const std::vector<int> caret = columnsWith(field, kRed);
    ASSERT_EQ(1u, caret.size());
    // After Home the caret must sit within one column of where the selection began.
    EXPECT_NEAR(selection.front(), caret[0], 1) << "the caret before the first letter";
}

TEST(TextField, TheSelectionAndTheCaretFollowTheGlyphsOfCharactersTheFontLacks)
{
    TextFieldStyle colours = style();
    // Unselected text is red, selected text green, and the selection and the caret both blue. The
    // red check looks only at red bits, so the blue caret never counts as text.
    colours.textColor = CColor(255, 0, 0);
    colours.selectionColor = CColor(0, 0, 255);
    colours.selectedTextColor = CColor(0, 255, 0);
    colours.caretColor = CColor(0, 0, 255);
    const auto red = [](uint32_t pixel) { return (pixel & 0xFF0000) != 0; };
    const auto green = [](uint32_t pixel) { return (pixel & 0x00FF00) != 0; };
    // A check mark and two Japanese letters, none of them in the field's font.
    TextField field(kFieldRect, "\xE2\x9C\x93\xE3\x81\x82\xE6\x97\xA5", colours);

    const std::vector<int> selection = columnsWith(field, kBlue);
    const std::vector<int> selected = columnsWhere(field, green);
    ASSERT_FALSE(selected.empty());
    // All text is selected on opening, so none may be drawn in the unselected colour.
    EXPECT_TRUE(columnsWhere(field, red).empty()) << "text drawn beside the selection";
    EXPECT_LE(selection.back() - selected.back(), 2) << "the selection ends where the text does";
    EXPECT_LE(selected.front() - selection.front(), 2) << "and starts where it does";

    // End drops the selection and puts the caret after the last character.
    field.onKeyDown(virtualKey(VKEY_END));
    const std::vector<int> caret = columnsWith(field, kBlue);
    const std::vector<int> text = columnsWhere(field, red);
    ASSERT_EQ(1u, caret.size());
    // The caret lies from the last red column up to 2 columns to its right.
    EXPECT_GE(caret[0], text.back()) << "the caret after the last letter";
    EXPECT_LE(caret[0], text.back() + 2);
}

TEST(TextField, ALineWiderThanTheFieldScrollsToKeepTheCaretInside)
{
    TextFieldStyle colours = style();
    colours.caretColor = CColor(255, 0, 0);
    // A field 50 wide, from x 10 to 60, that starts empty, so 30 W's overflow it.
    TextField field(CRect(10, 10, 60, 26), "", colours);
    for (int i = 0; i < 30; ++i)
        field.onKeyDown(characterKey('W'));
    std::vector<int> caret = columnsWith(field, kRed);
    ASSERT_EQ(1u, caret.size());
    // The caret is drawn in columns 56 to 59, inside the field's right end.
    EXPECT_GE(caret[0], 56) << "at the field's right end";
    EXPECT_LT(caret[0], 60);

    field.onKeyDown(virtualKey(VKEY_HOME));
    caret = columnsWith(field, kRed);
    ASSERT_EQ(1u, caret.size());
    // Column 12 is the field's left, 10, plus a 2-pixel margin.
    EXPECT_EQ(12, caret[0]) << "back at the left margin";
}

namespace {

// Logs each end as "confirmed " or "cancelled " followed by the text, then runs onEnd, so the hook
// sees the entry already logged.
struct EndLog : ITextFieldListener {
    void textFieldEnded(const std::string& text, bool confirmed) override
    {
        ends.push_back((confirmed ? "confirmed " : "cancelled ") + text);
        if (onEnd)
            onEnd();
    }
    std::vector<std::string> ends;
    std::function<void()> onEnd;
};

// An offscreen frame with a view under the field and one beside it.
class FrameWithTextField : public ::testing::Test {
protected:
    // An offscreen frame of 200 by 100 with the owner view under the field and a second view at x
    // 120 to 180. The field opens on "Old" over the owner with this fixture's listener.
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 200, 100), nullptr);
        ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
        owner = new RecordingView(kFieldRect, &views, "owner");
        frame->addView(owner);
        frame->addView(new RecordingView(CRect(120, 10, 180, 30), &views, "beside"));
        ASSERT_TRUE(frame->openTextField(kFieldRect, "Old", style(), owner, &listener));
    }
    // Tests that close the frame themselves clear the pointer so it is not closed twice.
    void TearDown() override
    {
        if (frame)
            frame->close();
    }

    // Copies the key because the frame takes it by non-const reference. The result is true only
    // when the frame answers 1, meaning it handled the key.
    bool key(const VstKeyCode& k)
    {
        VstKeyCode copy = k;
        return frame->platformOnKeyDown(copy) == 1;
    }
    // One click: a press and a release at the same point.
    void press(const CPoint& at, int32_t buttons = kLButton)
    {
        CPoint where = at;
        frame->platformOnMouseDown(where, buttons);
        frame->platformOnMouseUp(where, buttons);
    }

    CFrame* frame = nullptr;
    RecordingView* owner = nullptr;
    std::vector<std::string> views;
    EndLog listener;
};

} // namespace

TEST_F(FrameWithTextField, TheFieldTakesTheKeysAndTellsTheListenerOnceItHasClosed)
{
    // The field must already be gone from the frame when the listener hears the end.
    listener.onEnd = [&] { EXPECT_EQ(nullptr, frame->getTextField()) << "closed before the listener runs"; };
    EXPECT_TRUE(key(characterKey('N')));
    EXPECT_TRUE(key(virtualKey(VKEY_RETURN)));
    EXPECT_EQ(std::vector<std::string>{"confirmed N"}, listener.ends);
    // With the field closed, Return goes to the views again, none of which handle it.
    EXPECT_FALSE(key(virtualKey(VKEY_RETURN))) << "the keys go to the views again";
    EXPECT_EQ(1u, listener.ends.size());

    ASSERT_TRUE(frame->openTextField(kFieldRect, "Old", style(), owner, &listener));
    key(characterKey('N'));
    key(virtualKey(VKEY_ESCAPE));
    // The text typed before Escape is reported.
    EXPECT_EQ("cancelled N", listener.ends.back()) << "the field's text; keeping the old one is up to the listener";
}

TEST_F(FrameWithTextField, WhileOpenTheViewsGetNoMouseAndAPressOutsideOnlyConfirms)
{
    // A click inside the field, then a move and a wheel turn over the second view: none of them
    // may reach a view or end the field.
    press(kFieldRect.getCenter());
    CPoint at(150, 20);
    frame->platformOnMouseMoved(at, 0);
    frame->platformOnMouseWheel(at, kMouseWheelAxisY, 1.f, 0);
    EXPECT_TRUE(listener.ends.empty());
    EXPECT_TRUE(views.empty());

    // The first press outside confirms and is swallowed. Only the second one reaches the second
    // view, logged with the frame point 150,20.
    press(CPoint(150, 20));
    EXPECT_EQ(std::vector<std::string>{"confirmed Old"}, listener.ends);
    EXPECT_TRUE(views.empty()) << "the press that confirms reaches no view";
    press(CPoint(150, 20));
    EXPECT_EQ((std::vector<std::string>{"beside down 150,20", "beside up 150,20"}), views);
}

TEST_F(FrameWithTextField, LosingTheFocusConfirms)
{
    // A second loss of focus finds no field and reports nothing more.
    frame->platformOnPopupFocusLost();
    EXPECT_EQ(std::vector<std::string>{"confirmed Old"}, listener.ends);
    frame->platformOnPopupFocusLost();
    EXPECT_EQ(1u, listener.ends.size());
}

TEST_F(FrameWithTextField, OnlyOneFieldOpensAtATime)
{
    EndLog other;
    // While a field is open, a second one is refused and the first keeps its text.
    EXPECT_FALSE(frame->openTextField(CRect(120, 10, 180, 30), "Other", style(), nullptr, &other));
    EXPECT_EQ("Old", frame->getTextField()->getText());

    // This frame was never opened, so it has no window, and forget releases the test's reference
    // to it.
    CFrame* closed = new CFrame(CRect(0, 0, 50, 50), nullptr);
    EXPECT_FALSE(closed->openTextField(kFieldRect, "x", style(), nullptr, &other)) << "a frame without a window";
    closed->forget();
}

TEST_F(FrameWithTextField, RemovingTheEditedViewOrClosingTheFrameEndsTheFieldSilently)
{
    // Removing the view under the field closes the field at once. The listener stays silent, as
    // the end of this test checks.
    frame->removeView(owner);
    EXPECT_EQ(nullptr, frame->getTextField());

    // Opened this time with no owner view; closing the frame must still end it without telling the
    // listener.
    ASSERT_TRUE(frame->openTextField(kFieldRect, "Old", style(), nullptr, &listener));
    frame->close();
    frame = nullptr;
    EXPECT_TRUE(listener.ends.empty());
}

TEST_F(FrameWithTextField, AListenerMayCloseTheFrameWhileItHearsTheEnd)
{
    // Closing the frame inside the listener must not stop the key from counting as handled, and
    // the end is heard once. Clearing the pointer keeps TearDown from closing it again.
    listener.onEnd = [&] {
        frame->close();
        frame = nullptr;
    };
    EXPECT_TRUE(key(virtualKey(VKEY_RETURN)));
    EXPECT_EQ(1u, listener.ends.size());
}
