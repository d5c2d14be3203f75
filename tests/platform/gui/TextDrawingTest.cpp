/*
 * Draws text onto offscreen cairo ARGB surfaces through the kit's CDrawContext and compares the
 * ink with what cairo's own text calls make in the same font. The checks are that characters the
 * font has come out unchanged, that characters it lacks come from another font on the same line,
 * and that a mixed line matches its parts drawn side by side. Ink crops a surface to the box of
 * its non-transparent pixels and then destroys the surface. CairoAlone exposes the context's cairo
 * handle after selecting the font, for drawnByCairoAlone, cairoWidth and
 * fontLacksEveryCharacterOf.
 */
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Pixels.h"
#include "platform/gui/CDrawContext.h"

using namespace VSTGUI;

namespace {

constexpr int kWidth = 400, kHeight = 40;

// Where text left ink on a transparent surface, and that ink, cut to its box.
struct Ink {
    // The bounds start inverted so that the first inked pixel sets all four. With no ink, right
    // stays -1, which is what empty() tests.
    int left = kWidth, top = kHeight, right = -1, bottom = -1;
    std::vector<uint32_t> pixels;

    // Takes the surface and destroys it, so no caller may use a surface after wrapping it in Ink.
    explicit Ink(cairo_surface_t* surface)
    {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Pixels::at(surface, x, y) != 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        // On an empty surface top is 40 and bottom is -1, so nothing is copied.
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                pixels.push_back(Pixels::at(surface, x, y));
        cairo_surface_destroy(surface);
    }
    bool empty() const { return right < 0; }
    // The same shapes, wherever they stand.
    bool looksLike(const Ink& other) const
    {
        // Only the box size and the cropped pixels are compared. The same glyph drawn at x 4 and
        // at x 10 therefore looks alike.
        return right - left == other.right - other.left && bottom - top == other.bottom - other.top
               && pixels == other.pixels;
    }
};

cairo_surface_t* blank()
{
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
}

// Each part drawn left-aligned after the width the kit measures for those
// before it.
cairo_surface_t* drawnSideBySide(const std::vector<std::string>& parts, const CFontDesc& font, bool antialias = true)
{
    cairo_surface_t* surface = blank();
    CDrawContext context(surface);
    context.setFont(&font);
    // Starts at x 4, the same x at which drawnByCairoAlone moves the pen, so both drawings line
    // up.
    CCoord x = 4;
    for (const std::string& part : parts) {
        context.drawString(part.c_str(), CRect(x, 0, kWidth, kHeight), kLeftText, antialias);
        // Each part starts where the kit says the previous one ended. A gap or overlap here would
        // make the side-by-side drawing differ from the whole line.
        x += context.getStringWidth(part.c_str());
    }
    return surface;
}

cairo_surface_t* drawn(const std::string& text, const CFontDesc& font, bool antialias = true)
{
    return drawnSideBySide({text}, font, antialias);
}

// The kit's context with its font selected, for drawing or measuring with
// cairo's own text calls in that font alone.
class CairoAlone : public CDrawContext {
public:
    CairoAlone(cairo_surface_t* surface, const CFontDesc& font, bool antialias) : CDrawContext(surface)
    {
        setFont(&font);
        selectFont(antialias);
    }
    cairo_t* cairo() const { return cr; }
};

// The text in that one font, a character it lacks as its missing-glyph box.
cairo_surface_t* drawnByCairoAlone(const std::string& text, const CFontDesc& font, bool antialias = true)
{
    cairo_surface_t* surface = blank();
    const CairoAlone context(surface, font, antialias);
    // White ink with the baseline at y 20, half of kHeight; the context goes away on return but
    // the surface stays with the caller.
    cairo_set_source_rgb(context.cairo(), 1, 1, 1);
    cairo_move_to(context.cairo(), 4, kHeight / 2);
    cairo_show_text(context.cairo(), text.c_str());
    return surface;
}

double cairoWidth(const std::string& text, const CFontDesc& font)
{
    cairo_surface_t* surface = blank();
    cairo_text_extents_t extents;
    cairo_text_extents(CairoAlone(surface, font, true).cairo(), text.c_str(), &extents);
    cairo_surface_destroy(surface);
    // x_advance is the pen advance, which the tests compare with the kit's getStringWidth.
    return extents.x_advance;
}

bool fontLacksEveryCharacterOf(const std::string& text, const CFontDesc& font)
{
    cairo_surface_t* surface = blank();
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    // A length of -1 makes cairo read the UTF-8 text up to its terminating zero.
    cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(CairoAlone(surface, font, true).cairo()), 0, 0,
                                     text.c_str(), -1, &glyphs, &count, nullptr, nullptr, nullptr);
    cairo_surface_destroy(surface);
    // Empty text gives no glyphs and so counts as not lacking, and glyph index 0 is the font's
    // missing glyph.
    bool lacksAll = count > 0;
    for (int i = 0; i < count; ++i)
        lacksAll = lacksAll && glyphs[i].index == 0;
    cairo_glyph_free(glyphs);
    return lacksAll;
}

