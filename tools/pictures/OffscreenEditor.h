#pragma once

#include <cairo.h>

#include <string>

namespace Steinberg::Vst {
class TemplateEditor;
}
namespace Velmarin {
class VEKEffectWrapper;
}
namespace VSTGUI {
class CView;
}

// One plug-in instance with its editor on a frame without a window, driven as
// a user drives it: for the programs that picture and time the editor. The
// instance keeps its preferences in a fresh folder, so it starts as freshly
// installed and leaves the user's own alone.
class OffscreenEditor {
public:
    OffscreenEditor();
    ~OffscreenEditor();
    OffscreenEditor(const OffscreenEditor&) = delete;
    OffscreenEditor& operator=(const OffscreenEditor&) = delete;

    // Opens and closes the editor as the host's open and close calls do.
    void open();
    void close();
    // A click on the main panel's TX14 or 2x button, after which the mouse
    // leaves the editor; false when the editor shows no such button.
    bool clickTx14();
    bool clickTwoX();
    // Draws what changed since the last draw, as the host's next idle call
    // does before it shows the window.
    void draw();
    // The editor's timer fires once, as in the host's idle calls while the
    // editor is open.
    void tick();
    // The editor's pixels as last drawn; null while it is closed.
    cairo_surface_t* pixels() const;
    bool writePng(const std::string& path) const;

private:
    bool click(VSTGUI::CView* button);

    std::string configHome;
    Velmarin::VEKEffectWrapper* effect = nullptr;
    Steinberg::Vst::TemplateEditor* editor = nullptr;
};
