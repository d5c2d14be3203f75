#pragma once

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// Mid/side coding: "MidSide" from 0.5 up, "Stereo" below.
class MSParameter : public Parameter {
public:
    MSParameter(const TChar* title, int32 flags, ParamID id);

    void toString(ParamValue valueNormalized, String128 string) const override;
};

} // namespace Steinberg::Vst
