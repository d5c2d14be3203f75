/*
 * Draws the key, switch and button artwork from cairo paths and Painter helpers. Each function
 * builds a path, sets a colour or gradient, and fills or strokes it. State arguments choose the
 * look: stripKey's KeyState lowers and darkens the body and lights the lamp window. The bar
 * buttons share one look index with glyphColour, so a glyph and its button change together.
 */
#include "tools/images/KeyArt.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void KeyArt::stripKey(Painter& p, double x, double y, double width, double height, const std::string& legend,
                      KeyState state)
{
    cairo_t* cr = p.context();
    // Both lit states count as pressed: the body drops a pixel and darkens to 85%.
    const bool pressed = state != kOff;
    // Shadow, then the key body, a touch lower and darker when pressed in.
    p.roundedRect(x + 1, y + 2, width - 2, height - 2, 4);
    p.setColour(Palette::kBlack, 0.55);
    cairo_fill(cr);
    const double top = y + (pressed ? 1.5 : 0.5);
    // The body is 3 pixels shorter than the key, so the shadow, drawn 2 pixels down, shows below
    // it.
    const double keyHeight = height - 3;
    p.roundedRect(x + 1, top, width - 2, keyHeight, 4);
    const double lift = pressed ? 0.85 : 1.0;
    p.fillGradient(0, top, 0, top + keyHeight,
                   {{0, Colour{0.29, 0.30, 0.32}.scaled(lift)}, {1, Colour{0.12, 0.12, 0.13}.scaled(lift)}});
    p.bevel(x + 1, top, width - 2, keyHeight, 4, 1.0);

    // Lamp window across the top of the key.
    const double windowX = x + 5, windowY = top + 4, windowW = width - 10, windowH = 5;
    p.roundedRect(windowX, windowY, windowW, windowH, 2);
    p.setColour(Palette::kPanelDeep);
    cairo_fill(cr);
    // kOn adds a halo and a near-white amber fill, kOnUnpowered fills the window dim amber without
    // a halo, and kOff leaves it dark.
    if (state == kOn) {
        p.halo(x + width / 2, windowY + windowH / 2, width * 0.55, Palette::kAmber, 0.35);
        p.roundedRect(windowX + 0.5, windowY + 0.5, windowW - 1, windowH - 1, 1.5);
        p.setColour(Palette::kAmber.mixed(Palette::kWhite, 0.3));
        cairo_fill(cr);
    } else if (state == kOnUnpowered) {
        p.roundedRect(windowX + 0.5, windowY + 0.5, windowW - 1, windowH - 1, 1.5);
        p.setColour(Palette::kAmberDeep, 0.8);
        cairo_fill(cr);
    }
    // Only kOn brightens the legend, placed at 62% of the body height below its top.
    const Colour ink = state == kOn ? Palette::kLegend : Palette::kLegendDim;
    p.engravedText(legend, x + width / 2, top + keyHeight * 0.62, 9, ink);
}

void KeyArt::glassKey(Painter& p, double x, double y, double width, double height, bool lit)
{
    cairo_t* cr = p.context();
    p.roundedRect(x + 0.5, y + 0.5, width - 1, height - 1, 3);
    if (lit) {
        // Backlit: a light amber wash that keeps the legend readable, a glow
        // along the rim.
        p.setColour(Palette::kAmber, 0.30);
        // fill_preserve keeps the rounded rectangle so the rim stroke follows the same path; the
        // inset 2-pixel stroke after it adds the inner glow.
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        p.setColour(Palette::kAmber, 0.95);
        cairo_stroke(cr);
        p.roundedRect(x + 2, y + 2, width - 4, height - 4, 2);
        cairo_set_line_width(cr, 2);
        p.setColour(Palette::kAmber, 0.35);
        cairo_stroke(cr);
    } else {
        p.setColour(Palette::kBlack, 0.28);
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1);
        p.setColour(Palette::kBlack, 0.75);
        cairo_stroke(cr);
    }
    p.bevel(x + 1, y + 1, width - 2, height - 2, 2.5, 0.8);
    // Gloss on the upper half.
    p.roundedRect(x + 2, y + 1.5, width - 4, height * 0.4, 2);
    p.setColour(Palette::kWhite, lit ? 0.16 : 0.07);
    cairo_fill(cr);
}

