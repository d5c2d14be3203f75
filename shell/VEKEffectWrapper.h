#pragma once

#include "engine/TemplateProcessor.h"
#include "platform/gui/ClipboardKeeper.h"
#include "platform/vst2/AudioEffectX.h"
#include "shell/ParameterQueue.h"
#include "shell/TemplateController3.h"
#include "shell/ThreadMark.h"

namespace Velmarin {

// One plug-in instance as a VST 2.4 host sees it: at once the effect, the
// edit controller with the preset store, and the signal processor. Changes
// reach the controller first, then the queue the audio thread drains at the
// start of every block; edits made inside the plug-in reach the host as
// automation, state the host sets itself does not. docs/host-contract.md
// gives each entry point's thread, what it touches and what the host hears.
class VEKEffectWrapper : public AudioEffectX,
                         public Steinberg::Vst::TemplateController3,
                         public TemplateProcessor {
public:
    using ParamID = Steinberg::Vst::ParamID;
    using ParamValue = Steinberg::Vst::ParamValue;
    using tresult = Steinberg::tresult;

    static VEKEffectWrapper* create(audioMasterCallback audioMaster, VstInt32 uniqueId);

    VEKEffectWrapper(audioMasterCallback audioMaster, VstInt32 uniqueId);
    ~VEKEffectWrapper() override;

    // Every dispatcher call is a running host call (see RunningHostCall).
    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;
    void suspend() override {}
    void resume() override;
    void setSampleRate(float sampleRate) override;
    void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) override;
    void processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames) override;
    void setParameter(VstInt32 index, float value) override;
    float getParameter(VstInt32 index) override;
    VstInt32 getProgram() override { return 0; }
    void setProgram(VstInt32) override {}
    void setProgramName(char* name) override;
    void getProgramName(char* name) override;
    void getParameterLabel(VstInt32 index, char* label) override;
    void getParameterDisplay(VstInt32 index, char* text) override;
    void getParameterName(VstInt32 index, char* text) override;
    VstInt32 getChunk(void** data, bool isPreset) override;
    VstInt32 setChunk(void* data, VstInt32 byteSize, bool isPreset) override;
    bool canParameterBeAutomated(VstInt32 index) override;
    bool getParameterProperties(VstInt32 index, VstParameterProperties* properties) override;
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override;
    bool getInputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool getOutputProperties(VstInt32 index, VstPinProperties* properties) override;
    bool setSpeakerArrangement(VstSpeakerArrangement* input, VstSpeakerArrangement* output) override;
    bool getEffectName(char* text) override;
    bool getVendorString(char* text) override;
    bool getProductString(char* text) override;
    VstInt32 getVendorVersion() override { return 1500; }
    VstInt32 canDo(char* text) override;
    VstPlugCategory getPlugCategory() override { return kPlugCategMastering; }

    // The controller's edit calls: every call the controller, the preset
    // store or the editor makes to them lands here.
    tresult setParamNormalized(ParamID tag, ParamValue value) override;
    tresult beginEdit(ParamID tag) override;
    tresult performEdit(ParamID tag, ParamValue value) override;
    tresult endEdit(ParamID tag) override;
    void setPresetNo(Steinberg::int32 preset) override;
    void editorAttached(Steinberg::Vst::EditorView* view) override;

protected:
    void handOver(ParamID tag, ParamValue value) override;

private:
    static bool isHostParameter(ParamID tag) { return tag < static_cast<ParamID>(Edition::kNumParams); }
    bool getPinProperties(VstInt32 index, const char* format, VstPinProperties* properties);
    void vst2ParameterName(VstInt32 index, char* text);
    void announceLatency();
    void drainParameterQueue();
    bool editsReachHost() const;

    // Applies state the host sets itself (the start-up presets, a chunk, a
    // parameter value): meanwhile nothing this thread does reaches the host as
    // an edit, however many threads do so at once. Other threads still report
    // theirs, so no gesture of the user's loses its end.
    template <class Apply>
    auto setByHost(Apply&& apply)
    {
        const ThreadMark settingHostState(this);
        return apply();
    }

    // What the user copied in an editor stays on the clipboard until the last
    // instance of the process closes; gone only after the editor adapter.
    VSTGUI::ClipboardKeeper clipboardKeeper;
    ParameterQueue paramQueue;
};

} // namespace Velmarin
