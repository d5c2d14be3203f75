/*
 * Implements CDrawContext on a cairo context made on the given surface. Colours, line width and
 * font live in the object and are applied to cairo at each drawing call, so saveGlobalState and
 * restoreGlobalState do not cover them. Text passes through wholeCharacters and then TextLine,
 * which measures and shows it. Bitmaps draw only when their platform bitmap is a CairoBitmap.
 */
#include "platform/gui/CDrawContext.h"

#include "platform/gui/CBitmap.h"
#include "platform/gui/CairoBitmap.h"
#include "platform/gui/TextLine.h"
#include "platform/gui/Utf8.h"

#include <cstring>
#include <string>

namespace VSTGUI {

namespace {

// cairo refuses a text that is not UTF-8 and then draws nothing more on the
// context: a byte that is no part of a whole character shows as U+FFFD (a
// name cut to its bytes may end inside a character).
std::string wholeCharacters(const char* string)
{
    std::string text;
    for (const char* end = string + std::strlen(string); string < end;) {
        // A length of 0 means no whole character starts at this byte. Each stray byte costs one
        // U+FFFD and the scan resumes at the next byte, so three bad bytes in a row give three.
        if (const size_t length = utf8CharacterAt(string, end - string).length) {
            text.append(string, length);
            string += length;
        } else {
            text += "\xEF\xBF\xBD";
            ++string;
        }
    }
    return text;
}

} // namespace

// Starts with a copy of kNormalFont's name, size and style.
CDrawContext::CDrawContext(cairo_surface_t* surface)
    : cr(cairo_create(surface)), font(kNormalFont->getName().c_str(), kNormalFont->getSize(), kNormalFont->getStyle())
{
}

std::unique_ptr<CDrawContext> CDrawContext::forMeasuring()
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    auto measure = std::make_unique<CDrawContext>(surface);
    // The surface can go at once, because cairo_create keeps its own reference to it until
    // cairo_destroy in the destructor.
    cairo_surface_destroy(surface);
    return measure;
}

CDrawContext::~CDrawContext()
{
    cairo_destroy(cr);
}

void CDrawContext::setFont(const CFontDesc* newFont, const CCoord& size, const int32_t& style)
{
    if (!newFont)
        return;
    font.setName(newFont->getName().c_str());
    // setFont(kNormalFontBig) keeps size 14 and its style. setFont(kNormalFontBig, 20, kBoldFace)
    // gives 20 bold.
    font.setSize(size > 0 ? size : newFont->getSize());
    font.setStyle(style >= 0 ? style : newFont->getStyle());
}

