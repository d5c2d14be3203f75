/*
 * Builds the controller's parameters from the edition's table. Each row's kind picks a specialised
 * parameter class; Plain rows get a generic parameter with the row's default and step count. Every
 * row is made automatable, and the container takes each one as it is created.
 */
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

Parameter* createParameter(const Edition::ParameterRow& row)
{
    using Kind = Edition::ParameterKind;
    // Every row gets the same flag, whatever its kind.
    const auto flags = ParameterInfo::kCanAutomate;
    const auto id = static_cast<ParamID>(row.id);
    switch (row.kind) {
    case Kind::Drive: return new DriveParameter(row.title, flags, id);
    case Kind::Gain: return new FilterGainParameter(row.title, flags, id);
    // The three band kinds each read their own frequency table, all with kBandFreqCount entries;
    // the high-pass kind has its own count.
    case Kind::LowFrequency: return new FilterFreqParameter(row.title, flags, id, lowFreqArr, kBandFreqCount);
    case Kind::MidFrequency: return new FilterFreqParameter(row.title, flags, id, midFreqArr, kBandFreqCount);
    case Kind::HighFrequency: return new FilterFreqParameter(row.title, flags, id, highFreqArr, kBandFreqCount);
    case Kind::HighPassFrequency:
        return new FilterFreqParameter(row.title, flags, id, highPassFreqTX09Arr, kHighPassFreqCount);
    case Kind::Channel: return new ChannelParameter(row.title, flags, id);
    case Kind::MidSide: return new MSParameter(row.title, flags, id);
    // Plain leaves the switch, so it falls through to the generic parameter below.
    case Kind::Plain: break;
    }
    return new Parameter(row.title, id, nullptr, row.defaultValue, row.stepCount, flags, kRootUnitId);
}

} // namespace

void addEditionParameters(ParameterContainer& container)
{
    // Rows are added in table order, which the header gives as identifier order.
    for (const Edition::ParameterRow& row : Edition::kParameterTable)
        container.addParameter(createParameter(row));
    // The latency parameter always comes after every table row.
    container.addParameter(new LatencyParameter());
}

} // namespace Steinberg::Vst
