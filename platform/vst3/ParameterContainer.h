#pragma once

#include <unordered_map>
#include <vector>

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// The parameters of an edit controller, in the order they were added, found
// by position or by identifier. The container owns one reference on each.
class ParameterContainer {
public:
    ParameterContainer() = default;
    ParameterContainer(const ParameterContainer&) = delete;
    ParameterContainer& operator=(const ParameterContainer&) = delete;
    ~ParameterContainer();

    // Takes over the caller's reference. A parameter whose identifier is
    // already taken is released and null is answered.
    Parameter* addParameter(Parameter* parameter);
    Parameter* addParameter(const ParameterInfo& info);
    Parameter* addParameter(const TChar* title, const TChar* units, int32 stepCount, ParamValue defaultValueNormalized,
                            int32 flags, ParamID tag, UnitID unitID = kRootUnitId, const TChar* shortTitle = nullptr);

    int32 getParameterCount() const { return static_cast<int32>(parameters.size()); }
    Parameter* getParameterByIndex(int32 index) const;
    // A host's every value looks its parameter up three times, so where the
    // identifiers follow the order of adding, as the plug-in's do, the
    // position finds it, inline and without hashing.
    Parameter* getParameter(ParamID tag) const
    {
        if (tag < parameters.size() && parameters[tag]->getInfo().id == tag)
            return parameters[tag];
        return findById(tag);
    }
    void removeAll();

private:
    Parameter* findById(ParamID tag) const;
    std::vector<Parameter*> parameters;
    std::unordered_map<ParamID, Parameter*> byId;
};

} // namespace Steinberg::Vst
