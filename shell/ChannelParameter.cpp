/*
 * Gives the channel monitor parameter five steps, 0 to kModeSteps, and turns a normalised value
 * into the name of its step.
 */
#include "shell/ChannelParameter.h"

#include "shell/TruncatedIndex.h"

namespace Steinberg::Vst {

namespace {
constexpr const char* kModeNames[] = {"Middle", "Left", "Stereo", "Right", "Side"};
constexpr int kModeSteps = 4;
} // namespace

ChannelParameter::ChannelParameter(const TChar* title, int32 flags, ParamID id)
    : Parameter(title, id, "", 0.5, kModeSteps, flags, kRootUnitId)
{
}

void ChannelParameter::toString(ParamValue value, String128 string) const
{
    // Adding 0.5 rounds to the nearest quarter: 0.6 gives 2.9, the step "Stereo"; an index outside
    // 0 to 4, or none, gives an empty text.
    const std::optional<int> mode = truncatedIndex(value * kModeSteps + 0.5);
    copyString128(string, mode && *mode >= 0 && *mode <= kModeSteps ? kModeNames[*mode] : "");
}

} // namespace Steinberg::Vst
