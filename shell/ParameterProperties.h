#pragma once

#include "platform/vst2/VstInterface.h"

namespace Velmarin {

// What a VST 2.4 host is told of the steps of a parameter. Answers false and
// writes nothing for identifiers without properties; otherwise writes the
// steps, the flags, name as the label and its first 7 characters as the
// short label. Identifiers keep their kind in both editions, also where the
// stereo edition registers no parameter.
bool fillParameterProperties(int id, const char* name, VstParameterProperties& properties);

} // namespace Velmarin
