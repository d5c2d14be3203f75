/*
 * Makes one plug-in instance through its VST 2 wrapper, with a host callback that answers only the
 * version query, then opens its editor on an offscreen frame and drives it with mouse, idle and
 * timer calls. The constructor creates a temporary folder and sets XDG_CONFIG_HOME to it only
 * while the instance is created. The destructor closes the editor, sends effClose and deletes the
 * folder. open must come first: click, draw, tick and pixels do nothing or return false or null
 * while no editor is open.
 */
#include "tools/pictures/OffscreenEditor.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "editions/Edition.h"
#include "editor/CPoweredResizeButton.h"
#include "editor/TemplateEditor.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/VSTGUIEditor.h"
#include "shell/VEKEditorWrapper.h"
#include "shell/VEKEffectWrapper.h"

using namespace VSTGUI;

namespace {

// A host that knows the VST 2.4 version and answers nothing else.
VstIntPtr silentHost(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
    return opcode == audioMasterVersion ? kVstVersion : 0;
}

std::string freshFolder()
{
    // mkdtemp replaces the six Xs in place, so the buffer itself becomes the folder's name.
    std::string pattern = (std::filesystem::temp_directory_path() / "vek-offscreen-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    return pattern;
}

// The instance finds its preferences folder when it is made, and keeps it.
Velmarin::VEKEffectWrapper* createWithPreferencesIn(const std::string& configHome)
{
    // The old value is copied out before setenv, which may invalidate the pointer getenv gave.
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    const std::string previousValue = previous ? previous : "";
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    auto* effect = Velmarin::VEKEffectWrapper::create(silentHost, Edition::kProductTag);
    // Restoring or unsetting leaves the environment as it was before the instance was made.
    if (previous)
        setenv("XDG_CONFIG_HOME", previousValue.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    return effect;
}

} // namespace

// configHome is declared before effect, so the folder exists before the instance looks for it.
OffscreenEditor::OffscreenEditor()
    : configHome(freshFolder()), effect(createWithPreferencesIn(configHome))
{
}

OffscreenEditor::~OffscreenEditor()
{
    close();
    // The editor is closed first because it belongs to the instance that effClose shuts down.
    AEffect* record = effect->getAeffect();
    record->dispatcher(record, effClose, 0, 0, nullptr, 0.0f);
    std::error_code ignored;
    std::filesystem::remove_all(configHome, ignored);
}

void OffscreenEditor::open()
{
    if (editor)
        return;
    // A view that is not a TemplateEditor casts to null and throws.
    editor = dynamic_cast<Steinberg::Vst::TemplateEditor*>(effect->createView("editor"));
    if (!editor)
        throw std::runtime_error("the controller made no editor");
    editor->setFrame(static_cast<Velmarin::VEKEditorWrapper*>(effect->getEditor()));
    editor->attached(nullptr, Steinberg::Vst::kPlatformTypeOffscreen);
}

void OffscreenEditor::close()
{
    if (!editor)
        return;
    editor->removed();
    editor->release();
    editor = nullptr;
}

bool OffscreenEditor::clickTx14()
{
    return editor && click(editor->getMainPanel()->getTx14Button());
}

bool OffscreenEditor::clickTwoX()
{
    return editor && click(editor->getMainPanel()->getTwoXButton());
}

bool OffscreenEditor::click(CView* button)
{
    if (!button)
        return false;
    const CRect& panel = editor->getMainPanel()->getContainer()->getViewSize();
    CPoint centre = button->getViewSize().getCenter();
    // The button's rectangle is relative to the panel's container, so it is shifted by the
    // container's origin.
    centre.offset(panel.left, panel.top);
    CFrame* frame = editor->getFrame();
    // Each platform call takes the point by reference, so it is reset before each one.
    CPoint where = centre;
    frame->platformOnMouseDown(where, kLButton);
    where = centre;
    frame->platformOnMouseUp(where, kLButton);
    where = centre;
    // The mouse leaves so no hover state stays in the picture.
    frame->platformOnMouseExited(where, 0);
    return true;
}

void OffscreenEditor::draw()
{
    if (editor)
        editor->getFrame()->idle();
}

void OffscreenEditor::tick()
{
    if (editor)
        editor->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

cairo_surface_t* OffscreenEditor::pixels() const
{
    return editor ? editor->getFrame()->getBackBuffer() : nullptr;
}

bool OffscreenEditor::writePng(const std::string& path) const
{
    cairo_surface_t* surface = pixels();
    return surface && cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}
