/*
 * Builds a parameter's description, keeps its normalised value clamped to 0..1, and gives fixed
 * text forms.
 */
#include "platform/vst3/Parameter.h"

#include <cmath>
#include <cstdio>

namespace Steinberg::Vst {

Parameter::Parameter(const ParameterInfo& parameterInfo) : info(parameterInfo)
{
    // The value starts at the description's default.
    valueNormalized.store(info.defaultNormalizedValue, std::memory_order_relaxed);
}

Parameter::Parameter(const TChar* title, ParamID tag, const TChar* units, ParamValue defaultValueNormalized,
                     int32 stepCount, int32 flags, UnitID unitID, const TChar* shortTitle)
{
    info.id = tag;
    copyString128(info.title, title);
    copyString128(info.shortTitle, shortTitle);
    copyString128(info.units, units);
    info.stepCount = stepCount;
    info.defaultNormalizedValue = defaultValueNormalized;
    info.unitId = unitID;
    info.flags = flags;
    valueNormalized.store(defaultValueNormalized, std::memory_order_relaxed);
}

bool Parameter::setNormalized(ParamValue value)
{
    if (std::isnan(value))
        return false;
    // For example, 1.3 is stored as 1.0 and -0.2 as 0.0.
    if (value < 0.0)
        value = 0.0;
    else if (value > 1.0)
        value = 1.0;
    // Relaxed store: readers need only the value itself, with no ordering against other data.
    valueNormalized.store(value, std::memory_order_relaxed);
    return true;
}

void Parameter::toString(ParamValue value, String128 string) const
{
    // A switch at exactly 0.5 reads Off and at 0.51 On; other values print rounded, 0.256 as 0.26.
    if (info.stepCount == 1)
        copyString128(string, value > 0.5 ? "On" : "Off");
    else
        std::snprintf(string, sizeof(String128), "%.2f", value);
}

bool Parameter::fromString(const TChar*, ParamValue&) const
{
    // Always refuses, leaving valueNormalized unchanged.
    return false;
}

} // namespace Steinberg::Vst
