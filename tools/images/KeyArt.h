#pragma once

#include <string>

#include "tools/images/Painter.h"

// Keys, switches and the small icons of the preset bar.
class KeyArt {
public:
    enum KeyState { kOff, kOn, kOnUnpowered };

    // A strip key with a lamp window above its legend.
    static void stripKey(Painter& p, double x, double y, double width, double height, const std::string& legend,
                         KeyState state);
    // A smoked-glass key over a legend printed on the panel; lit, it glows.
    static void glassKey(Painter& p, double x, double y, double width, double height, bool lit);
    // The bat-lever power switch on its plate, lever up when on.
    static void toggleSwitch(Painter& p, double x, double y, double width, double height, bool on);
    // A small round push button of the preset bar; hover lights its rim,
    // press lights its face.
    static void barButton(Painter& p, double x, double y, double width, double height, int look);
    // Store and load.
    static void diskIcon(Painter& p, double cx, double cy, const Colour& colour);
    static void folderIcon(Painter& p, double cx, double cy, const Colour& colour);
    static void triangle(Painter& p, double cx, double cy, double size, double angle, const Colour& colour);
    // Colour of a bar glyph for looks 0 (normal), 1 (hovered) and 2 (pressed).
    static Colour glyphColour(int look);
};
