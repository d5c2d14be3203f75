#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "tools/images/Colour.h"

// A canvas of premultiplied ARGB pixels with the drawing steps the artwork
// is made of. Angles are in degrees, clockwise from twelve o'clock.
class Painter {
public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* context() const { return cr; }
    cairo_surface_t* surface() const { return pixels; }
    int width() const { return w; }
    int height() const { return h; }
    bool writePng(const std::string& path) const;

    void setColour(const Colour& colour, double alpha = 1.0);
    void roundedRect(double x, double y, double width, double height, double radius);
    void fillRect(double x, double y, double width, double height, const Colour& colour, double alpha = 1.0);
    // Fills the current path with a gradient along the line from (x0, y0)
    // to (x1, y1) through the given stops.
    void fillGradient(double x0, double y0, double x1, double y1,
                      std::initializer_list<std::pair<double, Colour>> stops);
    // A disc shaded from top to bottom.
    void shadedDisc(double cx, double cy, double radius, const Colour& top, const Colour& bottom);
    // Anodised aluminium: a vertical gradient with fine horizontal grain.
    void brushedPanel(double x, double y, double width, double height, const Colour& top, const Colour& bottom,
                      unsigned seed);
    // Light upper-left and dark lower-right edges of a raised (or, with
    // negative depth, sunken) rounded rectangle.
    void bevel(double x, double y, double width, double height, double radius, double depth);
    void screw(double cx, double cy, double radius, double slotAngle);

    // Text centred on (cx, cy), digits and capitals standing on the same line.
    void text(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold = true,
              double alpha = 1.0, const char* family = "Liberation Sans Narrow");
    // Light text with a dark line under it, as if cut into the panel.
    void engravedText(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold = true);
    // Text with a halo of its own colour.
    void glowText(const std::string& s, double cx, double cy, double size, const Colour& colour, bool bold = true);
    double textWidth(const std::string& s, double size, bool bold = true, const char* family = "Liberation Sans Narrow");

    // A lamp lens in a bezel; level 0 is dark, 1 fully lit with a halo.
    void lamp(double cx, double cy, double radius, const Colour& colour, double level);
    // A soft round halo.
    void halo(double cx, double cy, double radius, const Colour& colour, double alpha);
    // A line from radius r1 to r2 at an angle around (cx, cy).
    void radialLine(double cx, double cy, double r1, double r2, double angle, double width, const Colour& colour,
                    double alpha = 1.0);
    static double x(double cx, double radius, double angle);
    static double y(double cy, double radius, double angle);

private:
    void selectFont(double size, bool bold, const char* family);

    int w;
    int h;
    cairo_surface_t* pixels;
    cairo_t* cr;
};
