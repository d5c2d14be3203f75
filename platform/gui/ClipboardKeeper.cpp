/*
 * Each keeper's lifetime brackets one keep call and one letGo call on X11ClipboardOwner.
 */
#include "platform/gui/ClipboardKeeper.h"

#include "platform/gui/X11ClipboardOwner.h"

namespace VSTGUI {

ClipboardKeeper::ClipboardKeeper()
{
    X11ClipboardOwner::keep();
}

ClipboardKeeper::~ClipboardKeeper()
{
    X11ClipboardOwner::letGo();
}

} // namespace VSTGUI
