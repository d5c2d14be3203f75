/*
 * Checks the two channel-off lamp buttons and the power lamp against draw contexts from the
 * control harness, one that records bitmap copies and one that holds the frame's pixels. The
 * CBlinkLEDButton tests set power, value and lamp strength directly and read back what it draws.
 * One of them steps its pulse from a real CVSTGUITimer through the run loop and samples a pixel
 * after each pump. The CPowerLED tests check which bitmap, frame and offset each power and value
 * pair selects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "ControlHarness.h"
#include "editor/CBlinkLEDButton.h"
#include "editor/CPowerLED.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/RunLoop.h"
#include "tests/platform/gui/Pixels.h"

using namespace VSTGUI;

namespace {

// Colours in 0xRRGGBB form; the pulse film has the red frame first and the green one second, so
// the green channel tells how much of the lit frame shows.
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00;

// Green channel of the frame's pixel at (x, y) of the container.
int greenAt(ControlFrame& frame, int x, int y)
{
    // Shifting right by 8 and masking with 0xFF keeps the middle byte of an 0xRRGGBB pixel; kLeft
    // and kTop turn container coordinates into frame coordinates.
    return (Pixels::at(frame.pixels(), static_cast<int>(ControlFrame::kLeft) + x,
                       static_cast<int>(ControlFrame::kTop) + y)
            >> 8)
           & 0xFF;
}

// Calls the button's own pulse step whenever the timer fires.
struct PulseDriver : CBaseObject {
    explicit PulseDriver(CBlinkLEDButton* button) : button(button) {}
    CMessageResult notify(CBaseObject*, IdStringPtr message) override
    {
        // Only the timer's message steps the pulse; any other notification is acknowledged and
        // ignored.
        if (std::strcmp(message, CVSTGUITimer::kMsgTimer) == 0)
            button->idle();
        return kMessageNotified;
    }
    // Not owned here; the test adds the button to its frame.
    CBlinkLEDButton* button;
};

} // namespace

TEST(CBlinkLEDButton, LaysTheLitFrameOverTheUnlitOneAtTheLampsStrength)
{
    // The channel-off buttons draw 22 pixels of the 36-pixel frames.
    CBitmap* image = blankBitmap(44, 72);
    CBlinkLEDButton button(CRect(5, 286, 49, 308), nullptr, 1, image, false, 0);
    image->forget();
    button.setValue(1.f);
    // The lamp strength of 0.4 becomes the opacity of the lit copy in the powered case.
    button.setLedState(0.4f);

    const struct {
        int power;
        std::vector<std::pair<CCoord, float>> copies; // source y and opacity
    } cases[] = {
        {1, {{0, 1.f}, {36, 0.4f}}},
        {0, {{0, 1.f}}},
    };
    // Powered with value 1 draws two copies, the unlit frame opaque and then the lit frame at 0.4;
    // unpowered draws only the unlit one, and the ASSERT on the count stops before indexing past
    // the log.
    for (const auto& c : cases) {
        button.setPower(c.power);
        BitmapLog context;
        button.draw(&context);
        ASSERT_EQ(c.copies.size(), context.copies.size()) << c.power;
        for (size_t i = 0; i < c.copies.size(); ++i) {
            EXPECT_EQ(CRect(5, 286, 49, 308), context.copies[i].dest);
            EXPECT_EQ(CPoint(0, c.copies[i].first), context.copies[i].offset) << c.power << " " << i;
            EXPECT_EQ(c.copies[i].second, context.copies[i].alpha) << c.power << " " << i;
        }
    }
}

TEST(CBlinkLEDButton, ItsOwnPulseRisesAndFallsOnTheHundredMillisecondTimer)
{
    ControlFrame frame;
    CBitmap* film = decodedBitmap(Pixels::film(44, 36, {kRed, kGreen}));
    auto* button = frame.add(new CBlinkLEDButton(CRect(5, 286, 49, 308), nullptr, 1, film, false, 0));
    film->forget();
    button->setPower(1);
    button->setValue(1.f);

    PulseDriver driver(button);
    // A repeating 100 ms timer notifying the driver; pumping the run loop to each later multiple
    // of 100 ms makes one tick, 17 in all.
    auto* timer = new CVSTGUITimer(&driver, 100, true);
    const auto started = RunLoop::Clock::now();
    std::vector<float> levels;
    std::vector<int> greens;
    for (int tick = 1; tick <= 17; ++tick) {
        RunLoop::instance().pump(started + std::chrono::milliseconds(100 * tick));
        levels.push_back(button->getLedState());
        greens.push_back(greenAt(frame, 20, 296));
    }
    // Releases the test's reference to the timer before the driver it notifies goes out of scope.
    timer->forget();

    // From dark it rises 0.28 of the way to 1.1, turns above 1, falls 0.28
    // of the way to -0.1 and turns below 0: a period of 16 ticks.
    const float expected[] = {0.308f,  0.52976f, 0.689427f, 0.804388f, 0.887159f, 0.946755f,
                              0.989663f, 1.1f,   0.764f,    0.52208f,  0.347898f, 0.222486f,
                              0.13219f,  0.067178f, 0.020368f, -0.1f,   0.236f};
    // Worked from the rule above: 0.28 × 1.1 = 0.308 at tick 1, then 0.308 + 0.28 × (1.1 − 0.308)
    // = 0.52976; after 0.989663 the next step would pass 1, so tick 8 reads 1.1, and the fall
    // starts at 1.1 − 0.28 × 1.2 = 0.764.
    ASSERT_EQ(std::size(expected), levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(expected[i], levels[i], 2e-6) << "tick " << i + 1;

    // Each tick is redrawn: the lit (green) frame shows at the lamp's strength.
    EXPECT_NEAR(0.308 * 255, greens[0], 1.5);
    // Strengths outside 0 to 1 are clamped when drawn: 1.1 gives a full 255 and -0.1 gives 0,
    // while 0.308 gives about 78.5.
    EXPECT_EQ(255, greens[7]) << "above full strength it is fully lit";
    EXPECT_EQ(0, greens[15]) << "below nothing it is unlit";
}

TEST(CBlinkLEDButton, ItsOwnPulseRestsFullyLitWhileUnpoweredOrOff)
{
    // No bitmap is needed, since only the strength and the dirty flag are checked.
    CBlinkLEDButton button(CRect(0, 0, 44, 22), nullptr, 1, nullptr, false, 0);
    // Unpowered with value 1 and powered with value 0.5 both count as off here; idle must set the
    // strength back to 1 and mark the button for redraw after it was cleaned.
    for (const auto& state : {std::pair<int, float>{0, 1.f}, {1, 0.5f}}) {
        button.setPower(state.first);
        button.setValue(state.second);
        button.setLedState(0.3f);
        button.setDirty(false);
        button.idle();
        EXPECT_EQ(1.f, button.getLedState());
        EXPECT_TRUE(button.isDirty());
    }
}

TEST(CPowerLED, ShowsTheFrameOfItsValueOnlyWhilePowered)
{
    CBitmap* image = blankBitmap(21, 44);
    // Two frames of 22 in a 21 by 44 image.
    CPowerLED lamp(CRect(86, 346, 107, 368), nullptr, 0, 2, 22, image, CPoint(0, 0));
    image->forget();

    const struct {
        int power;
        float value;
        CCoord sourceY;
    } cases[] = {{1, 0.f, 0}, {1, 0.6f, 22}, {1, 1.f, 22}, {0, 1.f, 0}};
    // When powered, 0 shows y 0 and any value above it (0.6 and 1 alike) shows y 22; power off
    // shows y 0 whatever the value, and each draw clears the dirty flag.
    for (const auto& c : cases) {
        lamp.setPower(c.power);
        lamp.setValue(c.value);
        BitmapLog context;
        lamp.draw(&context);
        ASSERT_EQ(1u, context.copies.size());
        EXPECT_EQ(image, context.copies[0].bitmap);
        EXPECT_EQ(CRect(86, 346, 107, 368), context.copies[0].dest);
        EXPECT_EQ(CPoint(0, c.sourceY), context.copies[0].offset) << c.power << " " << c.value;
        EXPECT_FALSE(lamp.isDirty());
    }
}

TEST(CPowerLED, CountsFromItsOffsetAndShowsItsDisabledImageWhileTheMouseIsOff)
{
    CBitmap* image = blankBitmap(30, 60);
    CBitmap* disabled = blankBitmap(30, 60);
    // The offset (4, 6) is added to the chosen frame's source position: value 1 selects y 22, so
    // the copies start at (4, 28).
    CPowerLED lamp(CRect(0, 0, 21, 22), nullptr, 0, 2, 22, image, CPoint(4, 6));
    lamp.setDisabledBackground(disabled);
    image->forget();
    disabled->forget();
    lamp.setPower(1);
    lamp.setValue(1.f);

    BitmapLog context;
    lamp.draw(&context);
    // Disabling the mouse swaps in the disabled bitmap at the same offset; one log records both
    // draws.
    lamp.setMouseEnabled(false);
    lamp.draw(&context);
    ASSERT_EQ(2u, context.copies.size());
    EXPECT_EQ(image, context.copies[0].bitmap);
    EXPECT_EQ(CPoint(4, 28), context.copies[0].offset);
    EXPECT_EQ(disabled, context.copies[1].bitmap);
    EXPECT_EQ(CPoint(4, 28), context.copies[1].offset);
}
