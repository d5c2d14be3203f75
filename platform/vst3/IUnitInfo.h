#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/UnitInfo.h"

namespace Steinberg::Vst {

// The units of an edit controller and which unit a bus belongs to.
class IUnitInfo : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D006}};

    virtual int32 getUnitCount() = 0;
    virtual tresult getUnitInfo(int32 unitIndex, UnitInfo& info) = 0;
    virtual tresult getUnitByBus(MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId) = 0;

protected:
    ~IUnitInfo() = default;
};

} // namespace Steinberg::Vst
