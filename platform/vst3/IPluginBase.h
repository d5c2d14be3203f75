#pragma once

#include "platform/vst3/FUnknown.h"

namespace Steinberg {

// The first and last calls an object of the kit receives.
class IPluginBase : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D002}};

    virtual tresult initialize(FUnknown* context) = 0;
    virtual tresult terminate() = 0;

protected:
    ~IPluginBase() = default;
};

} // namespace Steinberg
