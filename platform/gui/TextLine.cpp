#include "platform/gui/TextLine.h"

#include <pango/pangocairo.h>

namespace VSTGUI {

namespace {

// Cairo's own fonts map each character to a glyph of the one font chosen;
// glyph 0 is that font's box for a character it does not have.
bool lacksAGlyph(const cairo_glyph_t* glyphs, int count)
{
    for (int i = 0; i < count; ++i)
        if (glyphs[i].index == 0)
            return true;
    return false;
}

PangoFontDescription* describe(const CFontDesc& font)
{
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, font.getName().c_str());
    pango_font_description_set_weight(description,
                                      (font.getStyle() & kBoldFace) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(description,
                                      (font.getStyle() & kItalicFace) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // One point is one pixel here, as with cairo's own size.
    pango_font_description_set_absolute_size(description, font.getSize() * PANGO_SCALE);
    return description;
}

} // namespace

void TextLine::LayoutRelease::operator()(PangoLayout* layout) const
{
    g_object_unref(layout);
}

TextLine::TextLine(cairo_t* context, const CFontDesc& font, const std::string& text) : cr(context)
{
    splitIntoRuns(text);
    measureRuns(font);
}

TextLine::~TextLine() = default;

void TextLine::splitIntoRuns(const std::string& text)
{
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags;
    if (cairo_scaled_font_text_to_glyphs(cairo_get_scaled_font(cr), 0, 0, text.data(), static_cast<int>(text.size()),
                                         &glyphs, &glyphCount, &clusters, &clusterCount, &flags)
        != CAIRO_STATUS_SUCCESS) {
        runs.emplace_back().text = text;
        return;
    }
    size_t byte = 0;
    const cairo_glyph_t* glyph = glyphs;
    for (int i = 0; i < clusterCount; ++i) {
        const bool lacking = lacksAGlyph(glyph, clusters[i].num_glyphs);
        if (runs.empty() || lacking != runs.back().lacksGlyphs)
            runs.emplace_back().lacksGlyphs = lacking;
        runs.back().text.append(text, byte, static_cast<size_t>(clusters[i].num_bytes));
        byte += static_cast<size_t>(clusters[i].num_bytes);
        glyph += clusters[i].num_glyphs;
    }
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
}

void TextLine::measureRuns(const CFontDesc& font)
{
    for (Run& run : runs) {
        if (run.lacksGlyphs) {
            run.fallback.reset(fallbackLayout(font, run.text));
            PangoRectangle logical;
            pango_layout_line_get_extents(pango_layout_get_line_readonly(run.fallback.get(), 0), nullptr, &logical);
            run.width = static_cast<double>(logical.width) / PANGO_SCALE;
        } else {
            cairo_text_extents_t extents;
            cairo_text_extents(cr, run.text.c_str(), &extents);
            run.width = extents.x_advance;
        }
        width += run.width;
    }
}

// In the context's font options, so that antialiasing and hinting are those
// of the rest of the line.
PangoLayout* TextLine::fallbackLayout(const CFontDesc& font, const std::string& text) const
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = describe(font);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    pango_layout_set_single_paragraph_mode(layout, TRUE);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

void TextLine::show(double x, double baseline) const
{
    for (const Run& run : runs) {
        cairo_move_to(cr, x, baseline);
        if (run.fallback) {
            // Pango sets its own font on the context; the rest of the line keeps the selected one.
            cairo_save(cr);
            pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(run.fallback.get(), 0));
            cairo_restore(cr);
        } else {
            cairo_show_text(cr, run.text.c_str());
        }
        x += run.width;
    }
}

} // namespace VSTGUI
