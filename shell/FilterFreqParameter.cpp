/*
 * Shows a frequency picked from the caller's table, whose pointer is kept and must outlive the
 * parameter; the normalised value runs over count - 1 steps.
 */
#include "shell/FilterFreqParameter.h"

#include <cstdio>

#include "engine/FrequencyTables.h"

namespace Steinberg::Vst {

FilterFreqParameter::FilterFreqParameter(const TChar* title, int32 flags, ParamID id, const double* frequencies,
                                         int32 count)
    : Parameter(title, id, "Hz", 0.0, count - 1, flags, kRootUnitId), table(frequencies), entryCount(count)
{
}

void FilterFreqParameter::toString(ParamValue value, String128 string) const
{
    const float frequency = static_cast<float>(transformDiscreetPos2FreqK84(table, entryCount, value));
    // An entry of zero or below reads "Off"; any other frequency shows two decimals, e.g. 1000 as
    // "1000.00".
    if (frequency <= 0.0f)
        copyString128(string, "Off");
    else
        std::snprintf(string, sizeof(String128), "%.2f", frequency);
}

} // namespace Steinberg::Vst
