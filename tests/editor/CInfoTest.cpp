/*
 * Tests the CInfo overlay: the latency line it formats from a latency in seconds, how an overlong
 * line is cut, what it draws, and how clicks toggle its value. RecordingContext logs each
 * rectangle and string together with the fill colour, font and text colour current when it was
 * drawn, so the drawing test can check every line's state. Listener collects each value it hears
 * and counts begin and end edits, which shows each click sends exactly one notice.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "editor/CInfo.h"
#include "platform/gui/CControlListener.h"
#include "platform/gui/CDrawContext.h"

using namespace VSTGUI;

namespace {

// Records the rectangles and lines of text drawn, with the state they were
// drawn in.
class RecordingContext : public CDrawContext {
public:
    struct Text {
        std::string text;
        CRect rect;
        std::string font;
        CCoord size;
        CColor colour;
    };

    // The drawing state needs a surface; the context keeps it alive.
    RecordingContext() : CDrawContext(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1))
    {
        // Drops the reference the surface was created with, so the one held through cr is the only
        // one left.
        cairo_surface_destroy(cairo_get_target(cr));
    }

    void drawRect(const CRect& rect, const CDrawStyle style) override
    {
        // Only filled rectangles log the fill colour; any other style is logged as fully
        // transparent, so a framed outline can't pass for the panel.
        fills.push_back({rect, style == kDrawFilled ? fillColor : CColor(0, 0, 0, 0)});
    }
    void drawString(const char* string, const CRect& rect, const CHoriTxtAlign, bool) override
    {
        // Font and colour are read at call time, so each entry holds the state set just before
        // that line was drawn.
        texts.push_back({string, rect, font.getName(), font.getSize(), fontColor});
    }

    std::vector<std::pair<CRect, CColor>> fills;
    std::vector<Text> texts;
};

struct Listener : CControlListener {
    void valueChanged(CControl* control) override { values.push_back(control->getValue()); }
    void controlBeginEdit(CControl*) override { ++begins; }
    void controlEndEdit(CControl*) override { ++ends; }
    std::vector<float> values;
    int begins = 0;
    int ends = 0;
};

constexpr CCoord kWidth = 394;
// The drawing test expects the single panel fill to cover exactly kWidth by this height.
constexpr CCoord kHeight = Edition::kIsStereo ? 480 : 505;

} // namespace

TEST(CInfo, TheLatencyLineNamesTheMillisecondsAndTheSampleCount)
{
    // Before any setLatency call, the line already reads the same as the 120 / 44100 case below.
    CInfo info(CRect(0, 0, kWidth, kHeight), nullptr, 60, nullptr);
    EXPECT_STREQ("Latency: 2.72 ms, 120 samples", info.getLatencyText()) << "before the first notice";

    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {120.f / 44100.f, "Latency: 2.72 ms, 120 samples"},
        {120.f / 48000.f, "Latency: 2.50 ms, 120 samples"},
        {96.f / 96000.f, "Latency: 1.00 ms, 96 samples"},
        {0.f, "Latency: 0.00 ms, 0 samples"},
        {0.00075f, "Latency: 0.75 ms, 96 samples"},
        {0.001875f, "Latency: 1.88 ms, 120 samples"},
        {0.0007499f, "Latency: 0.75 ms, 0 samples"},
    };
    // The dirty flag is cleared before each case. The first case gives the same text as the line
    // before it, yet the view must still be marked dirty. The sample count ignores the rate:
    // 0.7499 ms gives 0, 0.75 and 1.00 ms give 96, and 1.875 ms and above give 120.
    for (const auto& c : cases) {
        info.setDirty(false);
        info.setLatency(c.seconds);
        EXPECT_STREQ(c.text, info.getLatencyText()) << c.seconds;
        EXPECT_TRUE(info.isDirty());
    }
}

TEST(CInfo, TheSampleCountChangesExactlyAtItsThresholds)
{
    // The thresholds hold for the milliseconds as the line computes them.
    ASSERT_EQ(0.75f, 0.00075f * 1000.f);
    // If either product rounded below its threshold, the checks below would test the side just
    // under it.
    ASSERT_EQ(1.875f, 0.001875f * 1000.f);
    CInfo info(CRect(0, 0, kWidth, kHeight), nullptr, 60, nullptr);
    info.setLatency(0.00075f);
    EXPECT_NE(nullptr, std::strstr(info.getLatencyText(), " 96 samples"));
    info.setLatency(0.001875f);
    EXPECT_NE(nullptr, std::strstr(info.getLatencyText(), " 120 samples"));
}

TEST(CInfo, ALatencyTooLongForTheLineIsCutToItsBuffer)
{
    CInfo info(CRect(0, 0, kWidth, kHeight), nullptr, 60, nullptr);
    info.setLatency(2.f);
    // The full line would be 32 characters (9 + 7 + 5 + 3 + 8). It is held to 31, so the final "s"
    // is lost.
    EXPECT_STREQ("Latency: 2000.00 ms, 120 sample", info.getLatencyText());
    info.setLatency(1e30f);
    // A far longer number is held to the same 31 characters.
    EXPECT_EQ(31u, std::strlen(info.getLatencyText()));
}

TEST(CInfo, DrawsItsPanelAndSevenCentredLines)
{
    CInfo info(CRect(0, 0, kWidth, kHeight), nullptr, 60, nullptr);
    info.setLatency(96.f / 96000.f);
    RecordingContext context;
    info.draw(&context);

    ASSERT_EQ(1u, context.fills.size());
    EXPECT_EQ(CRect(0, 0, kWidth, kHeight), context.fills[0].first);
    EXPECT_EQ(CColor(10, 10, 10, 180), context.fills[0].second);

    // The version line sits right of the panel's centre by an edition-dependent shift and one
    // pixel lower than the name.
    const CCoord versionShift = Edition::kIsStereo ? 50 : 43;
    const CCoord versionSize = Edition::kIsStereo ? 9 : 10;
    const struct {
        const char* text;
        CCoord centreX;
        CCoord centreY;
        CCoord size;
    } expected[] = {
        {Edition::kProductName, 197, 120, 12},
        {"v.1.5.0", 197 + versionShift, 121, versionSize},
        {"by", 197, 140, 12},
        {nullptr, 197, 160, 12},
        {nullptr, 197, 180, 12},
        {"VST PlugIn Technology by Steinberg", 197, 210, 12},
        {"Latency: 1.00 ms, 96 samples", 197, 290, 12},
    };
    ASSERT_EQ(std::size(expected), context.texts.size());
    // Lines given as nullptr in the table only need some text; every line is 240 high, centred on
    // its own y, so the rectangles overlap.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const RecordingContext::Text& line = context.texts[i];
        if (expected[i].text)
            EXPECT_EQ(expected[i].text, line.text) << i;
        else
            EXPECT_FALSE(line.text.empty()) << i;
        EXPECT_EQ(expected[i].centreX, line.rect.getCenter().x) << i;
        EXPECT_EQ(expected[i].centreY, line.rect.getCenter().y) << i;
        EXPECT_EQ(240, line.rect.getHeight()) << i;
        EXPECT_EQ("Arial", line.font) << i;
        EXPECT_EQ(expected[i].size, line.size) << i;
        EXPECT_EQ(CColor(223, 222, 223, 255), line.colour) << i;
    }
    // Drawing clears the dirty flag that setLatency set.
    EXPECT_FALSE(info.isDirty());
}

TEST(CInfo, ALeftClickTogglesItsValueAndTellsTheListenerOnce)
{
    Listener listener;
    CInfo info(CRect(0, 0, kWidth, kHeight), &listener, 60, nullptr);
    CPoint where(10, 10);
    // Shift makes no difference: both left clicks toggle, giving 1 then 0, each with one begin and
    // one end.
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, info.onMouseDown(where, kLButton));
    EXPECT_EQ(kMouseDownEventHandledButDontNeedMovedOrUpEvents, info.onMouseDown(where, kLButton | kShift));
    EXPECT_EQ((std::vector<float>{1.f, 0.f}), listener.values);
    EXPECT_EQ(2, listener.begins);
    EXPECT_EQ(2, listener.ends);

    // A right click leaves the overlay as it is.
    EXPECT_EQ(kMouseEventNotHandled, info.onMouseDown(where, kRButton));
    EXPECT_EQ(2u, listener.values.size());
    // The value stays at 0, where the second left click left it.
    EXPECT_EQ(0.f, info.getValue());
}
