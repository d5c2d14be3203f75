#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// The changes of one parameter within one processed block, as points of
// sample offset and normalised value in time order.
class IParamValueQueue : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D020}};

    virtual ParamID getParameterId() = 0;
    virtual int32 getPointCount() = 0;
    virtual tresult getPoint(int32 index, int32& sampleOffset, ParamValue& value) = 0;
    // index receives where the point went.
    virtual tresult addPoint(int32 sampleOffset, ParamValue value, int32& index) = 0;

protected:
    ~IParamValueQueue() = default;
};

} // namespace Steinberg::Vst
