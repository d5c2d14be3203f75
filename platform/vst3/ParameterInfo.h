#pragma once

#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// What a parameter tells about itself.
struct ParameterInfo {
    enum ParameterFlags : int32 {
        kNoFlags = 0,
        kCanAutomate = 1 << 0,
        kIsReadOnly = 1 << 1,
    };

    ParamID id = 0;
    String128 title = {};
    String128 shortTitle = {};
    String128 units = {};
    int32 stepCount = 0; // 0: continuous; n: n + 1 discrete states
    ParamValue defaultNormalizedValue = 0.0;
    UnitID unitId = kRootUnitId;
    int32 flags = kNoFlags;
};

} // namespace Steinberg::Vst
