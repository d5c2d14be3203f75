/*
 * Maps host parameter ids to processor state through ProcessorEdition::kRoutesById. Global
 * switches are stored as integers through switchState. Preamp settings go to the TX9 strips, and
 * equaliser settings go to the K84 strips of the chosen section and channels. The section and
 * disable switches also call updateExt, which recomputes the distortion switches of the four
 * equaliser strips from preampOn, secondaryOn, trfoDs and ampDsb.
 */
#include "engine/TemplateProcessor.h"

#include <cmath>

#include "engine/ProcessorEdition.h"
#include "engine/SwitchValue.h"

namespace Velmarin {

void TemplateProcessor::setParameterVEK(long id, float value)
{
    // A value that is not finite must never reach the integer grids.
    if (!std::isfinite(value))
        return;
    const auto& routes = ProcessorEdition::kRoutesById;
    // Casting to unsigned makes a negative id wrap to a huge value, so it is rejected by the same
    // bound check.
    if (static_cast<unsigned long>(id) >= routes.size())
        return;
    // v and value hold the same number; only kProcess takes the float form.
    routeParameter(routes[static_cast<size_t>(id)], value, value);
}

void TemplateProcessor::routeParameter(const ParameterRoute& route, double v, float value)
{
    switch (route.target) {
    case ParameterRoute::kNothing:
        break;
    case ParameterRoute::kPower:
        // switchState rounds half up, so 0.4 gives 0 and 0.6 gives 1.
        power = switchState(v);
        break;
    case ParameterRoute::kChannel1Off:
        setChannelOn(ch1On, primaryL, v);
        break;
    case ParameterRoute::kChannel2Off:
        setChannelOn(ch2On, primaryR, v);
        break;
    case ParameterRoute::kMonitorMode:
        // Scaling by 4 spreads [0, 1] over the five monitor modes. For example, 0.25 gives 1
        // (kLeft), 0.5 gives 2 (kStereo) and 0.8 gives 3 (kRight).
        channelMode = switchState(4.0 * v);
        break;
    case ParameterRoute::kMidSide:
        msOn = switchState(v);
        break;
    case ParameterRoute::kPreampSection:
        preampOn = switchState(v);
        updateExt();
        break;
    case ParameterRoute::kSecondarySection:
        secondaryOn = switchState(v);
        updateExt();
        break;
    case ParameterRoute::kTransformersOff:
        trfoDs = switchState(v);
        updateExt();
        break;
    case ParameterRoute::kAmplifiersOff:
        ampDsb = switchState(v);
        updateExt();
        break;
    case ParameterRoute::kDrive:
    case ParameterRoute::kHighPass:
    case ParameterRoute::kOutput:
    case ParameterRoute::kLift:
    case ParameterRoute::kPhase:
        routeToPreamps(route, v);
        break;
    default:
        routeToEqualisers(route, v, value);
        break;
    }
}

void TemplateProcessor::setChannelOn(int32_t& on, StripProcessorK84& primary, double v)
{
    // The parameter switches the channel off, so state 1 means off. The channel's primary strip is
    // reset only when the state actually changes.
    const int32_t now = 1 - switchState(v);
    if (now != on)
        primary.resetAll();
    on = now;
}

template <typename Setter>
void TemplateProcessor::forEachPreamp(ParameterRoute::Channels channels, Setter set)
{
    // kBothChannels reaches both strips; kChannel1 or kChannel2 reaches only one.
    if (channels == ParameterRoute::kChannel1 || channels == ParameterRoute::kBothChannels)
        set(preampL);
    if (channels == ParameterRoute::kChannel2 || channels == ParameterRoute::kBothChannels)
        set(preampR);
}

template <typename Setter>
void TemplateProcessor::forEachEqualiser(ParameterRoute::Channels channels, ParameterRoute::Section section, Setter set)
{
    // Any section other than kPrimary selects the secondary strips.
    const bool primary = section == ParameterRoute::kPrimary;
    if (channels == ParameterRoute::kChannel1 || channels == ParameterRoute::kBothChannels)
        set(primary ? primaryL : secondaryL);
    if (channels == ParameterRoute::kChannel2 || channels == ParameterRoute::kBothChannels)
        set(primary ? primaryR : secondaryR);
}

void TemplateProcessor::routeToPreamps(const ParameterRoute& route, double v)
{
    forEachPreamp(route.channels, [&](StripProcessorTX9& strip) {
        switch (route.target) {
        case ParameterRoute::kDrive: strip.setDrive(v); break;
        case ParameterRoute::kHighPass: strip.setHPF(v); break;
        case ParameterRoute::kOutput: strip.setOutput(v); break;
        case ParameterRoute::kLift: strip.set28k(v); break;
        case ParameterRoute::kPhase: strip.setPhase(v); break;
        default: break;
        }
    });
}

void TemplateProcessor::routeToEqualisers(const ParameterRoute& route, double v, float value)
{
    forEachEqualiser(route.channels, route.section, [&](StripProcessorK84& strip) {
        switch (route.target) {
        case ParameterRoute::kProcess: strip.setProcess(value); break;
        case ParameterRoute::kLowType: strip.setLowType(v); break;
        case ParameterRoute::kLowFreq: strip.setLowFreq(v); break;
        case ParameterRoute::kLowGain: strip.setLowGain(v); break;
        case ParameterRoute::kMidFreq: strip.setMidFreq(v); break;
        case ParameterRoute::kMidGain: strip.setMidGain(v); break;
        case ParameterRoute::kHighType: strip.setHighType(v); break;
        case ParameterRoute::kHighFreq: strip.setHighFreq(v); break;
        case ParameterRoute::kHighGain: strip.setHighGain(v); break;
        default: break;
        }
    });
}

// The input transformer stage works on the first equaliser strip of the
// chain, the output stage on the last; with the preamplifier section on, its
// two disable switches act, otherwise every working stage is on.
void TemplateProcessor::updateExt()
{
    // With the preamp section off, both disable values are 0, so the stages work.
    const double transformersOff = preampOn ? trfoDs : 0;
    const double amplifiersOff = preampOn ? ampDsb : 0;
    // The output-transformer value goes to the last strip in the chain, and the other strip gets
    // 1. For example, with secondaryOn = 1 and trfoDs = 0, the primary strips' output value is 1
    // and the secondary strips' is 0.
    const double primaryOut = secondaryOn ? 1.0 : transformersOff;
    const double secondaryOut = secondaryOn ? transformersOff : 1.0;
    for (StripProcessorK84* primary : {&primaryL, &primaryR}) {
        primary->dsblInTrafoDist(transformersOff);
        primary->dsblOutTrafoDist(primaryOut);
    }
    for (StripProcessorK84* secondary : {&secondaryL, &secondaryR}) {
        // The secondary strips never take the input-transformer stage, because it belongs to the
        // first strip in the chain.
        secondary->dsblInTrafoDist(1.0);
        secondary->dsblOutTrafoDist(secondaryOut);
    }
    // The amplifier switch applies alike to all four equaliser strips.
    for (StripProcessorK84* strip : {&primaryL, &primaryR, &secondaryL, &secondaryR})
        strip->dsblAmpDist(amplifiersOff);
}

} // namespace Velmarin
