#pragma once

// One row of an edition's table of automatable parameters. Plain parameters
// carry their step count; every other kind is a parameter class that sets its
// own units and steps. Every row carries the default the parameter starts at.

namespace Edition {

enum class ParameterKind {
    Plain,
    Drive,
    Gain,
    LowFrequency,
    MidFrequency,
    HighFrequency,
    HighPassFrequency,
    Channel,
    MidSide,
};

struct ParameterRow {
    int id;
    const char* title;
    ParameterKind kind;
    int stepCount;
    double defaultValue;
};

constexpr ParameterRow plainParameter(int id, const char* title, int stepCount, double defaultValue)
{
    return {id, title, ParameterKind::Plain, stepCount, defaultValue};
}

constexpr ParameterRow switchParameter(int id, const char* title, double defaultValue)
{
    return plainParameter(id, title, 1, defaultValue);
}

// Gains and drives rest at 0 dB and the monitor at "Stereo", in the middle of
// their range; frequencies start off and mid/side coding starts off.
constexpr double defaultOfKind(ParameterKind kind)
{
    return kind == ParameterKind::Drive || kind == ParameterKind::Gain || kind == ParameterKind::Channel ? 0.5 : 0.0;
}

constexpr ParameterRow classParameter(int id, const char* title, ParameterKind kind)
{
    return {id, title, kind, 0, defaultOfKind(kind)};
}

} // namespace Edition
