#pragma once

#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IParameterChanges.h"
#include "platform/vst3/ParamValueQueue.h"

namespace Steinberg::Vst {

// The host's side of a block's parameter changes: room for a fixed number of
// parameters and points, made once, so that the audio thread never allocates.
class ParameterChanges : public FObject, public IParameterChanges {
public:
    ParameterChanges(int32 maxParameters, int32 maxPointsPerParameter);

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    int32 getParameterCount() override { return usedQueues; }
    IParamValueQueue* getParameterData(int32 index) override;
    IParamValueQueue* addParameterData(const ParamID& id, int32& index) override;

    // Empties every queue for the next block.
    void clear() { usedQueues = 0; }

private:
    std::vector<ParamValueQueue> queues;
    int32 usedQueues = 0;
};

} // namespace Steinberg::Vst
