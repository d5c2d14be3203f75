/*
 * Opens the preamplifier, separator, equaliser and main panel side by side in one offscreen frame,
 * powers them, and draws them. It then reads single pixels from the back buffer to see how the
 * equaliser's process key and lamp look as its value and power change. The pixels are compared
 * only with each other, before and after each change, so the test relies on no exact colour except
 * that the lit lamp's bits 16 to 23 rise by more than 64.
 */
#include <gtest/gtest.h>

#include "StripViewHarness.h"
#include "editor/MainPanel.h"
#include "editor/StripEditorK84.h"
#include "editor/StripEditorTX9.h"
#include "editor/StripSeparator.h"
#include "tests/platform/gui/Pixels.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

// The strips of one channel and the main panel, drawn from the built-in
// images where the stereo editor places them.
class DrawnStrips : public ::testing::Test {
protected:
    // Each open is asserted, so a panel that fails to open stops the case before any pixel is
    // read.
    void SetUp() override
    {
        ASSERT_TRUE(preamp.open(f.frame, CPoint(42, 7)));
        ASSERT_TRUE(separator.open(f.frame, CPoint(167, 7)));
        // The positions chain: preamp at 42 plus its width of 125 gives 167 for the separator,
        // plus the separator's 13 gives 180 for the equaliser, plus 125 gives 305 for the main
        // panel.
        ASSERT_TRUE(equaliser.open(f.frame, CPoint(kEqualiserX, 7)));
        ASSERT_TRUE(panel.open(f.frame, CPoint(305, 0)));
        // Powered on before the first draw, so the "off" pixels read later show an unpowered
        // process state, not an unpowered strip.
        for (StripEditor* view : views())
            view->setPowerOn(1);
        // Draws everything into the back buffer before any case reads a pixel.
        f.redraw();
    }
    void TearDown() override
    {
        // Closed here rather than in the destructor, so every container leaves the frame while the
        // frame is still open.
        for (StripEditor* view : views())
            view->close();
    }
    std::vector<StripEditor*> views() { return {&preamp, &separator, &equaliser, &panel}; }

    // Reads the frame's back buffer, so a change shows only after f.redraw() has drawn it.
    uint32_t pixel(int x, int y) { return Pixels::at(f.frame->getBackBuffer(), x, y); }

    // Frame x of the equaliser strip's left edge; the key and lamp positions below are given
    // relative to it.
    static constexpr int kEqualiserX = 180;

    StripFrame f;
    StripEditorTX9 preamp{&f.log, kIdDriveL};
    StripEditorK84 equaliser{&f.log, kIdProcL};
    StripSeparator separator{&f.log};
    MainPanel panel{&f.log};
};

} // namespace

TEST_F(DrawnStrips, ProcessLightsTheKeyAndTheLampWhichGoesDarkWithThePower)
{
    // Middles of the process key and of its lamp, in the frame.
    const int keyX = kEqualiserX + 98, keyY = 7 + 399;
    const int lampX = kEqualiserX + 96, lampY = 7 + 357;
    // Sampled with process out and power on, as the baseline for each later comparison.
    const uint32_t keyOff = pixel(keyX, keyY), lampOff = pixel(lampX, lampY);

    equaliser.setParameter(kIdProcL, 1.0);
    f.redraw();
    const uint32_t keyOn = pixel(keyX, keyY), lampOn = pixel(lampX, lampY);
    EXPECT_NE(keyOff, keyOn);
    EXPECT_NE(lampOff, lampOn);
    // Bits 16 to 23 of the lit lamp's pixel must exceed the unlit value by more than 64 levels,
    // not merely differ from it.
    EXPECT_GT((lampOn >> 16) & 0xFF, ((lampOff >> 16) & 0xFF) + 64) << "the lit lamp glows";

    // With power off, the lamp must return exactly to its unlit pixel. The key must still differ
    // from both its out look and its powered in look.
    equaliser.setPowerOn(0);
    f.redraw();
    EXPECT_EQ(lampOff, pixel(lampX, lampY)) << "unpowered, the lamp is dark";
    EXPECT_NE(keyOff, pixel(keyX, keyY)) << "the key keeps showing that it is in";
    EXPECT_NE(keyOn, pixel(keyX, keyY)) << "in its unpowered look";
}

