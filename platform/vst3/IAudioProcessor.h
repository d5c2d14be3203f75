/*
 * Declares the audio face through which a host agrees bus arrangements and sample precision,
 * passes a ProcessSetup, switches processing and hands each block to process as ProcessData.
 */
#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/ProcessData.h"
#include "platform/vst3/SpeakerArrangement.h"

namespace Steinberg::Vst {

// The audio face of a component.
class IAudioProcessor : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D023}};

    virtual tresult setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                       int32 numOuts) = 0;
    virtual tresult getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arrangement) = 0;
    virtual tresult canProcessSampleSize(int32 symbolicSampleSize) = 0;
    virtual uint32 getLatencySamples() = 0;
    virtual tresult setupProcessing(ProcessSetup& setup) = 0;
    virtual tresult setProcessing(TBool state) = 0;
    virtual tresult process(ProcessData& data) = 0;
    virtual uint32 getTailSamples() = 0;

protected:
    // Protected and non-virtual, so no one deletes through this face; the object ends by its last
    // release.
    ~IAudioProcessor() = default;
};

} // namespace Steinberg::Vst
