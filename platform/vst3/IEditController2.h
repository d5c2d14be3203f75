#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// Host preferences an edit controller may follow.
class IEditController2 : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D005}};

    // One of KnobModes; any other mode answers kResultFalse.
    virtual tresult setKnobMode(KnobMode mode) = 0;

protected:
    ~IEditController2() = default;
};

} // namespace Steinberg::Vst
