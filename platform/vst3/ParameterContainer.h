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
    Parameter* getParameter(ParamID tag) const;
    void removeAll();

private:
    std::vector<Parameter*> parameters;
    std::unordered_map<ParamID, Parameter*> byId;
};

} // namespace Steinberg::Vst
