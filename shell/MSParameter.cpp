#include "shell/MSParameter.h"

#include "shell/TruncatedIndex.h"

namespace Steinberg::Vst {

MSParameter::MSParameter(const TChar* title, int32 flags, ParamID id)
    : Parameter(title, id, "", 0.0, 1, flags, kRootUnitId)
{
}

void MSParameter::toString(ParamValue value, String128 string) const
{
    // Rounds like the processor's switch, so 0.5 already means mid/side.
    const std::optional<int> state = truncatedIndex(value + 0.5);
    copyString128(string, state ? (*state != 0 ? "MidSide" : "Stereo") : "");
}

} // namespace Steinberg::Vst
