#pragma once

#include "platform/vst3/IParamValueQueue.h"

namespace Steinberg::Vst {

// The parameters that change within one processed block, one queue each.
class IParameterChanges : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D021}};

    virtual int32 getParameterCount() = 0;
    virtual IParamValueQueue* getParameterData(int32 index) = 0;
    // The queue of id, made when there is none yet; null when full.
    virtual IParamValueQueue* addParameterData(const ParamID& id, int32& index) = 0;

protected:
    ~IParameterChanges() = default;
};

} // namespace Steinberg::Vst
