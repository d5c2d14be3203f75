#pragma once

#include "platform/vst2/VstKeyCode.h"

// The kit names the VST 2.4 key event as its own; it is the same type.
namespace VSTGUI {
using ::VstKeyCode;
using ::VstModifierKey;
using ::VstVirtualKey;
} // namespace VSTGUI
