#pragma once

#include "platform/vst3/ParameterContainer.h"

namespace Steinberg::Vst {

// Registers the edition's automatable parameters in identifier order, then
// the read-only latency parameter, all in the root unit.
void addEditionParameters(ParameterContainer& container);

} // namespace Steinberg::Vst
