/*
 * Tests drawing into the back buffer of a 40 x 20 offscreen frame with a grey background: PNG
 * decoding, film frames, regions, alpha, redraws limited to dirty views, container backgrounds,
 * text and disabled backgrounds. Pixels::film builds a PNG of 4 x 4 frames stacked downward, so
 * the fixture's film is 4 x 12 with red, green and blue frames from the top. Each test sets up
 * views, calls idle() to paint, then reads back pixels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "Pixels.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CairoBitmap.h"
#include "platform/gui/IPlatformBitmap.h"

using namespace VSTGUI;

namespace {

// Opaque colours with alpha in the top byte, then red, green and blue, as the tests read them back
// with Pixels::at.
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kGrey = 0xFF7F7F7F;

// The platform bitmap is released once handed to the CBitmap; a failed decode still yields a
// CBitmap, built over null.
CBitmap* decode(const std::vector<unsigned char>& png)
{
    IPlatformBitmap* pixels = IPlatformBitmap::createFromMemory(png.data(), static_cast<uint32_t>(png.size()));
    auto* bitmap = new CBitmap(pixels);
    if (pixels)
        pixels->forget();
    return bitmap;
}

// Draws a film frame or a region of a bitmap when asked to.
class BitmapView : public CView {
public:
    BitmapView(const CRect& size, CBitmap* bitmap) : CView(size), bitmap(bitmap) {}
    // With frame set it draws that 4-pixel-tall film frame, otherwise the region at offset;
    // setDirty(false) keeps the next idle from redrawing it, which draws counts.
    void draw(CDrawContext* context) override
    {
        if (frame)
            bitmap->drawFrame(context, size, *frame, 4, alpha);
        else
            bitmap->draw(context, size, offset, alpha);
        ++draws;
        setDirty(false);
    }
    CBitmap* bitmap;
    std::optional<int> frame;
    CPoint offset;
    float alpha = 1.f;
    int draws = 0;
};

class Drawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CFrame(CRect(0, 0, 40, 20), nullptr);
        frame->setBackgroundColor(kGreyCColor);
        ASSERT_TRUE(frame->open(nullptr, PlatformType::kOffscreen));
        // Three 4 x 4 frames stacked give the 4 x 12 film the first test checks.
        film = decode(Pixels::film(4, 4, {0xFF0000, 0x00FF00, 0x0000FF}));
    }
    void TearDown() override
    {
        film->forget();
        frame->close();
    }
    BitmapView* addView(const CRect& rect)
    {
        auto* view = new BitmapView(rect, film);
        frame->addView(view);
        return view;
    }
    uint32_t pixel(int x, int y) { return Pixels::at(frame->getBackBuffer(), x, y); }

    CFrame* frame = nullptr;
    CBitmap* film = nullptr;
};

} // namespace

TEST_F(Drawing, APngIsDecodedToItsSize)
{
    EXPECT_EQ(4, film->getWidth());
    EXPECT_EQ(12, film->getHeight());
    const unsigned char garbage[] = {1, 2, 3, 4};
    // Random bytes and a PNG missing its last 10 bytes must both fail to decode rather than give a
    // bitmap.
    EXPECT_EQ(nullptr, IPlatformBitmap::createFromMemory(garbage, sizeof(garbage)));
    auto png = Pixels::film(4, 4, {0xFF0000});
    EXPECT_EQ(nullptr, IPlatformBitmap::createFromMemory(png.data(), static_cast<uint32_t>(png.size() - 10)))
        << "truncated";
}

TEST_F(Drawing, BitmapsOverSharedPixelsDrawThemThroughSurfacesOfTheirOwnAndKeepThemAlive)
{
    const auto png = Pixels::film(4, 4, {0xFF0000, 0x00FF00, 0x0000FF});
    bool freed = false;
    // The deleter raises freed, so the test can see exactly when the last holder of the decoded
    // surface lets go.
    std::shared_ptr<cairo_surface_t> shared(
        CairoBitmap::decodePngSurface(png.data(), static_cast<uint32_t>(png.size())), [&freed](cairo_surface_t* s) {
            cairo_surface_destroy(s);
            freed = true;
        });
    ASSERT_NE(nullptr, shared);
    auto* first = new CairoBitmap(shared);
    auto* second = new CairoBitmap(shared);
    // After the reset, the two CairoBitmaps hold the only references to the decoded pixels.
    shared.reset();
    // Each bitmap has a cairo surface of its own, but both point at the same pixel data.
    EXPECT_NE(first->getSurface(), second->getSurface());
    EXPECT_EQ(cairo_image_surface_get_data(first->getSurface()), cairo_image_surface_get_data(second->getSurface()));
    EXPECT_EQ(4, first->getSize().x);
    EXPECT_EQ(12, first->getSize().y);

    film->setPlatformBitmap(first);
    first->forget();
    BitmapView* view = addView(CRect(10, 10, 14, 14));
    // Frame 1 of the film is the green one.
    view->frame = 1;
    frame->idle();
    EXPECT_EQ(kGreen, pixel(11, 11));

    film->setPlatformBitmap(nullptr);
    // first was released earlier and is now detached from the film, yet the pixels stay until
    // second goes too.
    EXPECT_FALSE(freed) << "the second bitmap still draws them";
    second->forget();
    EXPECT_TRUE(freed);
}

TEST_F(Drawing, AFilmFrameIsDrawnAndAnIndexOutsideTheFilmIsHeldToIt)
{
    const struct {
        int frame;
        uint32_t colour;
    } cases[] = {{0, kRed}, {1, kGreen}, {2, kBlue}, {3, kBlue}, {-1000, kRed}, {1000, kBlue}};
    for (const auto& c : cases) {
        BitmapView* view = addView(CRect(10, 10, 14, 14));
        view->frame = c.frame;
        frame->idle();
        EXPECT_EQ(c.colour, pixel(11, 11)) << c.frame;
        EXPECT_EQ(c.colour, pixel(13, 13)) << c.frame;
        // The view spans x 10..14 with its right edge excluded, so x 14 stays background.
        EXPECT_EQ(kGrey, pixel(14, 13)) << "nothing drawn beside the view";
        frame->removeView(view);
        frame->idle();
    }
}

TEST_F(Drawing, ARegionReachingOutOfTheBitmapDrawsOnlyTheBitmapsPart)
{
    BitmapView* view = addView(CRect(0, 0, 4, 8));
    // Offset y 8 starts at the blue frame; the 8-tall view reaches to film row 16, but the film
    // ends at 12, so view rows 4..7 stay grey.
    view->offset = CPoint(0, 8);
    frame->idle();
    EXPECT_EQ(kBlue, pixel(0, 3));
    EXPECT_EQ(kGrey, pixel(0, 4));
    EXPECT_EQ(kGrey, pixel(3, 7));
}

TEST_F(Drawing, AlphaBlendsTheBitmapOverWhatIsBeneath)
{
    BitmapView* view = addView(CRect(0, 0, 4, 4));
    view->offset = CPoint(0, 8);
    // Blue at half alpha over grey 0x7F gives about 0x3F for red and green and (0xFF + 0x7F) / 2 ≈
    // 0xBF for blue.
    view->alpha = 0.5f;
    frame->idle();
    const uint32_t p = pixel(1, 1);
    EXPECT_NEAR(0x3F, (p >> 16) & 255, 1);
    EXPECT_NEAR(0x3F, (p >> 8) & 255, 1);
    EXPECT_NEAR(0xBF, p & 255, 1);
}

TEST_F(Drawing, IdleRedrawsOnlyTheDirtyViews)
{
    BitmapView* left = addView(CRect(0, 0, 4, 4));
    BitmapView* right = addView(CRect(20, 0, 24, 4));
    // Both views are new, so the first idle draws each once.
    frame->idle();
    EXPECT_EQ(1, left->draws);
    EXPECT_EQ(1, right->draws);
    frame->idle();
    EXPECT_EQ(1, left->draws) << "nothing changed";
    right->setDirty(true);
    frame->idle();
    EXPECT_EQ(1, left->draws);
    EXPECT_EQ(2, right->draws);
}

// A view whose edges fall inside pixels, redrawn alone, leaves every pixel
// as it was: each pixel it touches gets the background whole under it again.
TEST_F(Drawing, ARedrawOfAViewBetweenPixelsChangesNoPixel)
{
    // The view's top and bottom edges cut through pixel rows 0 and 3; a redraw that blended the
    // half-transparent bitmap over its own last drawing, instead of over fresh background, would
    // darken those rows.
    BitmapView* view = addView(CRect(2, 0.5, 6, 3.5));
    view->offset = CPoint(0, 8);
    view->alpha = 0.5f;
    frame->idle();
    std::vector<uint32_t> drawn;
    // The snapshot covers the view's pixels plus a margin around them.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x)
            drawn.push_back(pixel(x, y));
    for (int redraw = 1; redraw <= 2; ++redraw) {
        view->setDirty(true);
        frame->idle();
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(drawn[y * 8 + x], pixel(x, y)) << "(" << x << ", " << y << ") after redraw " << redraw;
    }
}

TEST_F(Drawing, AContainerShowsItsBackgroundFromItsOffsetUnderItsChildren)
{
    // The container covers frame x 20..24, y 0..8; its background starts 4 rows down the film, so
    // green shows at its top, and the child in its lower half draws the film's first, red, frame.
    auto* container = new CViewContainer(CRect(20, 0, 24, 8));
    container->setBackground(film);
    container->setBackgroundOffset(CPoint(0, 4));
    frame->addView(container);
    auto* child = new BitmapView(CRect(0, 4, 4, 8), film);
    child->offset = CPoint(0, 0);
    container->addView(child);
    frame->idle();
    EXPECT_EQ(kGreen, pixel(21, 1));
    EXPECT_EQ(kRed, pixel(21, 5)) << "the child, in the container's coordinates";
    EXPECT_EQ(kGrey, pixel(25, 1));
}

TEST_F(Drawing, TextIsDrawnInTheFontColourCentredInItsRectangle)
{
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 200, 60);
    {
        CDrawContext context(surface);
        context.setFont(kNormalFont);
        context.setFontColor(CColor(255, 255, 255, 255));
        context.drawString("HHHHH", CRect(0, 0, 200, 60));
    }
    // The box holding every pixel with alpha above 128, that is, the inked text.
    int minX = 200, maxX = -1, minY = 60, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            if ((Pixels::at(surface, x, y) >> 24) > 128) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    cairo_surface_destroy(surface);
    ASSERT_GE(maxX, 0) << "no text drawn";
    // (minX + maxX + 1) / 2 is the middle of the inked span; ink over x 80..119 gives 100.
    EXPECT_NEAR(100, (minX + maxX + 1) / 2.0, 2);
    // Capitals stand on the baseline: their middle lies near the centre line.
    EXPECT_NEAR(30, (minY + maxY + 1) / 2.0, 2.5);
    EXPECT_NEAR(9, maxY - minY + 1, 1.5) << "cap height of a 12-point sans serif";
}

TEST_F(Drawing, AStringCutInsideACharacterStillDrawsAndSpoilsNothingDrawnAfterIt)
{
    // A name cut to its bytes after the first of the two of "ü".
    const char* cut = "Gr\xC3";
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 40);
    CCoord width = 0;
    {
        CDrawContext context(surface);
        context.setFont(kNormalFont);
        width = context.getStringWidth(cut);
        context.drawString(cut, CRect(0, 0, 100, 20), kLeftText);
        context.setFillColor(CColor(255, 0, 0));
        // A filled rectangle drawn after the string shows the context still draws normally.
        context.drawRect(CRect(0, 30, 10, 40), kDrawFilled);
    }
    int inked = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            inked += (Pixels::at(surface, x, y) >> 24) > 128;
    // Read before the surface is destroyed on the next line.
    EXPECT_EQ(kRed, Pixels::at(surface, 5, 35));
    cairo_surface_destroy(surface);
    EXPECT_GT(inked, 0);
    EXPECT_GT(width, 0);
}

TEST_F(Drawing, AViewWhoseMouseIsDisabledShowsItsDisabledBackground)
{
    auto* view = new CView(CRect(0, 0, 4, 4));
    view->setBackground(film);
    frame->addView(view);
    CBitmap* disabled = decode(Pixels::film(4, 4, {0x0000FF}));
    view->setDisabledBackground(disabled);
    disabled->forget();
    frame->idle();
    EXPECT_EQ(kRed, pixel(1, 1));
    // Disabling the mouse alone does not repaint; setDirty makes idle draw the view again, now
    // with the disabled background.
    view->setMouseEnabled(false);
    view->setDirty(true);
    frame->idle();
    EXPECT_EQ(kBlue, pixel(1, 1));
}

TEST(CBitmap, AnEmptyBitmapHasItsSizeAndNoVisiblePixels)
{
    CBitmap bitmap(400, 350);
    EXPECT_EQ(400, bitmap.getWidth());
    EXPECT_EQ(350, bitmap.getHeight());
    // A bitmap whose resource is not loaded reports no width.
    CBitmap unloaded{CResourceDescription(10007)};
    EXPECT_FALSE(unloaded.isLoaded());
    EXPECT_EQ(0, unloaded.getWidth());
}
