/*
 * Keeps each parameter both in a vector by order of adding and in a map by identifier; both change
 * together, and each stored parameter holds one reference, released on removal or destruction.
 */
#include "platform/vst3/ParameterContainer.h"

namespace Steinberg::Vst {

ParameterContainer::~ParameterContainer()
{
    removeAll();
}

Parameter* ParameterContainer::addParameter(Parameter* parameter)
{
    if (!parameter)
        return nullptr;
    // The map is tried first, so a duplicate never reaches the vector and the two stay in step.
    if (!byId.emplace(parameter->getInfo().id, parameter).second) {
        // Drops the taken-over reference; if it was the last one, the parameter is deleted.
        parameter->release();
        return nullptr;
    }
    parameters.push_back(parameter);
    return parameter;
}

Parameter* ParameterContainer::addParameter(const ParameterInfo& info)
{
    return addParameter(new Parameter(info));
}

Parameter* ParameterContainer::addParameter(const TChar* title, const TChar* units, int32 stepCount,
                                            ParamValue defaultValueNormalized, int32 flags, ParamID tag, UnitID unitID,
                                            const TChar* shortTitle)
{
    return addParameter(new Parameter(title, tag, units, defaultValueNormalized, stepCount, flags, unitID, shortTitle));
}

Parameter* ParameterContainer::getParameterByIndex(int32 index) const
{
    // An index out of range, negative included, answers null.
    if (index < 0 || index >= getParameterCount())
        return nullptr;
    return parameters[static_cast<size_t>(index)];
}

Parameter* ParameterContainer::findById(ParamID tag) const
{
    const auto found = byId.find(tag);
    return found == byId.end() ? nullptr : found->second;
}

void ParameterContainer::removeAll()
{
    for (Parameter* parameter : parameters)
        parameter->release();
    parameters.clear();
    byId.clear();
}

} // namespace Steinberg::Vst
