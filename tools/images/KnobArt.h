#pragma once

#include "tools/images/Painter.h"

// The knobs, each drawn around a centre and pointing at an angle.
class KnobArt {
public:
    // The inner gain cap of the coaxial band knob.
    static void bandCap(Painter& p, double cx, double cy, double angle);
    // The outer frequency ring of the coaxial band knob, behind the cap.
    static void bandRing(Painter& p, double cx, double cy, double angle);
    // The large drive and output knob of the preamplifier.
    static void largeKnob(Painter& p, double cx, double cy, double angle);
    // The pointer-shaped high-pass selector.
    static void selector(Painter& p, double cx, double cy, double angle);

private:
    static void aluminiumDisc(Painter& p, double cx, double cy, double radius);
    // A shaded, knurled body with its shadow.
    static void skirt(Painter& p, double cx, double cy, double radius, const Colour& top, const Colour& bottom,
                      double depth, int grooves, double angle);
    static void knurledEdge(Painter& p, double cx, double cy, double radius, double depth, int grooves, double angle);
};
