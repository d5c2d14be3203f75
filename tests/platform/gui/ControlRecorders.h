#pragma once

#include <cairo.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CControl.h"
#include "platform/gui/CControlListener.h"
#include "platform/gui/CDrawContext.h"

// Hears a control's gestures and values as lines such as "begin 4",
// "changed 4 0.25" and "end 4".
struct EditLog : VSTGUI::CControlListener {
    void valueChanged(VSTGUI::CControl* control) override
    {
        char line[64];
        std::snprintf(line, sizeof(line), "changed %d %g", control->getTag(), control->getValue());
        lines.emplace_back(line);
        if (onChange)
            onChange(control);
    }
    void controlBeginEdit(VSTGUI::CControl* control) override
    {
        lines.push_back("begin " + std::to_string(control->getTag()));
    }
    void controlEndEdit(VSTGUI::CControl* control) override
    {
        lines.push_back("end " + std::to_string(control->getTag()));
    }
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    // Runs inside valueChanged, as the editor's actions do.
    std::function<void(VSTGUI::CControl*)> onChange;
};

// Records the bitmap regions drawn: which bitmap, where, from which offset
// and at which opacity.
class BitmapLog : public VSTGUI::CDrawContext {
public:
    struct Copy {
        VSTGUI::CBitmap* bitmap;
        VSTGUI::CRect dest;
        VSTGUI::CPoint offset;
        float alpha;
    };

    // The drawing state needs a surface; the context keeps it alive.
    BitmapLog() : CDrawContext(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1))
    {
        cairo_surface_destroy(cairo_get_target(cr));
    }
    void drawBitmap(VSTGUI::CBitmap* bitmap, const VSTGUI::CRect& dest, const VSTGUI::CPoint& offset,
                    float alpha) override
    {
        copies.push_back({bitmap, dest, offset, alpha});
    }
    std::vector<Copy> take() { return std::exchange(copies, {}); }

    std::vector<Copy> copies;
};
