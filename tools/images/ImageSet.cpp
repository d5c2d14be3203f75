/*
 * Writes images as PNGs into the folder, naming failures on standard error, and paints each film's
 * frames into one tall image.
 */
#include "tools/images/ImageSet.h"

#include <cstdio>

ImageSet::ImageSet(std::string folder) : folder(std::move(folder)) {}

bool ImageSet::writeAll()
{
    // Each group runs even after one fails, so every image is attempted.
    const bool backgrounds = writeBackgrounds();
    const bool strips = writeStrips();
    const bool controls = writeControls();
    return backgrounds && strips && controls;
}

bool ImageSet::write(int id, const char* name, const Painter& painter)
{
    char file[64];
    std::snprintf(file, sizeof(file), "/%d_%s.png", id, name);
    if (painter.writePng(folder + file))
        return true;
    std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), file);
    return false;
}

bool ImageSet::writeFilm(int id, const char* name, int width, int frameHeight, int frames, const FrameArt& art)
{
    Painter p(width, frameHeight * frames);
    for (int frame = 0; frame < frames; ++frame) {
        cairo_t* cr = p.context();
        // Clipping to the frame's band, frame * frameHeight down, keeps art out of neighbouring
        // frames; the restore drops the clip before the next frame.
        cairo_save(cr);
        cairo_rectangle(cr, 0, frame * frameHeight, width, frameHeight);
        cairo_clip(cr);
        art(p, frame, frame * frameHeight);
        cairo_restore(cr);
    }
    return write(id, name, p);
}
