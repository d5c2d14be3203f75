#include "shell/ParameterTable.h"

#include "editions/Edition.h"
#include "engine/FrequencyTables.h"
#include "shell/ChannelParameter.h"
#include "shell/DriveParameter.h"
#include "shell/FilterFreqParameter.h"
#include "shell/FilterGainParameter.h"
#include "shell/LatencyParameter.h"
#include "shell/MSParameter.h"

namespace Steinberg::Vst {

namespace {

Parameter* createParameter(const Edition::ParameterSpec& spec)
{
    using Kind = Edition::ParameterKind;
    const auto flags = ParameterInfo::kCanAutomate;
    const auto id = static_cast<ParamID>(spec.id);
    switch (spec.kind) {
    case Kind::Drive: return new DriveParameter(spec.title, flags, id);
    case Kind::Gain: return new FilterGainParameter(spec.title, flags, id);
    case Kind::LowFrequency: return new FilterFreqParameter(spec.title, flags, id, lowFreqArr, kBandFreqCount);
    case Kind::MidFrequency: return new FilterFreqParameter(spec.title, flags, id, midFreqArr, kBandFreqCount);
    case Kind::HighFrequency: return new FilterFreqParameter(spec.title, flags, id, highFreqArr, kBandFreqCount);
    case Kind::HighPassFrequency:
        return new FilterFreqParameter(spec.title, flags, id, highPassFreqTX09Arr, kHighPassFreqCount);
    case Kind::Channel: return new ChannelParameter(spec.title, flags, id);
    case Kind::MidSide: return new MSParameter(spec.title, flags, id);
    case Kind::Plain: break;
    }
    return new Parameter(spec.title, id, nullptr, spec.defaultValue, spec.stepCount, flags, kRootUnitId);
}

} // namespace

void addEditionParameters(ParameterContainer& container)
{
    for (const Edition::ParameterSpec& spec : Edition::kParameterTable)
        container.addParameter(createParameter(spec));
    container.addParameter(new LatencyParameter());
}

} // namespace Steinberg::Vst
