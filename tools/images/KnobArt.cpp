/*
 * Draws the knob artwork, each piece around a centre and turned by an angle in degrees. The public
 * knobs are layered from shared pieces: skirt lays a shadow, a shaded disc and knurled grooves,
 * and aluminiumDisc adds a turned metal cap. Pointer lines and marks come last so they sit on top.
 * Knurling starts at the knob angle, so the grooves turn with the pointer from frame to frame.
 */
#include "tools/images/KnobArt.h"

#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void KnobArt::aluminiumDisc(Painter& p, double cx, double cy, double radius)
{
    cairo_t* cr = p.context();
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    p.fillGradient(cx - radius, cy - radius, cx + radius, cy + radius,
                   {{0, {0.86, 0.87, 0.88}}, {0.5, {0.60, 0.61, 0.63}}, {1, {0.34, 0.35, 0.37}}});
    // Concentric turning marks.
    cairo_set_line_width(cr, 0.5);
    for (double r = 1.5; r < radius; r += 1.5) {
        cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
        // Rings come every 1.5 pixels and alternate: r / 1.5 odd gives white, even gives black,
        // both at 5%.
        p.setColour(static_cast<int>(r / 1.5) % 2 ? Palette::kWhite : Palette::kBlack, 0.05);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, radius - 0.5, 0, 2 * kPi);
    p.setColour(Palette::kBlack, 0.5);
    cairo_stroke(cr);
}

void KnobArt::knurledEdge(Painter& p, double cx, double cy, double radius, double depth, int grooves, double angle)
{
    for (int i = 0; i < grooves; ++i) {
        const double a = angle + 360.0 * i / grooves;
        // Grooves facing the light are lighter.
        const double light = 0.5 + 0.5 * std::cos((a + 45) * kPi / 180);
        p.radialLine(cx, cy, radius - depth, radius - 0.6, a, 1.0, Palette::kWhite, 0.05 + 0.16 * light);
    }
}

void KnobArt::skirt(Painter& p, double cx, double cy, double radius, const Colour& top, const Colour& bottom,
                    double depth, int grooves, double angle)
{
    // The shadow sits 1.5 right and 2.5 down and reaches 5 pixels past the body.
    p.halo(cx + 1.5, cy + 2.5, radius + 5, Palette::kBlack, 0.6);
    p.shadedDisc(cx, cy, radius, top, bottom);
    knurledEdge(p, cx, cy, radius, depth, grooves, angle);
}

void KnobArt::bandCap(Painter& p, double cx, double cy, double angle)
{
    cairo_t* cr = p.context();
    p.halo(cx + 1, cy + 2, 22, Palette::kBlack, 0.6);
    // Radial gradient with its bright spot 5 left of and 6 above the centre.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - 5, cy - 6, 2, cx, cy, 19.5);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.22, 0.22, 0.24);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.05, 0.05, 0.06);
    cairo_arc(cr, cx, cy, 19.5, 0, 2 * kPi);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    knurledEdge(p, cx, cy, 19.5, 3.5, 30, angle);
    aluminiumDisc(p, cx, cy, 14);
    // A wider dark line under a white one makes the pointer read as raised.
    p.radialLine(cx, cy, 4.5, 18.5, angle, 2.4, Palette::kBlack, 0.35);
    p.radialLine(cx, cy, 4.5, 18, angle, 1.8, Palette::kWhite, 0.95);
}

void KnobArt::bandRing(Painter& p, double cx, double cy, double angle)
{
    cairo_t* cr = p.context();
    skirt(p, cx, cy, 31.5, {0.30, 0.31, 0.33}, {0.10, 0.10, 0.11}, 7, 48, angle);
    cairo_arc(cr, cx, cy, 31, 0, 2 * kPi);
    cairo_set_line_width(cr, 1);
    p.setColour(Palette::kBlack, 0.6);
    cairo_stroke(cr);
    // The index: an amber wedge at the rim.
    cairo_move_to(cr, Painter::x(cx, 31, angle - 6), Painter::y(cy, 31, angle - 6));
    cairo_line_to(cr, Painter::x(cx, 31, angle + 6), Painter::y(cy, 31, angle + 6));
    cairo_line_to(cr, Painter::x(cx, 23, angle), Painter::y(cy, 23, angle));
    cairo_close_path(cr);
    p.setColour(Palette::kAmber);
    cairo_fill(cr);
}

void KnobArt::largeKnob(Painter& p, double cx, double cy, double angle)
{
    cairo_t* cr = p.context();
    skirt(p, cx, cy, 31, {0.26, 0.26, 0.28}, {0.05, 0.05, 0.06}, 5, 60, angle);
    // A stepped shoulder and the cap.
    cairo_arc(cr, cx, cy, 25.5, 0, 2 * kPi);
    p.setColour(Palette::kBlack, 0.55);
    cairo_fill(cr);
    aluminiumDisc(p, cx, cy, 23.5);
    p.radialLine(cx, cy, 9, 30, angle, 3.2, Palette::kBlack, 0.4);
    p.radialLine(cx, cy, 9, 29.5, angle, 2.3, Palette::kWhite);
    // An amber dot on the pointer line, 27 pixels out.
    cairo_arc(cr, Painter::x(cx, 27, angle), Painter::y(cy, 27, angle), 1.4, 0, 2 * kPi);
    p.setColour(Palette::kAmber);
    cairo_fill(cr);
}

void KnobArt::selector(Painter& p, double cx, double cy, double angle)
{
    cairo_t* cr = p.context();
    p.halo(cx + 1.5, cy + 3, 34, Palette::kBlack, 0.6);
    cairo_save(cr);
    // Drawing in a frame moved to the centre and rotated by angle lets the body be defined once,
    // pointing up along negative y. The gradient lives in the same frame, so its shading turns
    // with the pointer.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle * kPi / 180);
    // A round hub with a long pointer up and a short tail down.
    cairo_move_to(cr, -4.5, -33);
    cairo_curve_to(cr, -2, -34.5, 2, -34.5, 4.5, -33);
    // From the tip's right side down to (13, -9), then round the bottom of the 16-pixel hub from
    // -0.6 to pi + 0.6 radians, ending near (-13.2, -9). Closing back to the tip mirrors the right
    // edge.
    cairo_line_to(cr, 13, -9);
    cairo_arc(cr, 0, 0, 16, -0.6, kPi + 0.6);
    cairo_close_path(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(-16, -34, 16, 16);
    cairo_pattern_add_color_stop_rgb(body, 0, 0.30, 0.30, 0.32);
    cairo_pattern_add_color_stop_rgb(body, 1, 0.05, 0.05, 0.06);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_line_width(cr, 1);
    p.setColour(Palette::kWhite, 0.12);
    cairo_stroke(cr);
    // Restored before the disc and pointer line, which apply angle themselves in unrotated
    // coordinates.
    cairo_restore(cr);
    aluminiumDisc(p, cx, cy, 9);
    p.radialLine(cx, cy, 12, 31, angle, 2.2, Palette::kWhite);
}
