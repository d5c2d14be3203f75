#pragma once

#include "platform/vst3/FTypes.h"
#include "platform/vst3/FUID.h"

namespace Steinberg {

// The root of every interface: reference counting and interface queries.
// An object is destroyed by its last release, never deleted directly.
class FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D000}};

    // On success *obj receives the interface with one reference added.
    virtual tresult queryInterface(const FUID& interfaceId, void** obj) = 0;
    virtual uint32 addRef() = 0;
    virtual uint32 release() = 0;

protected:
    ~FUnknown() = default;
};

} // namespace Steinberg
