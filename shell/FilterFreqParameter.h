#pragma once

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// A frequency chosen from a table whose entry 0 means off.
class FilterFreqParameter : public Parameter {
public:
    FilterFreqParameter(const TChar* title, int32 flags, ParamID id, const double* table, int32 entryCount);

    void toString(ParamValue valueNormalized, String128 string) const override;

private:
    const double* table;
    int32 entryCount;
};

} // namespace Steinberg::Vst
