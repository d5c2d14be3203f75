#pragma once

#include <type_traits>

#include "editions/Edition.h"
#include "shell/EditorNotices.h"
#include "shell/LinkingController.h"
#include "shell/VEKPresetSystemController3.h"

namespace Steinberg::Vst {

// Only the full edition links its channels; the stereo edition's controller
// sits straight on the preset store.
using TemplateControllerBase =
    std::conditional_t<Edition::kIsStereo, VEKPresetSystemController3, LinkingController>;

// The plug-in's edit controller: registers the parameters, keeps their values
// through the preset store and passes every change and notice to the open
// editors.
class TemplateController3 : public TemplateControllerBase {
public:
    static const FUID cid;

    // Makes the "editor" view. The user-interface layer installs it when its
    // code is loaded with the plug-in, so that the shell links without it.
    using ViewFactory = IPlugView* (*)(EditController* controller);
    static void setViewFactory(ViewFactory factory) { viewFactory = factory; }

    TemplateController3() = default;
    ~TemplateController3() override = default;

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;
    tresult setComponentState(IBStream*) override { return kResultOk; }
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    IPlugView* createView(FIDString name) override;
    tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId) override;

    void initPresets() override;

    // The open editors; their views call these on the GUI thread. Views
    // that take no notices are not listed.
    void editorAttached(EditorView* view) override;
    void editorRemoved(EditorView* view) override;
    void editorDestroyed(EditorView*) override {}
    // GUI thread: hands the editors what other threads raised meanwhile.
    void deliverPendingNotices();

protected:
    // While it lives, the notices raised on the GUI thread reach the editors
    // as one batch, laid out once as it ends.
    EditorNotices::Batch noticeBatch() { return EditorNotices::Batch(notices); }

    // The wrapper queues each stored value for the audio thread here: after
    // the store and before the editors hear of it, which the listing of an
    // editor relies on (VEKEffectWrapper::editorAttached).
    virtual void handOver(ParamID, ParamValue) {}

private:
    // In the full edition this also serves the link's notices.
    void notifyEditors(ParamID id, ParamValue value);

    static inline ViewFactory viewFactory = nullptr;

    EditorNotices notices;
};

} // namespace Steinberg::Vst
