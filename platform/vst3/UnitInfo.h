#pragma once

#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// What a unit (a group of parameters) tells about itself.
struct UnitInfo {
    UnitID id = kRootUnitId;
    UnitID parentUnitId = kNoParentUnitId;
    String128 name = {};
    ProgramListID programListId = kNoProgramListId;
};

} // namespace Steinberg::Vst
