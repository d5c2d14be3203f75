#pragma once

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// A gain of -16 to +16 dB in 320 steps of 0.1 dB, 0 dB in the middle.
class FilterGainParameter : public Parameter {
public:
    FilterGainParameter(const TChar* title, int32 flags, ParamID id);

    void toString(ParamValue valueNormalized, String128 string) const override;
};

} // namespace Steinberg::Vst
