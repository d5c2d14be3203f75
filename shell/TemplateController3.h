#pragma once

#include "editions/Edition.h"
#include "shell/EditorNotices.h"
#include "shell/VEKPresetSystemController3.h"

namespace Steinberg::Vst {

// The plug-in's edit controller: registers the parameters, keeps their values
// through the preset store, links the left and right values of the two
// channels (full edition), passes every change and notice to the open
// editors, and switches presets with the link handled apart.
class TemplateController3 : public VEKPresetSystemController3 {
public:
    static const FUID cid;

    TemplateController3() = default;
    ~TemplateController3() override = default;

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;
    tresult setComponentState(IBStream*) override { return kResultOk; }
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    IPlugView* createView(FIDString name) override;
    tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId) override;

    int32 setVEKChunk(const void* data, int32 size, bool isPreset) override;
    void setPresetNo(int32 preset) override;
    void initPresets() override;

    // The open editors; their views call these on the GUI thread. Views
    // that take no notices are not listed.
    void editorAttached(EditorView* view) override;
    void editorRemoved(EditorView* view) override;
    void editorDestroyed(EditorView*) override {}
    // GUI thread: hands the editors what other threads raised meanwhile.
    void deliverPendingNotices();

    void setK84LinkedParam(ParamID id, ParamValue value);
    // Makes the pair holding id follow exactly: its offset becomes 0.
    void resetRelativeParam(ParamID id);

    int32 getLinkState() const { return linkState; }

private:
    struct LinkedPair {
        int left;
        int right;
    };
    static const LinkedPair kContinuousPairs[15];
    static const LinkedPair kSwitchPairs[10];

    bool findPartner(ParamID id, ParamValue value, ParamID& partner, ParamValue& partnerValue) const;
    void takeLinkOffsets();

    EditorNotices notices;
    int32 linkState = 1;
    double linkOffsets[15] = {};
};

} // namespace Steinberg::Vst
