/*
 * Counts references atomically and answers only the root interface; subclasses check their own
 * faces first, then fall back here.
 */
#include "platform/vst3/FObject.h"

namespace Steinberg {

tresult FObject::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (interfaceId == FUnknown::iid) {
        addRef();
        *obj = static_cast<FUnknown*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

uint32 FObject::addRef()
{
    return refCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

uint32 FObject::release()
{
    // Acquire-release makes other threads' earlier writes visible before the final delete.
    const uint32 remaining = refCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (remaining == 0)
        delete this;
    return remaining;
}

} // namespace Steinberg