void KeyArt::toggleSwitch(Painter& p, double x, double y, double width, double height, bool on)
{
    cairo_t* cr = p.context();
    const double cx = x + width / 2, cy = y + height / 2;
    // Plate with two screws.
    p.roundedRect(x + 3, y + 2, width - 6, height - 4, 4);
    p.fillGradient(0, y, 0, y + height, {{0, {0.70, 0.71, 0.73}}, {1, {0.40, 0.41, 0.43}}});
    p.bevel(x + 3, y + 2, width - 6, height - 4, 4, 1.0);
    p.screw(cx, y + 8, 2.6, 30);
    p.screw(cx, y + height - 8, 2.6, 120);
    // Bushing.
    p.halo(cx, cy + 1, 13, Palette::kBlack, 0.5);
    cairo_arc(cr, cx, cy, 8, 0, 2 * kPi);
    p.setColour(Palette::kMetalDark.scaled(0.7));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 5.5, 0, 2 * kPi);
    p.setColour(Palette::kPanelDeep);
    cairo_fill(cr);
    // Lever, a tapered bat towards its tip.
    const double tipY = on ? y + 16 : y + height - 16;
    const double direction = on ? -1 : 1;
    cairo_move_to(cr, cx - 3, cy);
    cairo_line_to(cr, cx - 4.5, tipY - direction * 2);
    cairo_curve_to(cr, cx - 4.5, tipY + direction * 3, cx + 4.5, tipY + direction * 3, cx + 4.5, tipY - direction * 2);
    cairo_line_to(cr, cx + 3, cy);
    cairo_close_path(cr);
    // The gradient runs across the lever and peaks at 40% of its width, for a rounded highlight.
    p.fillGradient(cx - 5, 0, cx + 5, 0, {{0, {0.55, 0.56, 0.58}}, {0.4, {0.97, 0.97, 0.98}}, {1, {0.45, 0.46, 0.48}}});
    // The legend goes on the half the lever does not cover.
    p.text(on ? "ON" : "OFF", cx, on ? y + height - 22 : y + 22, 8, Palette::kPanelDeep, true, 0.8);
}

Colour KeyArt::glyphColour(int look)
{
    if (look == 2)
        return Palette::kAmber.mixed(Palette::kWhite, 0.25);
    // Any look other than 1 or 2 falls back to the dim legend colour.
    return look == 1 ? Palette::kLegend.mixed(Palette::kWhite, 0.5) : Palette::kLegendDim;
}

void KeyArt::barButton(Painter& p, double x, double y, double width, double height, int look)
{
    cairo_t* cr = p.context();
    p.roundedRect(x + 0.5, y + 0.5, width - 1, height - 1, 3);
    cairo_pattern_t* face = cairo_pattern_create_linear(0, y, 0, y + height);
    // Pressed (look 2) scales both gradient stops to 70%.
    const double f = look == 2 ? 0.7 : 1.0;
    cairo_pattern_add_color_stop_rgb(face, 0, 0.24 * f, 0.25 * f, 0.27 * f);
    cairo_pattern_add_color_stop_rgb(face, 1, 0.10 * f, 0.10 * f, 0.11 * f);
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    // Destroying the pattern here is fine because the context holds its own reference to its
    // source.
    cairo_pattern_destroy(face);
    cairo_set_line_width(cr, 1);
    // Rim: black for look 0, amber at 55% for look 1, and at 90% for any other look.
    if (look == 0)
        p.setColour(Palette::kBlack, 0.8);
    else
        p.setColour(Palette::kAmber, look == 1 ? 0.55 : 0.9);
    cairo_stroke(cr);
    // Only the pressed look gets a halo, its radius 0.7 of the larger side: 9.8 for a 12 by 14
    // button.
    if (look == 2)
        p.halo(x + width / 2, y + height / 2, std::max(width, height) * 0.7, Palette::kAmber, 0.22);
}

void KeyArt::diskIcon(Painter& p, double cx, double cy, const Colour& colour)
{
    // An arrow down into a tray: store.
    cairo_t* cr = p.context();
    // Flooring the centre snaps the icon to the pixel grid, so it renders the same at any
    // fractional centre.
    const double x = std::floor(cx), y = std::floor(cy);
    p.fillRect(x - 0.5, y - 4, 1.5, 4, colour);
    cairo_move_to(cr, x - 3, y - 0.5);
    cairo_line_to(cr, x + 4, y - 0.5);
    cairo_line_to(cr, x + 0.5, y + 3);
    cairo_close_path(cr);
    p.setColour(colour);
    cairo_fill(cr);
    p.fillRect(x - 4, y + 4, 9, 1.2, colour);
}

void KeyArt::folderIcon(Painter& p, double cx, double cy, const Colour& colour)
{
    cairo_t* cr = p.context();
    // The 8 by 7 outline starts 4 left of and 3.5 above the floored centre, so it is centred. The
    // tab steps up along the first 4 pixels of the top edge, and a dark bar 2.5 down marks the
    // opening.
    const double x = std::floor(cx) - 4, y = std::floor(cy) - 3.5;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 3, y);
    cairo_line_to(cr, x + 4, y + 1);
    cairo_line_to(cr, x + 8, y + 1);
    cairo_line_to(cr, x + 8, y + 7);
    cairo_line_to(cr, x, y + 7);
    cairo_close_path(cr);
    p.setColour(colour);
    cairo_fill(cr);
    p.fillRect(x + 1, y + 2.5, 6, 0.8, Palette::kPanelDeep, 0.7);
}

// Equilateral triangle with its vertices size away from the centre, the first along angle and the
// others 120 and 240 degrees on, so angle sets where it points.
void KeyArt::triangle(Painter& p, double cx, double cy, double size, double angle, const Colour& colour)
{
    cairo_t* cr = p.context();
    cairo_move_to(cr, Painter::x(cx, size, angle), Painter::y(cy, size, angle));
    cairo_line_to(cr, Painter::x(cx, size, angle + 120), Painter::y(cy, size, angle + 120));
    cairo_line_to(cr, Painter::x(cx, size, angle + 240), Painter::y(cy, size, angle + 240));
    cairo_close_path(cr);
    p.setColour(colour);
    cairo_fill(cr);
}
