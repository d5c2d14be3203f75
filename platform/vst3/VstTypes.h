#pragma once

// Types of the audio side of the component model. Texts are UTF-8 here:
// nothing outside the plug-in reads them in another encoding.

#include <cstdio>

#include "platform/vst3/FTypes.h"

namespace Steinberg::Vst {

using TChar = char;
using String128 = TChar[128];
using ParamID = uint32;
using ParamValue = double;
using UnitID = int32;
using ProgramListID = int32;
using MediaType = int32;
using BusDirection = int32;
using KnobMode = int32;

constexpr UnitID kRootUnitId = 0;
constexpr UnitID kNoParentUnitId = -1;
constexpr ProgramListID kNoProgramListId = -1;

enum KnobModes : KnobMode { kCircularMode = 0, kRelativCircularMode = 1, kLinearMode = 2 };

// Copies text into a String128, cut to fit; null gives an empty text.
inline void copyString128(String128 destination, const TChar* source)
{
    std::snprintf(destination, sizeof(String128), "%s", source ? source : "");
}

} // namespace Steinberg::Vst
