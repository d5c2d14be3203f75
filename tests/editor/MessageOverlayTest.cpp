/*
 * Builds CMessageOverlay boxes for messages of many shapes and checks how it wraps them into
 * lines. Each line fits 320 pixels of the small font, the lines joined give back the text less its
 * newlines, and no line starts inside a character. A closing hint ends every box, which is sized
 * by its line count and centred on whole pixels. A second test gives it a text far taller than the
 * editor and checks that lines from the middle give way.
 */
#include "editor/CMessageOverlay.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFontDesc.h"

using namespace VSTGUI;

namespace {

constexpr CCoord kTextWidth = 320;
constexpr char kClosingLine[] = "(Click to close.)";
// The full editor's window, of an odd height.
const CRect kEditorArea(0, 0, 394, 505);

// Appends piece the given number of times; zero or a negative count gives an empty string.
std::string repeated(const std::string& piece, int times)
{
    std::string text;
    while (times-- > 0)
        text += piece;
    return text;
}

} // namespace

// A message that does not fit the box goes on over the next lines; nothing
// of it is cut, a path breaks after a slash or a space where it can, and no
// character is split.
TEST(MessageOverlay, ALongLineGoesOnOverTheNextLinesAndNothingIsLost)
{
    const std::string longPath = "/home/user/" + repeated("Mastering Sessions/", 8) + "VEK K84 bank.vkb";
    const struct {
        const char* name;
        std::string text;
        size_t atLeastLines;
        bool breaksBetweenNames;
    } cases[] = {
        {"short lines stay as they are", "Could not save bank file:\nNo space left on device", 2, false},
        {"a long path", "Could not save bank file:\n\"" + longPath + "\"\nPermission denied", 5, true},
        {"no place to break", repeated("W", 120), 2, false},
        {"characters of two bytes", repeated("\xC3\xBC", 150), 2, false},
        {"bytes that are no character", repeated("\xA9", 200), 2, false},
        {"a first folder wider than the box", "\"/" + repeated("A", 80) + "/b.vkb\"", 2, false},
        {"an empty line", "", 1, false},
    };
    // A context used only for measuring string widths in the small font.
    const auto measure = CDrawContext::forMeasuring();
    measure->setFont(kNormalFontSmall);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CMessageOverlay overlay(kEditorArea, c.text);
        std::vector<std::string> lines = overlay.getLines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), kClosingLine);
        lines.pop_back();
        EXPECT_GE(lines.size(), c.atLeastLines);
        std::string shown;
        for (const std::string& line : lines) {
            EXPECT_LE(measure->getStringWidth(line.c_str()), kTextWidth) << line;
            // Only the empty message may leave a short line.
            EXPECT_TRUE(c.text.empty() || line.size() > 2) << "no line is left empty or nearly so: " << line;
            shown += line;
        }
        std::string unbroken = c.text;
        // Newlines are line breaks, not shown characters, so they are removed before comparing.
        unbroken.erase(std::remove(unbroken.begin(), unbroken.end(), '\n'), unbroken.end());
        EXPECT_EQ(shown, unbroken);
        // A byte whose top two bits are 10 is a UTF-8 continuation byte; the \xA9 case is made
        // only of such bytes, so only it may start a line with one.
        for (const std::string& line : lines)
            EXPECT_TRUE(line.empty() || (static_cast<unsigned char>(line[0]) & 0xC0) != 0x80 || line[0] == '\xA9')
                << line;
        if (c.breaksBetweenNames) {
            // From the second line to the third-from-last: the first is the headline, and the last
            // two hold the path's end and the reason.
            for (size_t i = 1; i + 2 < lines.size(); ++i)
                EXPECT_TRUE(lines[i].back() == '/' || lines[i].back() == ' ') << lines[i];
        }
        // Each line, the hint included, takes 16 pixels plus 20 for the box, so two message lines
        // and the hint give 3 × 16 + 20 = 68; the width is 340.
        EXPECT_EQ(overlay.getViewSize().getHeight(), static_cast<CCoord>(lines.size() + 1) * 16 + 20);
        EXPECT_EQ(overlay.getViewSize().getWidth(), 340);
        const CRect& box = overlay.getViewSize();
        // An editor 505 high has its centre at 252.5, so a box 68 high placed at a whole-pixel top
        // of 218 or 219 is within half a pixel of it.
        EXPECT_NEAR(box.getCenter().y, kEditorArea.getCenter().y, 0.5);
        EXPECT_TRUE(box.left == std::floor(box.left) && box.top == std::floor(box.top)) << "on whole pixels";
    }
}

// A path too long for the editor's height gives up the lines in its middle:
// the headline, the file's name, the reason and the closing hint are seen.
TEST(MessageOverlay, LinesBeyondTheEditorsHeightGiveWayInTheMiddle)
{
    const std::string text = "Could not load bank file:\n\"/" + repeated("Folder/", 400) + "bank.vkb\"\nIs a directory";
    // At each height the box fills it to within one 16-pixel line, and exactly one marker line
    // stands where lines were dropped.
    for (const CCoord height : {480., 200.}) {
        SCOPED_TRACE(height);
        const CMessageOverlay overlay(CRect(0, 0, 394, height), text);
        const std::vector<std::string>& lines = overlay.getLines();
        EXPECT_LE(overlay.getViewSize().getHeight(), height);
        EXPECT_GE(overlay.getViewSize().getHeight(), height - 16);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "Could not load bank file:");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "\xE2\x80\xA6"), 1);
        EXPECT_EQ(lines[lines.size() - 3].substr(lines[lines.size() - 3].size() - 9), "bank.vkb\"");
        EXPECT_EQ(lines[lines.size() - 2], "Is a directory");
        EXPECT_EQ(lines.back(), kClosingLine);
    }
}