void CDrawContext::setSourceColor(cairo_t* context, const CColor& color)
{
    cairo_set_source_rgba(context, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

void CDrawContext::drawRect(const CRect& rect, const CDrawStyle drawStyle)
{
    // Every style but stroked fills first, so kDrawFilledAndStroked draws the frame over the fill.
    if (drawStyle != kDrawStroked) {
        cairo_rectangle(cr, rect.left, rect.top, rect.getWidth(), rect.getHeight());
        setSourceColor(cr, fillColor);
        cairo_fill(cr);
    }
    if (drawStyle != kDrawFilled) {
        // Half a line inside, so that a one-pixel frame covers whole pixels.
        const double half = lineWidth / 2;
        // With width 2, a 10×10 rect at (0,0) strokes an 8×8 path from (1,1), so the outer edge of
        // the line lies on the rect's border.
        cairo_rectangle(cr, rect.left + half, rect.top + half, rect.getWidth() - lineWidth, rect.getHeight() - lineWidth);
        setSourceColor(cr, frameColor);
        cairo_set_line_width(cr, lineWidth);
        cairo_stroke(cr);
    }
}

void CDrawContext::drawLine(const CPoint& start, const CPoint& end)
{
    cairo_move_to(cr, start.x, start.y);
    cairo_line_to(cr, end.x, end.y);
    setSourceColor(cr, frameColor);
    cairo_set_line_width(cr, lineWidth);
    cairo_stroke(cr);
}

void CDrawContext::selectFont(bool antialias)
{
    const int32_t style = font.getStyle();
    cairo_select_font_face(cr, font.getName().c_str(),
                           (style & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (style & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.getSize());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

CCoord CDrawContext::getStringWidth(const char* string)
{
    if (!string)
        return 0;
    selectFont(true);
    // The text is cleaned exactly as drawString cleans it, so the width matches what is drawn.
    return TextLine(cr, font, wholeCharacters(string)).getWidth();
}

void CDrawContext::drawString(const char* string, const CRect& rect, const CHoriTxtAlign hAlign, bool antialias)
{
    if (!string || !*string)
        return;
    selectFont(antialias);
    const TextLine text(cr, font, wholeCharacters(string));
    // The selected font's own height places the line, whatever other fonts
    // draw characters it lacks.
    cairo_font_extents_t metrics;
    cairo_font_extents(cr, &metrics);

    double x = rect.left;
    // A 100-wide rect with 40-wide text starts the text at left + 30. Right-aligned text ends at
    // rect.right.
    if (hAlign == kCenterText)
        x += (rect.getWidth() - text.getWidth()) / 2;
    else if (hAlign == kRightText)
        x = rect.right - text.getWidth();
    // Centres the span from ascent to descent in rect. With top 0, height 20, ascent 10 and
    // descent 2, the baseline is at 10 + 4 = 14.
    const double baseline = rect.top + rect.getHeight() / 2 + (metrics.ascent - metrics.descent) / 2;

    setSourceColor(cr, fontColor);
    text.show(x, baseline);
    if (font.getStyle() & kUnderlineFace) {
        // One pixel high, one pixel below the baseline, as wide as the text, in the font colour
        // set above.
        cairo_rectangle(cr, x, baseline + 1, text.getWidth(), 1);
        cairo_fill(cr);
    }
    // Leaves an empty path for the next drawing call.
    cairo_new_path(cr);
}

void CDrawContext::drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha)
{
    auto* pixels = bitmap ? dynamic_cast<CairoBitmap*>(bitmap->getPlatformBitmap()) : nullptr;
    // Other platform bitmaps and an alpha of 0 or less draw nothing.
    if (!pixels || alpha <= 0.f)
        return;
    // The source region, held to the bitmap, and the part of dest it covers.
    CRect source(offset, CPoint(dest.getWidth(), dest.getHeight()));
    // A 50×100 bitmap, dest (10,10)-(40,30) and offset (0,90) give source (0,90)-(30,100), which
    // becomes target (10,10)-(40,20). Only the top 10 rows of dest are drawn.
    source.bound(CRect(CPoint(0, 0), pixels->getSize()));
    if (source.isEmpty())
        return;
    CRect target(source);
    target.offset(dest.left - offset.x, dest.top - offset.y);

    // Saving and restoring the state keeps later drawing from being held to target or using the
    // bitmap as its source.
    cairo_save(cr);
    cairo_rectangle(cr, target.left, target.top, target.getWidth(), target.getHeight());
    cairo_clip(cr);
    // Placed so that bitmap point offset lands on dest's top-left corner.
    cairo_set_source_surface(cr, pixels->getSurface(), dest.left - offset.x, dest.top - offset.y);
    // An alpha above 1 is held to 1.
    cairo_paint_with_alpha(cr, alpha > 1.f ? 1.0 : alpha);
    cairo_restore(cr);
}

void CDrawContext::setClipRect(const CRect& clip)
{
    cairo_rectangle(cr, clip.left, clip.top, clip.getWidth(), clip.getHeight());
    // cairo_clip intersects with the current clip, which is why the clip can only shrink.
    cairo_clip(cr);
}

CRect CDrawContext::getClipRect() const
{
    double x1, y1, x2, y2;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    // cairo reports two corners, which map directly to left, top, right and bottom.
    return CRect(x1, y1, x2, y2);
}

void CDrawContext::saveGlobalState()
{
    cairo_save(cr);
}

void CDrawContext::restoreGlobalState()
{
    cairo_restore(cr);
}

void CDrawContext::translate(CCoord dx, CCoord dy)
{
    cairo_translate(cr, dx, dy);
}

} // namespace VSTGUI
