#pragma once

#include <functional>
#include <string>

#include "tools/images/Painter.h"

// Draws the editor's 37 images and writes them as <id>_<name>.png. Film
// strips stack their frames from top to bottom, frame 0 on top.
class ImageSet {
public:
    explicit ImageSet(std::string folder);
    // False when an image could not be written.
    bool writeAll();

private:
    using FrameArt = std::function<void(Painter&, int frame, double top)>;

    bool write(int id, const char* name, const Painter& painter);
    bool writeFilm(int id, const char* name, int width, int frameHeight, int frames, const FrameArt& art);

    // Backgrounds of the editor and its panels.
    bool writeBackgrounds();
    void editorBackground(Painter& p, double height, double barTop);
    void leftEar(Painter& p, double height);
    void rightEar(Painter& p, double x, double height);
    void presetBar(Painter& p, double top, double width);
    void mainPanelPlate(Painter& p, double height);
    void powerSection(Painter& p, double lampTop, double switchTop);

    // The strips, their knobs and keys.
    bool writeStrips();
    void stripPlate(Painter& p, const char* title, const char* subtitle, unsigned seed);
    void bandKnobArea(Painter& p, double top, const char* name, const double* frequencies);
    void highPassArea(Painter& p, double top);
    void largeKnobScale(Painter& p, double cx, double cy, const char* name, double nameY);
    static double bandAngle(int position);
    static double highPassAngle(int position);

    // The main panel's controls, the preset bar's buttons and the caption.
    bool writeControls();
    void captionRow(Painter& p, double top, int strips, bool midSide);

    std::string folder;
};
