#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <vector>

#include "Pixels.h"
#include "XvfbHost.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/IPlatformBitmap.h"

using namespace VSTGUI;

namespace {

constexpr int kWidth = 200, kHeight = 100;

// Text over the background, to compare more than flat colour.
class Caption : public CView {
public:
    using CView::CView;
    void draw(CDrawContext* context) override
    {
        context->setFont(kNormalFont);
        context->setFontColor(kWhiteCColor);
        context->drawString("VEK K84", size);
        setDirty(false);
    }
};

class Clicks : public CView {
public:
    using CView::CView;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& state) override
    {
        points.push_back(where);
        buttons.push_back(state);
        return kMouseEventHandled;
    }
    std::vector<CPoint> points;
    std::vector<CButtonState> buttons;
};

// A frame with a background image, red over blue, and a caption.
CFrame* buildFrame(Clicks** clicks = nullptr)
{
    auto* frame = new CFrame(CRect(0, 0, kWidth, kHeight), nullptr);
    const auto png = Pixels::film(kWidth, kHeight / 2, {0xC02020, 0x2040C0});
    IPlatformBitmap* pixels = IPlatformBitmap::createFromMemory(png.data(), static_cast<uint32_t>(png.size()));
    auto* background = new CBitmap(pixels);
    pixels->forget();
    frame->setBackground(background);
    background->forget();
    frame->addView(new Caption(CRect(0, 30, kWidth, 70)));
    auto* view = new Clicks(CRect(0, 0, 40, 20));
    frame->addView(view);
    if (clicks)
        *clicks = view;
    return frame;
}

class X11FrameUnderXvfb : public XvfbHost {
protected:
    Window frameWindow() { return onlyChild(host); }

    static std::vector<uint32_t> rendering(cairo_surface_t* surface)
    {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back(Pixels::at(surface, x, y) & 0xFFFFFF);
        return pixels;
    }
};

} // namespace

TEST_F(X11FrameUnderXvfb, AChildFrameShowsWhatTheOffscreenFrameDraws)
{
    CFrame* offscreen = buildFrame();
    ASSERT_TRUE(offscreen->open(nullptr, PlatformType::kOffscreen));
    offscreen->idle();
    const std::vector<uint32_t> expected = rendering(offscreen->getBackBuffer());
    offscreen->close();

    CFrame* frame = buildFrame();
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host), PlatformType::kX11EmbedWindowID));
    const Window window = frameWindow();
    ASSERT_NE(0u, window) << "the frame is a child of the host's window";
    pumpUntil([&] { return screenshot(window, kWidth, kHeight) == expected; });

    const std::vector<uint32_t> shown = screenshot(window, kWidth, kHeight);
    ASSERT_EQ(expected.size(), shown.size());
    EXPECT_EQ(0xC02020u, shown[10 * kWidth + 10]) << "the background image's top half";
    EXPECT_EQ(0x2040C0u, shown[90 * kWidth + 10]) << "the background image's bottom half";
    int differing = 0;
    for (size_t i = 0; i < shown.size(); ++i)
        differing += shown[i] != expected[i];
    EXPECT_EQ(0, differing);
    frame->close();
}

TEST_F(X11FrameUnderXvfb, ButtonPressesReachTheViewsAndTwoQuickOnesMakeADoubleClick)
{
    Clicks* clicks = nullptr;
    CFrame* frame = buildFrame(&clicks);
    ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
    const Window window = frameWindow();
    sendButton(window, ButtonPress, Button1, 12, 7, 1000);
    sendButton(window, ButtonRelease, Button1, 12, 7, 1050);
    sendButton(window, ButtonPress, Button1, 13, 7, 1200);
    sendButton(window, ButtonRelease, Button1, 13, 7, 1250);
    pumpUntil([&] { return clicks->points.size() >= 2; });

    ASSERT_EQ(2u, clicks->points.size());
    EXPECT_EQ(CPoint(12, 7), clicks->points[0]);
    EXPECT_EQ(kLButton, clicks->buttons[0]());
    EXPECT_EQ(kLButton | kDoubleClick, clicks->buttons[1]());
    frame->close();
}

TEST_F(X11FrameUnderXvfb, OpeningOnAWindowThatDoesNotExistFails)
{
    CFrame* frame = buildFrame();
    EXPECT_FALSE(frame->open(reinterpret_cast<void*>(static_cast<uintptr_t>(0x7FFFFFF))));
    EXPECT_FALSE(frame->isOpen());
    frame->forget();
}
