/*
 * Renders the caption band and the small control buttons as films. Each writeFilm call gets an id,
 * a name, a frame width and height, a frame count, and a lambda that draws one frame at the
 * vertical offset it is handed. The caption frames come from captionRow, which places two labelled
 * brackets over one, two or three strips and the separator between them. The bar buttons are built
 * from KeyArt parts, with the frame index used as the look. Every result is folded into one flag,
 * so a failed write does not stop the rest.
 */
#include "tools/images/ImageSet.h"

#include <cmath>

#include "tools/images/KeyArt.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The caption starts 9 pixels left of the first strip; strips are 125
// pixels wide and the separator 13.
constexpr double kCaptionFirstStrip = 9;
constexpr double kStripWidth = 125;
constexpr double kSeparatorWidth = 13;

// Draws a bracket from left to right: short ticks at left + 6.5 and right - 6.5 drop from top + 3
// to a rule at top + 8.5. The rule is broken around the centre by half the name's text width plus
// 6 on each side, so the engraved name sits in the gap. The half-pixel offsets put the one-pixel
// lines on pixel centres.
void bracket(Painter& p, double left, double right, double top, const char* name, const Colour& colour)
{
    cairo_t* cr = p.context();
    const double cx = (left + right) / 2;
    const double gap = p.textWidth(name, 9) / 2 + 6;
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, left + 6.5, top + 3);
    cairo_line_to(cr, left + 6.5, top + 8.5);
    cairo_line_to(cr, cx - gap, top + 8.5);
    cairo_move_to(cr, cx + gap, top + 8.5);
    cairo_line_to(cr, right - 6.5, top + 8.5);
    cairo_line_to(cr, right - 6.5, top + 3);
    // The rule is stroked at 55% opacity while the name keeps the full colour.
    p.setColour(colour, 0.55);
    cairo_stroke(cr);
    p.engravedText(name, cx, top + 8.5, 9, colour);
}

} // namespace

// The second bracket starts one group and one separator to the right of the first. With strips =
// 2, groupWidth is 250, the first bracket spans 9 to 259 and the second 272 to 522.
void ImageSet::captionRow(Painter& p, double top, int strips, bool midSide)
{
    const double groupWidth = strips * kStripWidth;
    const double secondLeft = kCaptionFirstStrip + groupWidth + kSeparatorWidth;
    const Colour colour = midSide ? Palette::kAmber : Palette::kLegend;
    bracket(p, kCaptionFirstStrip, kCaptionFirstStrip + groupWidth, top + 6, midSide ? "MID" : "LEFT", colour);
    bracket(p, secondLeft, secondLeft + groupWidth, top + 6, midSide ? "SIDE" : "RIGHT", colour);
}

bool ImageSet::writeControls()
{
    bool ok = true;

    // Six frames: frame % 3 + 1 gives 1, 2 and 3 strips. Frames 0 to 2 are labelled LEFT and RIGHT
    // in the legend colour, frames 3 to 5 MID and SIDE in amber.
    ok &= writeFilm(10023, "channel_caption", 771, 32, 6, [this](Painter& p, int frame, double top) {
        captionRow(p, top, frame % 3 + 1, frame >= 3);
    });

    // The button sits one pixel down in its 15-pixel frame, 13 high. Frames 0, 1 and 2 are the
    // looks glyphColour maps to normal, hovered and pressed.
    ok &= writeFilm(989, "manual_button", 12, 15, 3, [](Painter& p, int look, double top) {
        KeyArt::barButton(p, 0, top + 1, 12, 13, look);
        p.text("?", 6, top + 7.5, 9, KeyArt::glyphColour(look), true, 1.0, "Liberation Sans");
    });
    ok &= writeFilm(990, "load_button", 12, 14, 3, [](Painter& p, int look, double top) {
        KeyArt::barButton(p, 0, top, 12, 14, look);
        KeyArt::folderIcon(p, 6, top + 7, KeyArt::glyphColour(look));
    });
    ok &= writeFilm(991, "save_button", 12, 14, 3, [](Painter& p, int look, double top) {
        KeyArt::barButton(p, 0, top, 12, 14, look);
        KeyArt::diskIcon(p, 6, top + 7, KeyArt::glyphColour(look));
    });
    const struct {
        int id;
        const char* name;
        int width;
        const char* legend;
    } defaults[] = {{992, "default_bank_button", 36, "BANK"}, {993, "default_preset_button", 42, "PRESET"}};
    for (const auto& button : defaults)
        ok &= writeFilm(button.id, button.name, button.width, 15, 3, [&button](Painter& p, int look, double top) {
            KeyArt::barButton(p, 0, top + 1, button.width, 13, look);
            p.text(button.legend, button.width / 2.0, top + 7.5, 7.5, KeyArt::glyphColour(look));
        });
    ok &= writeFilm(995, "preset_rocker", 31, 14, 5, [](Painter& p, int frame, double top) {
        // 0 normal, 1 and 2 a half hovered, 3 both, 4 the right half pressed.
        const bool rightPressed = frame == 4;
        // Only frame 4 gives the whole body the pressed look. The one-pixel line at x = 15 splits
        // it into the left arrow's half, centred at 8, and the right arrow's half, centred at 23.
        KeyArt::barButton(p, 0, top, 31, 14, rightPressed ? 2 : 0);
        p.fillRect(15, top + 2, 1, 10, Palette::kBlack, 0.8);
        // Each arrow takes look 1 when its half is hovered; the right one takes look 2 on frame 4,
        // which turns it amber.
        const int left = frame == 1 || frame == 3 ? 1 : 0;
        const int right = rightPressed ? 2 : (frame == 2 || frame == 3 ? 1 : 0);
        KeyArt::triangle(p, 8, top + 7, 3.6, -90, KeyArt::glyphColour(left));
        KeyArt::triangle(p, 23, top + 7, 3.6, 90, KeyArt::glyphColour(right));
    });

    ok &= writeFilm(10025, "about_button", 46, 19, 3, [](Painter& p, int frame, double top) {
        // Frames 1 and 2 both draw the lit, glowing legend; only frame 0 is plain.
        const bool lit = frame > 0;
        KeyArt::barButton(p, 0, top + 1, 46, 17, lit ? 1 : 0);
        if (lit)
            p.glowText("VEK K84", 23, top + 9.5, 9, Palette::kAmber);
        else
            p.text("VEK K84", 23, top + 9.5, 9, Palette::kLegend);
    });
    ok &= writeFilm(10125, "stereo_about_button", 19, 99, 3, [](Painter& p, int frame, double top) {
        const bool lit = frame > 0;
        KeyArt::barButton(p, 0, top + 1, 19, 97, lit ? 1 : 0);
        cairo_t* cr = p.context();
        // The context is turned a quarter turn anticlockwise about the legend's centre (9.5, top +
        // 49.5), so the text runs up the 19-wide, 99-tall button. Translating there, rotating and
        // translating back keeps that point fixed.
        cairo_save(cr);
        cairo_translate(cr, 9.5, top + 49.5);
        cairo_rotate(cr, -kPi / 2);
        cairo_translate(cr, -9.5, -(top + 49.5));
        if (lit)
            p.glowText("VEK K84se", 9.5, top + 49.5, 10, Palette::kAmber);
        else
            p.text("VEK K84se", 9.5, top + 49.5, 10, Palette::kLegend);
        // Restoring undoes the rotation so it does not carry into whatever is drawn next with this
        // painter.
        cairo_restore(cr);
    });
    // False if any single write failed; &= still evaluates every call.
    return ok;
}
