#pragma once

#include "platform/vst3/Parameter.h"

namespace Steinberg::Vst {

// The channel monitor mode: "Middle", "Left", "Stereo", "Right" or "Side".
class ChannelParameter : public Parameter {
public:
    ChannelParameter(const TChar* title, int32 flags, ParamID id);

    void toString(ParamValue valueNormalized, String128 string) const override;
};

} // namespace Steinberg::Vst
