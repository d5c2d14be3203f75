/*
 * Tests OptionMenuPopup on its own — layout into columns, hit testing, placement on a screen,
 * check mark, pointer and keys — then a COptionMenu in an offscreen frame, where a left click
 * opens a popup the frame holds. Choosing, escape, a click outside, focus loss and removal decide
 * what the EditLog listener hears. darkPixels renders a popup to a surface of its own and counts
 * pixels with a green channel under 100, which is how the tests see a check mark or a title.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "ControlRecorders.h"
#include "Keys.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/OptionMenuPopup.h"

using namespace VSTGUI;

namespace {

// A 12 x 12 control; popups open from its bottom-left corner, (258, 500).
const CRect kControlRect(258, 488, 270, 500);

std::vector<std::string> titles(int count)
{
    std::vector<std::string> list;
    for (int i = 0; i < count; ++i)
        list.push_back("Preset " + std::to_string(i + 1));
    return list;
}

// Dark pixels in area of the menu as drawn.
int darkPixels(const OptionMenuPopup& menu, const CRect& area)
{
    const CRect rect = menu.getRect();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rect.getWidth()),
                                                          static_cast<int>(rect.getHeight()));
    {
        CDrawContext context(surface);
        // The shift puts the popup's top-left corner at the surface's origin.
        context.translate(-rect.left, -rect.top);
        menu.draw(&context);
    }
    // Cairo needs a flush before the pixel data is read directly.
    cairo_surface_flush(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int dark = 0;
    for (auto y = static_cast<int>(area.top - rect.top); y < static_cast<int>(area.bottom - rect.top); ++y)
        for (auto x = static_cast<int>(area.left - rect.left); x < static_cast<int>(area.right - rect.left); ++x) {
            // ARGB32 keeps each pixel as one native 32-bit word, green in bits 8..15.
            const auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            dark += ((pixel >> 8) & 0xFF) < 100;
        }
    cairo_surface_destroy(surface);
    return dark;
}

// The left part of an entry, where the check mark goes.
CRect checkColumn(const CRect& entry)
{
    // 20 pixels from the entry's left edge, inset one pixel top and bottom so neighbouring entries
    // are not counted.
    return CRect(entry.left + 2, entry.top + 1, entry.left + 22, entry.bottom - 1);
}

} // namespace

TEST(OptionMenuPopup, EntriesFillColumnsTopToBottomBelowTheControl)
{
    // Columns are entries divided by the per-column count, rounded up, and rows the smaller of the
    // two; a count of -1 or 0 gives a single column, so 5 by 3 gives 2 x 3 and 13 by 12 gives 2 x
    // 12.
    const struct {
        int entries;
        int32_t perColumn;
        int32_t columns;
        int32_t rows;
    } cases[] = {
        {24, 12, 2, 12}, {24, -1, 1, 24}, {24, 0, 1, 24}, {5, 3, 2, 3}, {5, 12, 1, 5}, {13, 12, 2, 12},
    };
    for (const auto& c : cases) {
        const OptionMenuPopup menu(titles(c.entries), c.perColumn, -1, kControlRect);
        const std::string name = std::to_string(c.entries) + " by " + std::to_string(c.perColumn);
        EXPECT_EQ(c.columns, menu.getNbColumns()) << name;
        EXPECT_EQ(c.rows, menu.getNbRows()) << name;
        EXPECT_EQ(kControlRect.left, menu.getRect().left) << name;
        EXPECT_EQ(kControlRect.bottom, menu.getRect().top) << name;
        const CRect last = menu.getEntryRect(c.entries - 1);
        // The last entry sits in the rightmost column and reaches the popup's right edge.
        EXPECT_EQ(menu.getRect().right, last.right) << name;
        for (int i = 0; i < c.entries; ++i)
            ASSERT_EQ(i, menu.getEntryAt(menu.getEntryRect(i).getCenter())) << name << " entry " << i;
    }
}

TEST(OptionMenuPopup, HitTestingFindsTheEntryOrNone)
{
    // Five entries, three to a column: the second column has a hole at its foot.
    const OptionMenuPopup menu(titles(5), 3, -1, kControlRect);
    const CRect all = menu.getRect();
    const CRect first = menu.getEntryRect(0);
    const CRect fourth = menu.getEntryRect(3);
    // The fourth entry starts the second column, level with the first.
    EXPECT_EQ(first.right, fourth.left);
    EXPECT_EQ(first.top, fourth.top);
    // Right and bottom edges belong to no entry, and the unfilled slot under the last entry hits
    // none.
    const struct {
        const char* name;
        CPoint where;
        int32_t entry;
    } cases[] = {
        {"top left corner", all.getTopLeft(), 0},
        {"last pixel of the first entry", CPoint(first.right - 0.5, first.bottom - 0.5), 0},
        {"first pixel of the second", CPoint(first.left, first.bottom), 1},
        {"top of the second column", CPoint(fourth.left, fourth.top), 3},
        {"the hole below the last entry", CPoint(fourth.left + 1, all.bottom - 1), -1},
        {"the control above", kControlRect.getCenter(), -1},
        {"right of the menu", CPoint(all.right, all.top + 1), -1},
        {"below it", CPoint(all.left + 1, all.bottom), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.entry, menu.getEntryAt(c.where)) << c.name;
}

TEST(OptionMenuPopup, StaysOnTheScreenAboveTheControlWhenThereIsNoRoomBelow)
{
    const CRect control(100, 100, 112, 112);
    // Measured with no screen to keep within, so the cases can build screens just too small.
    const OptionMenuPopup probe(titles(4), -1, -1, control);
    const CCoord width = probe.getRect().getWidth();
    const CCoord height = probe.getRect().getHeight();
    // One pixel too few below flips the popup above the control (top 100 - height); too narrow on
    // the right shifts it left by the shortfall, 10; a screen starting at 120 pushes it right;
    // with room neither below nor above its top is held to the screen's top, 90.
    const struct {
        const char* name;
        CRect screen;
        CPoint topLeft;
    } cases[] = {
        {"room below", CRect(-50, -50, 1000, 1000), CPoint(100, 112)},
        {"no room below", CRect(-50, -50, 1000, 112 + height - 1), CPoint(100, 100 - height)},
        {"no room on the right", CRect(-50, -50, 100 + width - 10, 1000), CPoint(90, 112)},
        {"left of the screen's edge", CRect(120, -50, 1000, 1000), CPoint(120, 112)},
        {"no room below nor above", CRect(0, 90, 1000, 112 + height - 1), CPoint(100, 90)},
    };
    for (const auto& c : cases) {
        OptionMenuPopup menu(titles(4), -1, -1, control);
        menu.keepWithin(c.screen);
        EXPECT_EQ(c.topLeft.x, menu.getRect().left) << c.name;
        EXPECT_EQ(c.topLeft.y, menu.getRect().top) << c.name;
        EXPECT_EQ(c.topLeft.y, menu.getEntryRect(0).top) << c.name << ": the entries move with it";
    }
}

TEST(OptionMenuPopup, OnlyTheCheckedEntryShowsTheCheckMark)
{
    const OptionMenuPopup checked(titles(24), 12, 14, kControlRect);
    for (int32_t i = 0; i < 24; ++i) {
        // Entry 14 of 24, 12 to a column, is checked; only its check column has ink.
        const int dark = darkPixels(checked, checkColumn(checked.getEntryRect(i)));
        if (i == 14)
            EXPECT_GT(dark, 10) << "entry " << i;
        else
            EXPECT_EQ(0, dark) << "entry " << i;
    }
    const OptionMenuPopup unchecked(titles(24), 12, -1, kControlRect);
    EXPECT_EQ(0, darkPixels(unchecked, checkColumn(unchecked.getEntryRect(14))));
    // The entry's title still draws even though no check mark does.
    EXPECT_GT(darkPixels(unchecked, unchecked.getEntryRect(14)), 10) << "the title is drawn";
}

TEST(OptionMenuPopup, ThePointerHighlightsAndAPressChoosesOrCloses)
{
    OptionMenuPopup menu(titles(24), 12, 3, kControlRect);
    EXPECT_EQ(-1, menu.getHighlighted());
    const CPoint onSeven = menu.getEntryRect(7).getCenter();
    menu.onMouseMoved(onSeven, 0);
    EXPECT_EQ(7, menu.getHighlighted());
    // Over the control, outside the popup, no entry is highlighted.
    menu.onMouseMoved(kControlRect.getCenter(), 0);
    EXPECT_EQ(-1, menu.getHighlighted());

    // A right press leaves the popup open; a left press outside it and a loss of focus cancel, and
    // nothing is chosen.
    EXPECT_EQ(FramePopup::kOpen, menu.onMouseDown(onSeven, kRButton));
    EXPECT_EQ(FramePopup::kCancelled, menu.onMouseDown(kControlRect.getCenter(), kLButton));
    EXPECT_EQ(FramePopup::kCancelled, menu.onFocusLost());
    EXPECT_EQ(-1, menu.getChosen());
    EXPECT_EQ(FramePopup::kConfirmed, menu.onMouseDown(onSeven, kLButton));
    EXPECT_EQ(7, menu.getChosen());
}

TEST(OptionMenuPopup, UpAndDownMoveTheHighlightFromTheCheckedEntryAndReturnChoosesIt)
{
    // The first step of either key lands on the checked entry, or entry 0 without one; then each
    // key moves one, held within 0..23. "down and up" goes 3, 4, 5, 4.
    const struct {
        const char* name;
        int32_t checked;
        std::vector<uint8_t> keys;
        FramePopup::Outcome outcome;
        int32_t chosen;
    } cases[] = {
        {"return without a highlight", 3, {VKEY_RETURN}, FramePopup::kOpen, -1},
        {"the first step lands on the checked entry", 3, {VKEY_DOWN, VKEY_RETURN}, FramePopup::kConfirmed, 3},
        {"without one on the first", -1, {VKEY_UP, VKEY_ENTER}, FramePopup::kConfirmed, 0},
        {"down and up", 3, {VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_UP, VKEY_RETURN}, FramePopup::kConfirmed, 4},
        {"stops at the last", 22, {VKEY_DOWN, VKEY_DOWN, VKEY_DOWN, VKEY_RETURN}, FramePopup::kConfirmed, 23},
        {"stops at the first", 1, {VKEY_UP, VKEY_UP, VKEY_UP, VKEY_RETURN}, FramePopup::kConfirmed, 0},
        {"escape", 3, {VKEY_DOWN, VKEY_ESCAPE}, FramePopup::kCancelled, -1},
    };
    for (const auto& c : cases) {
        OptionMenuPopup menu(titles(24), 12, c.checked, kControlRect);
        FramePopup::Outcome outcome = FramePopup::kOpen;
        // Only the outcome of the last key counts.
        for (uint8_t key : c.keys)
            outcome = menu.onKeyDown(virtualKey(key));
        EXPECT_EQ(c.outcome, outcome) << c.name;
        EXPECT_EQ(c.chosen, menu.getChosen()) << c.name;
    }
}

namespace {

// An offscreen frame with the preset bar's kind of menu in it.
class FrameWithOptionMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 400, 520), nullptr);
        ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
        // Tag 1012, 12 entries per column, entry 2 current; kCheckStyle is what shows the check
        // mark.
        menu = new COptionMenu(kControlRect, &log, 1012, nullptr, nullptr, 0);
        menu->setNbItemsPerColumn(12);
        menu->setStyle(kPopupStyle | kCheckStyle | kNoTextStyle | kNoDrawStyle);
        for (const std::string& title : titles(24))
            menu->addEntry(title);
        menu->setCurrent(2);
        frame->addView(menu);
    }
    void TearDown() override
    {
        // A test that closed the frame itself leaves it null.
        if (frame)
            frame->close();
    }

    void click(const CPoint& at, int32_t buttons = kLButton)
    {
        CPoint where = at;
        frame->platformOnMouseDown(where, buttons);
        frame->platformOnMouseUp(where, buttons);
    }
    OptionMenuPopup* open()
    {
        click(kControlRect.getCenter());
        // Null when no popup is open or the open one is not an option menu.
        return dynamic_cast<OptionMenuPopup*>(frame->getPopup());
    }
    bool key(uint8_t virt)
    {
        VstKeyCode k = virtualKey(virt);
        // The frame answers 1 when the key was used.
        return frame->platformOnKeyDown(k) == 1;
    }

    CFrame* frame = nullptr;
    COptionMenu* menu = nullptr;
    EditLog log;
};

} // namespace

TEST_F(FrameWithOptionMenu, AClickOpensTheEntriesBelowTheControlWithTheCurrentOneChecked)
{
    OptionMenuPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(CPoint(258, 500), popup->getRect().getTopLeft());
    EXPECT_EQ(2, popup->getNbColumns());
    EXPECT_GT(darkPixels(*popup, checkColumn(popup->getEntryRect(2))), 10);
    EXPECT_EQ(0, darkPixels(*popup, checkColumn(popup->getEntryRect(5))));
    // Opening adds nothing to the log.
    EXPECT_TRUE(log.lines.empty()) << "opening is no edit";

    menu->setStyle(kPopupStyle | kNoTextStyle | kNoDrawStyle);
    // Escape closes the first popup so the next click opens one with the new style.
    key(VKEY_ESCAPE);
    popup = open();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(0, darkPixels(*popup, checkColumn(popup->getEntryRect(2)))) << "no check mark without its style";
}

TEST_F(FrameWithOptionMenu, ChoosingAnEntryReportsExactlyOneChangeWithItsIndexEvenTheCurrentOne)
{
    // Choosing 5 twice shows that picking the current entry is still reported; the value is the
    // index as a float.
    for (int32_t entry : {5, 5, 2, 23}) {
        OptionMenuPopup* popup = open();
        ASSERT_NE(nullptr, popup);
        click(popup->getEntryRect(entry).getCenter());
        EXPECT_EQ(nullptr, frame->getPopup());
        EXPECT_EQ((std::vector<std::string>{"begin 1012", "changed 1012 " + std::to_string(entry), "end 1012"}),
                  log.take())
            << "entry " << entry;
        EXPECT_EQ(entry, menu->getCurrentIndex());
        EXPECT_EQ(static_cast<float>(entry), menu->getValue());
    }
    // The keys reach the menu through the frame: from the current 23, one up.
    ASSERT_NE(nullptr, open());
    key(VKEY_UP);
    key(VKEY_UP);
    key(VKEY_RETURN);
    EXPECT_EQ((std::vector<std::string>{"begin 1012", "changed 1012 22", "end 1012"}), log.take());
}

TEST_F(FrameWithOptionMenu, EscapeOrAClickOutsideClosesWithoutAChange)
{
    ASSERT_NE(nullptr, open());
    EXPECT_TRUE(key(VKEY_ESCAPE));
    EXPECT_EQ(nullptr, frame->getPopup());
    ASSERT_NE(nullptr, open());
    click(CPoint(10, 10));
    EXPECT_EQ(nullptr, frame->getPopup());
    ASSERT_NE(nullptr, open());
    // Clicking the control while open closes the popup rather than opening it again.
    click(kControlRect.getCenter());
    EXPECT_EQ(nullptr, frame->getPopup()) << "a click on the control again closes it";
    ASSERT_NE(nullptr, open());
    frame->platformOnPopupFocusLost();
    EXPECT_EQ(nullptr, frame->getPopup());
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(2, menu->getCurrentIndex());
}

TEST_F(FrameWithOptionMenu, OnlyTheLeftButtonOpensAndOnlyAMenuWithEntries)
{
    click(kControlRect.getCenter(), kRButton);
    EXPECT_EQ(nullptr, frame->getPopup());

    auto* empty = new COptionMenu(CRect(10, 10, 20, 20), &log, 7);
    frame->addView(empty);
    click(CPoint(15, 15));
    EXPECT_EQ(nullptr, frame->getPopup());
}

TEST_F(FrameWithOptionMenu, RemovingTheControlOrClosingTheFrameWhileOpenClosesTheMenuSilently)
{
    OptionMenuPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    // Kept before removal, since the popup goes with the control.
    const CPoint onFive = popup->getEntryRect(5).getCenter();
    frame->removeView(menu);
    EXPECT_EQ(nullptr, frame->getPopup());
    // The click where entry 5 was reaches nothing and reports nothing.
    click(onFive);
    EXPECT_TRUE(log.lines.empty());

    menu = new COptionMenu(kControlRect, &log, 1012);
    menu->addEntry("Only");
    frame->addView(menu);
    ASSERT_NE(nullptr, open());
    // Closing with the popup open reports nothing; frame is then nulled so TearDown does not close
    // it a second time.
    frame->close();
    frame = nullptr;
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FrameWithOptionMenu, TheListenerMayRemoveTheControlWhileItHearsTheChoice)
{
    // The listener removes the control while it hears the change; the end notice still follows and
    // the frame is left with no views.
    log.onChange = [&](CControl* control) { frame->removeView(control); };
    OptionMenuPopup* popup = open();
    ASSERT_NE(nullptr, popup);
    click(popup->getEntryRect(4).getCenter());
    EXPECT_EQ((std::vector<std::string>{"begin 1012", "changed 1012 4", "end 1012"}), log.lines);
    EXPECT_EQ(0, frame->getNbViews());
}
