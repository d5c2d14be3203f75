#pragma once

#include <array>
#include <cstdint>

#include "editions/Edition.h"
#include "engine/ParameterRoute.h"

// Every point where the stereo edition's block processor differs from the
// full edition's. The rest follows from the switches the stereo routes never
// reach: mid/side stays off, the monitor mode stays "Stereo", both channels
// stay on and the secondary section stays out of the path.
namespace ProcessorEdition {

// The stereo edition's preamplifier section is always in the path.
constexpr int32_t kPreampOnAtStart = Edition::kIsStereo ? 1 : 0;

// The full edition runs its stereo path for every stereo output, reading a
// mono input on both channels; the stereo edition only when both input and
// output are stereo, and otherwise runs channel 1 alone.
constexpr bool runsStereoPath(bool stereoIn, bool stereoOut)
{
    return Edition::kIsStereo ? (stereoIn && stereoOut) : stereoOut;
}

using R = ParameterRoute;

// Dual-mono: L ids drive channel 1, R ids channel 2. The two transformer and
// the two amplifier ids share one switch each.
constexpr ParameterRoute kFullRoutes[] = {
    {Edition::kIdPower, R::kPower},
    {Edition::kIdBpsCh1, R::kChannel1Off},
    {Edition::kIdBpsCh2, R::kChannel2Off},
    {Edition::kIdChannel, R::kMonitorMode},
    {Edition::kIdMS, R::kMidSide},
    {Edition::kIdTX14, R::kPreampSection},
    {Edition::kId2x, R::kSecondarySection},
    {Edition::kIdDriveL, R::kDrive, R::kChannel1},
    {Edition::kIdDriveR, R::kDrive, R::kChannel2},
    {Edition::kIdHpfL, R::kHighPass, R::kChannel1},
    {Edition::kIdHpfR, R::kHighPass, R::kChannel2},
    {Edition::kIdOutputL, R::kOutput, R::kChannel1},
    {Edition::kIdOutputR, R::kOutput, R::kChannel2},
    {Edition::kId28kL, R::kLift, R::kChannel1},
    {Edition::kId28kR, R::kLift, R::kChannel2},
    {Edition::kIdPhaseL, R::kPhase, R::kChannel1},
    {Edition::kIdPhaseR, R::kPhase, R::kChannel2},
    {Edition::kIdTrfoDsL, R::kTransformersOff},
    {Edition::kIdTrfoDsR, R::kTransformersOff},
    {Edition::kIdAmpDsbL, R::kAmplifiersOff},
    {Edition::kIdAmpDsbR, R::kAmplifiersOff},
    {Edition::kIdProcL, R::kProcess, R::kChannel1, R::kPrimary},
    {Edition::kIdProcR, R::kProcess, R::kChannel2, R::kPrimary},
    {Edition::kIdLShelfL, R::kLowType, R::kChannel1, R::kPrimary},
    {Edition::kIdLShelfR, R::kLowType, R::kChannel2, R::kPrimary},
    {Edition::kIdLFreqL, R::kLowFreq, R::kChannel1, R::kPrimary},
    {Edition::kIdLFreqR, R::kLowFreq, R::kChannel2, R::kPrimary},
    {Edition::kIdLGainL, R::kLowGain, R::kChannel1, R::kPrimary},
    {Edition::kIdLGainR, R::kLowGain, R::kChannel2, R::kPrimary},
    {Edition::kIdMFreqL, R::kMidFreq, R::kChannel1, R::kPrimary},
    {Edition::kIdMFreqR, R::kMidFreq, R::kChannel2, R::kPrimary},
    {Edition::kIdMGainL, R::kMidGain, R::kChannel1, R::kPrimary},
    {Edition::kIdMGainR, R::kMidGain, R::kChannel2, R::kPrimary},
    {Edition::kIdHShelfL, R::kHighType, R::kChannel1, R::kPrimary},
    {Edition::kIdHShelfR, R::kHighType, R::kChannel2, R::kPrimary},
    {Edition::kIdHFreqL, R::kHighFreq, R::kChannel1, R::kPrimary},
    {Edition::kIdHFreqR, R::kHighFreq, R::kChannel2, R::kPrimary},
    {Edition::kIdHGainL, R::kHighGain, R::kChannel1, R::kPrimary},
    {Edition::kIdHGainR, R::kHighGain, R::kChannel2, R::kPrimary},
    {Edition::kIdProcL2, R::kProcess, R::kChannel1, R::kSecondary},
    {Edition::kIdProcR2, R::kProcess, R::kChannel2, R::kSecondary},
    {Edition::kIdLShlfL2, R::kLowType, R::kChannel1, R::kSecondary},
    {Edition::kIdLShlfR2, R::kLowType, R::kChannel2, R::kSecondary},
    {Edition::kIdLFreqL2, R::kLowFreq, R::kChannel1, R::kSecondary},
    {Edition::kIdLFreqR2, R::kLowFreq, R::kChannel2, R::kSecondary},
    {Edition::kIdLGainL2, R::kLowGain, R::kChannel1, R::kSecondary},
    {Edition::kIdLGainR2, R::kLowGain, R::kChannel2, R::kSecondary},
    {Edition::kIdMFreqL2, R::kMidFreq, R::kChannel1, R::kSecondary},
    {Edition::kIdMFreqR2, R::kMidFreq, R::kChannel2, R::kSecondary},
    {Edition::kIdMGainL2, R::kMidGain, R::kChannel1, R::kSecondary},
    {Edition::kIdMGainR2, R::kMidGain, R::kChannel2, R::kSecondary},
    {Edition::kIdHShlfL2, R::kHighType, R::kChannel1, R::kSecondary},
    {Edition::kIdHShlfR2, R::kHighType, R::kChannel2, R::kSecondary},
    {Edition::kIdHFreqL2, R::kHighFreq, R::kChannel1, R::kSecondary},
    {Edition::kIdHFreqR2, R::kHighFreq, R::kChannel2, R::kSecondary},
    {Edition::kIdHGainL2, R::kHighGain, R::kChannel1, R::kSecondary},
    {Edition::kIdHGainR2, R::kHighGain, R::kChannel2, R::kSecondary},
};

// One parameter drives the same strip of both channels; the right-channel
// transformer and amplifier ids still reach their shared switches.
constexpr ParameterRoute kStereoRoutes[] = {
    {Edition::kIdPower, R::kPower},
    {Edition::kIdDriveL, R::kDrive, R::kBothChannels},
    {Edition::kIdHpfL, R::kHighPass, R::kBothChannels},
    {Edition::kIdOutputL, R::kOutput, R::kBothChannels},
    {Edition::kId28kL, R::kLift, R::kBothChannels},
    {Edition::kIdPhaseL, R::kPhase, R::kBothChannels},
    {Edition::kIdTrfoDsL, R::kTransformersOff},
    {Edition::kIdTrfoDsR, R::kTransformersOff},
    {Edition::kIdAmpDsbL, R::kAmplifiersOff},
    {Edition::kIdAmpDsbR, R::kAmplifiersOff},
    {Edition::kIdProcL, R::kProcess, R::kBothChannels, R::kPrimary},
    {Edition::kIdLShelfL, R::kLowType, R::kBothChannels, R::kPrimary},
    {Edition::kIdLFreqL, R::kLowFreq, R::kBothChannels, R::kPrimary},
    {Edition::kIdLGainL, R::kLowGain, R::kBothChannels, R::kPrimary},
    {Edition::kIdMFreqL, R::kMidFreq, R::kBothChannels, R::kPrimary},
    {Edition::kIdMGainL, R::kMidGain, R::kBothChannels, R::kPrimary},
    {Edition::kIdHShelfL, R::kHighType, R::kBothChannels, R::kPrimary},
    {Edition::kIdHFreqL, R::kHighFreq, R::kBothChannels, R::kPrimary},
    {Edition::kIdHGainL, R::kHighGain, R::kBothChannels, R::kPrimary},
};

using RoutesById = std::array<ParameterRoute, Edition::kParamQueueSize>;

// Every id below the queue size, each with its route or none.
template <size_t Count>
constexpr RoutesById routesById(const ParameterRoute (&routes)[Count])
{
    RoutesById byId{};
    for (const ParameterRoute& route : routes)
        byId[route.id] = route;
    return byId;
}

constexpr RoutesById kRoutesById = Edition::kIsStereo ? routesById(kStereoRoutes) : routesById(kFullRoutes);

} // namespace ProcessorEdition
