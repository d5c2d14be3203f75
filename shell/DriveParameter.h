#pragma once

#include "shell/FilterGainParameter.h"

namespace Steinberg::Vst {

// The preamplifier's drive: the same grid and texts as a filter gain.
class DriveParameter : public FilterGainParameter {
public:
    using FilterGainParameter::FilterGainParameter;
};

} // namespace Steinberg::Vst
