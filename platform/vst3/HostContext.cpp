/*
 * Holds one added reference on the host context; release gives it back and is harmless when
 * nothing is held.
 */
#include "platform/vst3/HostContext.h"

namespace Steinberg::Vst {

tresult HostContext::hold(FUnknown* newContext)
{
    if (context)
        return kResultFalse;
    context = newContext;
    if (context)
        context->addRef();
    return kResultOk;
}

void HostContext::release()
{
    if (context)
        context->release();
    context = nullptr;
}

} // namespace Steinberg::Vst
