#pragma once

#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

// An open editor as the controller sees it: told of every value change and
// every notice, always on the GUI thread.
class ParameterNoticeReceiver {
public:
    virtual void setParameter(ParamID id, ParamValue value) = 0;
    // Around the notices other threads raised, delivered one after another:
    // what only the last of them needs can wait for the end of the batch.
    virtual void beginNoticeBatch() {}
    virtual void endNoticeBatch() {}

protected:
    ~ParameterNoticeReceiver() = default;
};

} // namespace Steinberg::Vst
