/*
 * Declares the read-only latency parameter, with no steps, and shows its value in milliseconds.
 */
#include "shell/LatencyParameter.h"

#include <cstdio>

#include "editions/Edition.h"

namespace Steinberg::Vst {

LatencyParameter::LatencyParameter()
    : Parameter("Latency", Edition::kIdLatency, "ms", 0.0, 0, ParameterInfo::kIsReadOnly, kRootUnitId)
{
}

void LatencyParameter::toString(ParamValue value, String128 string) const
{
    // Seconds to ms: 0.0015 shows as "1.50".
    std::snprintf(string, sizeof(String128), "%.2f", static_cast<float>(value * 1000));
}

} // namespace Steinberg::Vst
