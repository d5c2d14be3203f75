#pragma once

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// The read-only latency output; its value is in seconds, its text in ms.
class LatencyParameter : public Parameter {
public:
    LatencyParameter();

    void toString(ParamValue valueNormalized, String128 string) const override;
};

} // namespace Steinberg::Vst
