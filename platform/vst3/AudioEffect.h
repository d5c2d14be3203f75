/*
 * Declares the component base that answers IComponent and IAudioProcessor calls from its own bus
 * lists and a stored ProcessSetup, with reference counting passed to FObject. Many calls are fixed
 * answers: setActive gives kResultOk, state, setProcessing and process give kNotImplemented, and
 * latency and tail are 0. A subclass registers its buses through the protected add methods and
 * overrides the calls it needs.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/vst3/AudioBus.h"
#include "platform/vst3/FObject.h"
#include "platform/vst3/HostContext.h"
#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"

namespace Steinberg::Vst {

// The kit's audio component: keeps its buses, the last processing setup and
// the class of its controller. Subclasses add the buses and the processing.
class AudioEffect : public FObject, public IComponent, public IAudioProcessor {
public:
    AudioEffect() = default;
    ~AudioEffect() override = default;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    // Both interfaces reach the same FObject count, so one object has one reference count
    // whichever interface a host holds.
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;

    tresult getControllerClassId(FUID& classId) override;
    int32 getBusCount(MediaType type, BusDirection dir) override;
    // Activation is accepted without any work in the base.
    tresult setActive(TBool) override { return kResultOk; }
    tresult setState(IBStream*) override { return kNotImplemented; }
    tresult getState(IBStream*) override { return kNotImplemented; }

    // The kit accepts no change of its buses.
    tresult setBusArrangements(SpeakerArrangement*, int32, SpeakerArrangement*, int32) override { return kResultFalse; }
    tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arrangement) override;
    tresult canProcessSampleSize(int32 symbolicSampleSize) override;
    // 0 samples unless a subclass overrides it.
    uint32 getLatencySamples() override { return 0; }
    // A setup in a sample size the component cannot process is refused.
    tresult setupProcessing(ProcessSetup& setup) override;
    tresult setProcessing(TBool) override { return kNotImplemented; }
    tresult process(ProcessData&) override { return kNotImplemented; }
    uint32 getTailSamples() override { return 0; }

    const AudioBus* getAudioBus(BusDirection dir, int32 index) const;
    const ProcessSetup& getProcessSetup() const { return processSetup; }

protected:
    void setControllerClass(const FUID& classId) { controllerClass = classId; }
    void addAudioInput(const std::string& name, SpeakerArrangement arrangement);
    void addAudioOutput(const std::string& name, SpeakerArrangement arrangement);
    void removeAudioBusses();

    // The last setup setupProcessing accepted; default-constructed until one is.
    ProcessSetup processSetup;

private:
    // Any direction other than kInput selects the outputs.
    std::vector<AudioBus>& busesOf(BusDirection dir) { return dir == kInput ? audioInputs : audioOutputs; }
    const std::vector<AudioBus>& busesOf(BusDirection dir) const { return dir == kInput ? audioInputs : audioOutputs; }

    FUID controllerClass{{0, 0, 0, 0}};
    std::vector<AudioBus> audioInputs;
    std::vector<AudioBus> audioOutputs;
    // Holds the context from initialize until terminate.
    HostContext hostContext;
};

} // namespace Steinberg::Vst
