#pragma once

#include "platform/gui/CBaseObject.h"
#include "platform/gui/EditorView.h"
#include "platform/gui/PlatformType.h"
#include "platform/gui/VSTGUIEditorInterface.h"

namespace VSTGUI {
class CVSTGUITimer;
}

namespace Steinberg::Vst {

// A view of the layer's own, drawn only into its back buffer: for tests.
constexpr FIDString kPlatformTypeOffscreen = "VEKOffscreen";

// An editor view built with the user-interface kit. Attaching it opens the
// subclass's frame on the parent and starts the idle timer, which notifies
// the editor every idle-rate milliseconds from RunLoop::pump; a frame that
// cannot open there leaves the view detached. Removing it stops the timer
// and closes the frame. Keys and the wheel go to the frame as its window's
// own do: while a popup is open, the keys to it and the wheel nowhere.
// The kit's reference counting of the editor is the view's own.
class VSTGUIEditor : public EditorView, public VSTGUI::VSTGUIEditorInterface, public VSTGUI::CBaseObject {
public:
    explicit VSTGUIEditor(EditController* controller, ViewRect* size = nullptr);
    ~VSTGUIEditor() override;

    // Builds the frame on the parent window; false, with nothing of it
    // left, when the frame could not open there.
    virtual bool open(void* parent, const VSTGUI::PlatformType& platformType = VSTGUI::PlatformType::kDefaultNative) = 0;
    virtual void close() = 0;

    // The period of the idle timer in milliseconds.
    void setIdleRate(int32 milliseconds);
    int32 getIdleRate() const;

    tresult isPlatformTypeSupported(FIDString type) override;
    tresult attached(void* parent, FIDString type) override;
    tresult removed() override;
    // Stops the timer and closes the frame's window; its views stay for the
    // call still running on them, until removed() closes the editor.
    void closeWindow() override;
    tresult onWheel(float distance) override;
    tresult onKeyDown(char16_t key, int16 keyCode, int16 modifiers) override;
    tresult onKeyUp(char16_t key, int16 keyCode, int16 modifiers) override;
    tresult onSize(ViewRect* newSize) override;

    int32 getKnobMode() const override;
    // On the idle timer, lets the frame redraw what changed.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;

    void remember() override { addRef(); }
    void forget() override { release(); }

protected:
    VSTGUI::CVSTGUITimer* timer;
};

} // namespace Steinberg::Vst
