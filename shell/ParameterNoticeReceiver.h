#pragma once

#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// An open editor as the controller sees it: told of every value change and
// every notice, always on the GUI thread.
class ParameterNoticeReceiver {
public:
    virtual void setParameter(ParamID id, ParamValue value) = 0;

protected:
    ~ParameterNoticeReceiver() = default;
};

} // namespace Steinberg::Vst
