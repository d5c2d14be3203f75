#pragma once

#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"
#include "platform/vst3/AudioEffect.h"

namespace Steinberg::Vst {

// The signal processor as a component of the component model, beside the
// VST 2.4 face. Nothing creates it: no factory offers it to a host.
class TemplateEffect3 : public AudioEffect, public Velmarin::TemplateProcessor {
public:
    static const FUID cid;

    TemplateEffect3();
    ~TemplateEffect3() override = default;

    tresult initialize(FUnknown* context) override;
    tresult setActive(TBool state) override;
    tresult setState(IBStream* state) override;
    tresult getState(IBStream* state) override;
    tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                               int32 numOuts) override;
    tresult canProcessSampleSize(int32 symbolicSampleSize) override;
    uint32 getLatencySamples() override;
    tresult setupProcessing(ProcessSetup& setup) override;
    tresult process(ProcessData& data) override;

private:
    void setMainBuses(const char* inputName, SpeakerArrangement input, const char* outputName,
                      SpeakerArrangement output);
    void setFallbackBuses();
    void applyParameterChanges(IParameterChanges& changes);
    void applyParameterChange(IParamValueQueue& queue);
    void processAudio(ProcessData& data);
    void reportLatency(IParameterChanges& changes);

    // The last value received for each automatable identifier; -1 for none.
    double cachedValues[Edition::kNumParams];
};

} // namespace Steinberg::Vst
