#pragma once

#include "platform/vst2/AEffEditor.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IPlugFrame.h"
#include "platform/vst3/IPlugView.h"

namespace Velmarin {

class VEKEffectWrapper;

// Lets a VST 2.4 host open the plug-in's editor view: creates the view
// through the controller on the first get-rect or open, and serves the view
// as its frame so the editor can ask the host for a new window size. On the
// host's idle call it also carries the latency reports of the effect's
// processor to the controller.
class VEKEditorWrapper : public AEffEditor, public Steinberg::IPlugFrame {
public:
    using tresult = Steinberg::tresult;

    VEKEditorWrapper(VEKEffectWrapper* effect, Steinberg::Vst::IEditController* controller);
    ~VEKEditorWrapper() override;

    bool getRect(ERect** rect) override;
    bool open(void* parent) override;
    void close() override;
    void idle() override;
    bool onKeyDown(VstKeyCode& key) override;
    bool onKeyUp(VstKeyCode& key) override;
    bool onWheel(float distance) override;
    bool setKnobMode(VstInt32 mode) override;

    tresult resizeView(Steinberg::IPlugView* view, Steinberg::ViewRect* newSize) override;
    tresult queryInterface(const Steinberg::FUID& interfaceId, void** obj) override;
    // The effect owns the adapter: references count nothing.
    Steinberg::uint32 addRef() override { return 1; }
    Steinberg::uint32 release() override { return 1; }

private:
    void createView();
    void releaseView();
    bool sendKey(const VstKeyCode& key, bool down);

    VEKEffectWrapper* wrapper;
    Steinberg::Vst::IEditController* controller;
    Steinberg::IPlugView* view = nullptr;
    ERect rectangle{};
    void* parent = nullptr;
    Steinberg::int32 cachedWidth = -1;
    Steinberg::int32 cachedHeight = -1;
};

} // namespace Velmarin
