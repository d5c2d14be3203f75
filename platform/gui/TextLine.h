#pragma once

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/CFontDesc.h"

typedef struct _PangoLayout PangoLayout;

namespace VSTGUI {

// One line of UTF-8 text in the font selected on a cairo context. What that
// font has is drawn by cairo's own text calls, so that text it covers looks
// as it always did; each run of characters it lacks goes to Pango, whose
// fontconfig fallback draws them with a font that has them.
class TextLine {
public:
    // The text is whole UTF-8 characters; font is the one selected on context,
    // whose state must stay as it is while the line is used.
    TextLine(cairo_t* context, const CFontDesc& font, const std::string& text);
    ~TextLine();
    TextLine(const TextLine&) = delete;
    TextLine& operator=(const TextLine&) = delete;

    // The advance of the whole line.
    double getWidth() const { return width; }
    // Draws the line in the context's source, its baseline starting at (x, baseline).
    void show(double x, double baseline) const;

private:
    struct LayoutRelease {
        void operator()(PangoLayout* layout) const;
    };
    // Characters of the selected font, or characters it lacks, laid out by Pango.
    struct Run {
        std::string text;
        bool lacksGlyphs = false;
        std::unique_ptr<PangoLayout, LayoutRelease> fallback;
        double width = 0;
    };

    void splitIntoRuns(const std::string& text);
    void measureRuns(const CFontDesc& font);
    PangoLayout* fallbackLayout(const CFontDesc& font, const std::string& text) const;

    cairo_t* cr;
    std::vector<Run> runs;
    double width = 0;
};

} // namespace VSTGUI
