/*
 * Wraps one Cairo image surface and the drawing context on it, created together in the constructor
 * and released together in the destructor, and builds the artwork's drawing steps on that single
 * shared context. Most helpers build a path and fill or stroke it at once. roundedRect only adds a
 * sub-path and fillGradient fills whatever path is current, so callers pair them with a fill or
 * stroke. Helpers that change line width, caps, clip or transform bracket the change with save and
 * restore so later steps see the defaults. Larger pieces are made from smaller ones: lamp uses
 * shadedDisc and halo, screw uses halo and radialLine, and engravedText and glowText reuse text.
 */
#include "tools/images/Painter.h"

#include <cmath>
#include <random>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

// The context draws into the surface, so pixels must exist before cr is made; the header declares
// pixels before cr, which is what makes this initialiser order hold.
Painter::Painter(int width, int height)
    : w(width), h(height), pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr(cairo_create(pixels))
{
}

Painter::~Painter()
{
    cairo_destroy(cr);
    cairo_surface_destroy(pixels);
}

bool Painter::writePng(const std::string& path) const
{
    // Flushing makes any pending drawing reach the surface's memory before it is read out; the
    // result is false for any Cairo status but success, such as an unwritable path.
    cairo_surface_flush(pixels);
    return cairo_surface_write_to_png(pixels, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

void Painter::setColour(const Colour& colour, double alpha)
{
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void Painter::roundedRect(double x, double y, double width, double height, double radius)
{
    // The radius is clamped to half the shorter side so opposite corners never overlap; a 40 by 10
    // rectangle with radius 8 gets radius 5 and round ends.
    radius = std::min(radius, std::min(width, height) / 2);
    // A new sub-path keeps the first arc from being joined by a line to whatever current point was
    // left before.
    cairo_new_sub_path(cr);
    // The corners run top-right, bottom-right, bottom-left, top-left with increasing angles, and
    // cairo_arc joins each to the last by a straight line, which draws the sides.
    cairo_arc(cr, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cr, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cr, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cr, x + radius, y + radius, radius, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Painter::fillRect(double x, double y, double width, double height, const Colour& colour, double alpha)
{
    cairo_rectangle(cr, x, y, width, height);
    setColour(colour, alpha);
    cairo_fill(cr);
}

void Painter::fillGradient(double x0, double y0, double x1, double y1,
                           std::initializer_list<std::pair<double, Colour>> stops)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
    for (const auto& [offset, colour] : stops)
        cairo_pattern_add_color_stop_rgb(gradient, offset, colour.r, colour.g, colour.b);
    cairo_set_source(cr, gradient);
    // The fill uses up the path; the pattern is released after being set as source because the
    // context keeps its own reference.
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void Painter::shadedDisc(double cx, double cy, double radius, const Colour& top, const Colour& bottom)
{
    // The circle becomes the current path that fillGradient fills, with the gradient running from
    // the disc's top edge to its bottom edge.
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    fillGradient(cx, cy - radius, cx, cy + radius, {{0, top}, {1, bottom}});
}

void Painter::brushedPanel(double x, double y, double width, double height, const Colour& top, const Colour& bottom,
                           unsigned seed)
{
    cairo_rectangle(cr, x, y, width, height);
    // Both x coordinates are 0, so the gradient varies only with y.
    fillGradient(0, y, 0, y + height, {{0, top}, {1, bottom}});

    // A fixed seed gives the same grain on every run.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> shade(-1.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    // The clip keeps streaks inside the panel, since a streak may start almost at the right edge
    // and run up to 60 units on.
    cairo_clip(cr);
    for (double row = y; row < y + height; row += 1) {
        const double s = shade(random);
        // s lies in -1 to 1: positive rows lighten with white, negative darken with black, at up
        // to 0.035 alpha; s = -0.5 gives black at 0.0175.
        setColour(s > 0 ? Palette::kWhite : Palette::kBlack, std::fabs(s) * 0.035);
        cairo_rectangle(cr, x, row, width, 1);
        cairo_fill(cr);
        // A few longer streaks of grain.
        for (int i = 0; i < static_cast<int>(width / 60) + 1; ++i) {
            // Each row gets width / 60 + 1 streaks, so a 200-wide panel gets 4, each 10 to 60
            // long.
            const double start = x + unit(random) * width;
            const double length = 10 + unit(random) * 50;
            setColour(Palette::kWhite, 0.02 + unit(random) * 0.025);
            cairo_rectangle(cr, start, row, length, 1);
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
}

void Painter::bevel(double x, double y, double width, double height, double radius, double depth)
{
    // For depth 1 the top-left edge is white at 0.16 and the bottom-right black at 0.45; for depth
    // -1 the top-left is black at 0.12 and the bottom-right white at 0.45 × 0.4 = 0.18. Depth 0
    // draws nothing visible.
    const double light = depth > 0 ? 0.16 * depth : 0.45 * -depth;
    const double dark = depth > 0 ? 0.45 * depth : 0.12 * -depth;
    cairo_save(cr);
    cairo_set_line_width(cr, 1);
    // Inset by half a unit and shrunk by one so the 1-wide stroke falls on pixel centres inside
    // the rectangle.
    roundedRect(x + 0.5, y + 0.5, width - 1, height - 1, radius);
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + width * 0.3, y + height);
    const Colour upper = depth > 0 ? Palette::kWhite : Palette::kBlack;
    const Colour lower = depth > 0 ? Palette::kBlack : Palette::kWhite;
    cairo_pattern_add_color_stop_rgba(edge, 0, upper.r, upper.g, upper.b, depth > 0 ? light : dark);
    cairo_pattern_add_color_stop_rgba(edge, 1, lower.r, lower.g, lower.b, depth > 0 ? dark : light * 0.4);
    cairo_set_source(cr, edge);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
    cairo_restore(cr);
}

void Painter::screw(double cx, double cy, double radius, double slotAngle)
{
    // A dark halo one unit lower and two wider serves as the screw's shadow.
    halo(cx, cy + 1, radius + 2, Palette::kBlack, 0.5);
    // The gradient's focus sits up and to the left of the centre, so the head looks lit from the
    // top left.
    cairo_pattern_t* head = cairo_pattern_create_radial(cx - radius * 0.4, cy - radius * 0.4, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(head, 0, 0.85, 0.86, 0.87);
    cairo_pattern_add_color_stop_rgb(head, 1, 0.36, 0.37, 0.39);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, head);
    cairo_fill(cr);
    cairo_pattern_destroy(head);
    // A negative inner radius starts the slot on the far side of the centre, so the slot crosses
    // the whole head.
    radialLine(cx, cy, -radius * 0.75, radius * 0.75, slotAngle, radius * 0.35, Palette::kPanelDeep, 0.9);
}

void Painter::selectFont(double size, bool bold, const char* family)
{
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double Painter::textWidth(const std::string& s, double size, bool bold, const char* family)
{
    selectFont(size, bold, family);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    // The advance, not the ink width, is returned, so spaces count.
    return extents.x_advance;
}

void Painter::text(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold,
                   double alpha, const char* family)
{
    selectFont(size, bold, family);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_text_extents_t digit;
    // Using the height of "0" rather than the string's own height puts every label on the same
    // baseline, whatever letters it holds.
    cairo_text_extents(cr, "0", &digit);
    cairo_move_to(cr, cx - extents.x_advance / 2, cy + digit.height / 2);
    setColour(colour, alpha);
    cairo_show_text(cr, s.c_str());
    // show_text leaves a current point; clearing it keeps the next path from starting with a line
    // from here.
    cairo_new_path(cr);
}

void Painter::engravedText(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold)
{
    // A black copy one unit lower at 0.7 alpha goes under the text to make the cut-in edge.
    text(s, cx, cy + 1, size, Palette::kBlack, bold, 0.7);
    text(s, cx, cy, size, colour, bold);
}

void Painter::glowText(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold)
{
    selectFont(size, bold, "Liberation Sans Narrow");
    cairo_text_extents_t extents;
    cairo_text_extents(cr, s.c_str(), &extents);
    cairo_text_extents_t digit;
    cairo_text_extents(cr, "0", &digit);
    // The text outline is stroked three times, widest at lowest alpha, to build a soft glow; round
    // joins keep glyph corners from spiking.
    const double widths[] = {6.0, 4.0, 2.4};
    const double alphas[] = {0.08, 0.14, 0.25};
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, cx - extents.x_advance / 2, cy + digit.height / 2);
        cairo_text_path(cr, s.c_str());
        setColour(colour, alphas[i]);
        cairo_set_line_width(cr, widths[i]);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The solid text is drawn last, over the glow, in the colour mixed with white by 0.35.
    text(s, cx, cy, size, colour.mixed(Palette::kWhite, 0.35), bold);
}

void Painter::halo(double cx, double cy, double radius, const Colour& colour, double alpha)
{
    // Alpha falls from the given value at the centre to 0 at the radius.
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r, colour.g, colour.b, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r, colour.g, colour.b, 0);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

void Painter::lamp(double cx, double cy, double radius, const Colour& colour, double level)
{
    // Bezel.
    shadedDisc(cx, cy, radius + 1.8, {0.62, 0.63, 0.65}, {0.16, 0.16, 0.18});
    // Lens: a dark tint of the colour, lit towards the full colour.
    const Colour off = colour.scaled(0.22);
    const Colour lit = colour.mixed(Palette::kWhite, 0.55 * level);
    cairo_pattern_t* lens = cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.35, 0, cx, cy, radius);
    const Colour centre = off.mixed(lit, level);
    const Colour rim = off.mixed(colour.scaled(0.8), level).scaled(0.7);
    cairo_pattern_add_color_stop_rgb(lens, 0, centre.r, centre.g, centre.b);
    cairo_pattern_add_color_stop_rgb(lens, 1, rim.r, rim.g, rim.b);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, lens);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    // At level 0 there is no halo; at level 1 the halo reaches 2.6 radii at 0.45 alpha.
    if (level > 0)
        halo(cx, cy, radius * 2.6, colour, 0.45 * level);
    // Reflection.
    cairo_save(cr);
    // The path is built under a translated and scaled transform and the transform is restored
    // before filling, so a unit circle becomes an ellipse with half-axes 0.45 and 0.25 radii.
    cairo_translate(cr, cx - radius * 0.3, cy - radius * 0.45);
    cairo_scale(cr, radius * 0.45, radius * 0.25);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(Palette::kWhite, 0.35);
    cairo_fill(cr);
}

double Painter::x(double cx, double radius, double angle)
{
    // Degrees clockwise from twelve o'clock: x(0, 10, 90) is 10 and y(0, 10, 90) is 0, a point
    // straight to the right.
    return cx + radius * std::sin(angle * kPi / 180);
}

double Painter::y(double cy, double radius, double angle)
{
    return cy - radius * std::cos(angle * kPi / 180);
}

void Painter::radialLine(double cx, double cy, double r1, double r2, double angle, double width, const Colour& colour,
                         double alpha)
{
    // Save and restore keep the line width and round caps from carrying over to later strokes.
    cairo_save(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x(cx, r1, angle), y(cy, r1, angle));
    cairo_line_to(cr, x(cx, r2, angle), y(cy, r2, angle));
    setColour(colour, alpha);
    cairo_stroke(cr);
    cairo_restore(cr);
}
