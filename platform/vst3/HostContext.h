#pragma once

#include "platform/vst3/FUnknown.h"

namespace Steinberg::Vst {

// The host's context object that a component receives in initialize, with
// one reference held on it until terminate or the component's end.
class HostContext {
public:
    HostContext() = default;
    HostContext(const HostContext&) = delete;
    HostContext& operator=(const HostContext&) = delete;
    ~HostContext() { release(); }

    // A second context while one is held is refused with kResultFalse.
    tresult hold(FUnknown* context);
    void release();

    FUnknown* get() const { return context; }

private:
    FUnknown* context = nullptr;
};

} // namespace Steinberg::Vst
