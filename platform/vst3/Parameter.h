#pragma once

#include <atomic>

#include "platform/vst3/FObject.h"
#include "platform/vst3/ParameterInfo.h"

namespace Steinberg::Vst {

// One parameter: its description and its current normalised value. The value
// may be set on one thread while another reads it.
class Parameter : public FObject {
public:
    explicit Parameter(const ParameterInfo& info);
    Parameter(const TChar* title, ParamID tag, const TChar* units = nullptr, ParamValue defaultValueNormalized = 0.0,
              int32 stepCount = 0, int32 flags = ParameterInfo::kCanAutomate, UnitID unitID = kRootUnitId,
              const TChar* shortTitle = nullptr);

    const ParameterInfo& getInfo() const { return info; }
    ParameterInfo& getInfo() { return info; }
    void setUnitID(UnitID unitID) { info.unitId = unitID; }
    UnitID getUnitID() const { return info.unitId; }

    ParamValue getNormalized() const { return valueNormalized.load(std::memory_order_relaxed); }
    // Holds the value to 0..1; a NaN is refused and changes nothing.
    virtual bool setNormalized(ParamValue value);

    // A plain switch (one step) reads "On" above 0.5 and "Off" otherwise;
    // any other plain parameter shows its normalised value with two decimals.
    virtual void toString(ParamValue valueNormalized, String128 string) const;
    // No parameter of this plug-in can be set from text.
    virtual bool fromString(const TChar* string, ParamValue& valueNormalized) const;

protected:
    ParameterInfo info;

private:
    std::atomic<ParamValue> valueNormalized{0.0};
};

} // namespace Steinberg::Vst
