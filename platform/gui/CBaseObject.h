#pragma once

#include <cstdint>

namespace VSTGUI {

using IdStringPtr = const char*;

enum CMessageResult {
    kMessageUnknown = 0,
    kMessageNotified = 1,
};

// Reference-counted base of the kit's objects. A new object holds one
// reference; the last forget() deletes it.
class CBaseObject {
public:
    CBaseObject() = default;
    virtual ~CBaseObject() = default;
    CBaseObject(const CBaseObject&) = delete;
    CBaseObject& operator=(const CBaseObject&) = delete;

    virtual void remember() { ++nbReference; }
    virtual void forget();
    int32_t getNbReference() const { return nbReference; }

    virtual CMessageResult notify(CBaseObject* sender, IdStringPtr message);

private:
    int32_t nbReference = 1;
};

} // namespace VSTGUI
