#pragma once

#include <atomic>

#include "platform/vst3/FUnknown.h"

namespace Steinberg {

// Reference-counted base of the kit's objects: made with one reference,
// destroyed when the last one is released.
class FObject : public FUnknown {
public:
    FObject() = default;
    FObject(const FObject&) = delete;
    FObject& operator=(const FObject&) = delete;
    virtual ~FObject() = default;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override;
    uint32 release() override;

    uint32 getRefCount() const { return refCount.load(std::memory_order_relaxed); }

private:
    std::atomic<uint32> refCount{1};
};

// For queryInterface: when interfaceId names the interface I, hands out the
// object's face I with one reference added and answers true.
template <class I, class T>
bool provideInterface(T* object, const FUID& interfaceId, void** obj)
{
    if (interfaceId != I::iid)
        return false;
    object->addRef();
    *obj = static_cast<I*>(object);
    return true;
}

} // namespace Steinberg
