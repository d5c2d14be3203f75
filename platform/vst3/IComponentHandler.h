#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// The host side of an edit controller: hears edit gestures and changes.
class IComponentHandler : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D003}};

    virtual tresult beginEdit(ParamID id) = 0;
    virtual tresult performEdit(ParamID id, ParamValue valueNormalized) = 0;
    virtual tresult endEdit(ParamID id) = 0;
    virtual tresult setDirty(TBool state) = 0;

protected:
    ~IComponentHandler() = default;
};

} // namespace Steinberg::Vst
