/*
 * forget() counts a reference down and deletes the object at zero. notify answers kMessageUnknown
 * by default.
 */
#include "platform/gui/CBaseObject.h"

namespace VSTGUI {

void CBaseObject::forget()
{
    if (--nbReference == 0)
        delete this;
}

CMessageResult CBaseObject::notify(CBaseObject*, IdStringPtr)
{
    return kMessageUnknown;
}

} // namespace VSTGUI
