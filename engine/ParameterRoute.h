#pragma once

#include <cstdint>

// Where one parameter id leads inside the block processor: one of its own
// switches, or one setter of the preamplifier or equaliser strips of one or
// both channels.
struct ParameterRoute {
    enum Target : uint8_t {
        kNothing,
        // The processor's own switches.
        kPower,
        kChannel1Off,
        kChannel2Off,
        kMonitorMode,
        kMidSide,
        kPreampSection,
        kSecondarySection,
        kTransformersOff,
        kAmplifiersOff,
        // Preamplifier strip setters.
        kDrive,
        kHighPass,
        kOutput,
        kLift,
        kPhase,
        // Equaliser strip setters.
        kProcess,
        kLowType,
        kLowFreq,
        kLowGain,
        kMidFreq,
        kMidGain,
        kHighType,
        kHighFreq,
        kHighGain,
    };

    enum Channels : uint8_t { kNoChannel, kChannel1, kChannel2, kBothChannels };
    enum Section : uint8_t { kPrimary, kSecondary };

    int id = -1;
    Target target = kNothing;
    Channels channels = kNoChannel;
    Section section = kPrimary;
};
