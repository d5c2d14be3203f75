#include "shell/FilterGainParameter.h"

#include <cstdio>

#include "shell/TruncatedIndex.h"

namespace Steinberg::Vst {

namespace {
constexpr int kGainSteps = 320;
constexpr int kZeroGainStep = kGainSteps / 2;
} // namespace

FilterGainParameter::FilterGainParameter(const TChar* title, int32 flags, ParamID id)
    : Parameter(title, id, "dB", 0.5, kGainSteps, flags, kRootUnitId)
{
}

void FilterGainParameter::toString(ParamValue value, String128 string) const
{
    // The strips quantise the same way, so the text is the gain they apply.
    const std::optional<int> step = truncatedIndex(value * 32 * 10 + 0.5);
    if (!step) {
        string[0] = 0;
        return;
    }
    const float decibels = static_cast<float>(static_cast<float>(*step - kZeroGainStep) * 0.1);
    std::snprintf(string, sizeof(String128), "%.2f", decibels);
}

} // namespace Steinberg::Vst