std::string printableAscii()
{
    std::string text;
    // Space up to the last character below 0x7F, 95 characters in all.
    for (char c = ' '; c < 0x7F; ++c)
        text += c;
    return text;
}

CCoord measured(const std::string& text, const CFontDesc& font)
{
    const auto measure = CDrawContext::forMeasuring();
    measure->setFont(&font);
    return measure->getStringWidth(text.c_str());
}

const CFontDesc kBold("Arial", 12, kBoldFace);

} // namespace

// Latin names look as they did when cairo drew every character itself.
TEST(TextDrawing, TextTheFontHasIsDrawnAndMeasuredAsCairoAloneDrawsItInThatFont)
{
    const std::string accented = "Gr\xC3\xBC\xC3\x9F" "e \xC3\x85ngstr\xC3\xB6m \xC5\x93uvre \xC4\x8D\xC5\x99\xC5\x82 "
                                 "\xE2\x80\xA6 \xE2\x82\xAC \xC2\xB0";
    const struct {
        const CFontDesc* font;
        bool antialias;
    } fonts[] = {{kNormalFont, true}, {kNormalFontSmall, false}, {kNormalFontVerySmall, true}, {&kBold, true}};
    for (const auto& f : fonts)
        for (const std::string& text : {printableAscii(), accented}) {
            const std::string what = f.font->getName() + " " + std::to_string(f.font->getSize()) + ": " + text;
            const Ink ink(drawn(text, *f.font, f.antialias));
            ASSERT_FALSE(ink.empty()) << what;
            EXPECT_TRUE(ink.looksLike(Ink(drawnByCairoAlone(text, *f.font, f.antialias)))) << what;
            // Exact equality: the kit's width must be cairo's advance with no rounding.
            EXPECT_EQ(cairoWidth(text, *f.font), measured(text, *f.font)) << what;
        }
}

TEST(TextDrawing, ACharacterTheFontLacksIsDrawnWithAFontThatHasIt)
{
    // Two characters the font lacks look alike only as its box.
    const struct {
        const char* one;
        const char* other;
    } pairs[] = {{"\xE2\x9C\x93", "\xE2\x9C\x97"}, {"\xE3\x81\x82", "\xE3\x81\x84"}, {"\xE6\x97\xA5", "\xE6\x9C\xAC"}};
    // The capital sets the baseline and the cap height that the fallback glyphs are held to.
    const Ink capital(drawn("H", *kNormalFont));
    for (const auto& pair : pairs) {
        // If the font had these characters, the test would prove nothing, so it stops.
        ASSERT_TRUE(fontLacksEveryCharacterOf(std::string(pair.one) + pair.other, *kNormalFont))
            << pair.one << pair.other << ": the test needs characters that " << kNormalFont->getName() << " lacks";
        const Ink one(drawn(pair.one, *kNormalFont));
        const Ink box(drawnByCairoAlone(pair.one, *kNormalFont));
        ASSERT_FALSE(one.empty()) << pair.one;
        EXPECT_FALSE(one.looksLike(box)) << pair.one << " is drawn as the font's box";
        EXPECT_FALSE(one.looksLike(Ink(drawn(pair.other, *kNormalFont)))) << pair.one << " and " << pair.other;
        // On the line of the text around it, not below or above it.
        EXPECT_NEAR(capital.bottom, one.bottom, 2) << pair.one;
        // The fallback glyph may rise at most 3 pixels above the top of the capital.
        EXPECT_GE(one.top, capital.top - 3) << pair.one;
    }
}

TEST(TextDrawing, ALineMixingFontsIsDrawnAndMeasuredAsItsPartsSideBySide)
{
    const std::vector<std::vector<std::string>> lines = {
        {"Gr\xC3\xBC\xC3\x9F" "e ", "\xE2\x9C\x93"},
        {"VEK ", "\xE3\x83\x97\xE3\x83\xAA\xE3\x82\xBB\xE3\x83\x83\xE3\x83\x88", " 2"},
        {"\xE2\x9C\x93", "AV", "\xE2\x9C\x97"},
    };
    for (const auto& parts : lines) {
        std::string whole;
        CCoord width = 0;
        for (const std::string& part : parts) {
            whole += part;
            width += measured(part, *kNormalFont);
        }
        // Exact equality: the width of the whole line must be the sum of the widths of its parts.
        EXPECT_EQ(width, measured(whole, *kNormalFont)) << whole;
        cairo_surface_t* line = drawn(whole, *kNormalFont);
        cairo_surface_t* sideBySide = drawnSideBySide(parts, *kNormalFont);
        // The PNG bytes are compared, so the two drawings must match pixel for pixel.
        EXPECT_EQ(Pixels::png(sideBySide), Pixels::png(line)) << whole;
        cairo_surface_destroy(line);
        cairo_surface_destroy(sideBySide);
    }
}
