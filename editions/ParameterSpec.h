#pragma once

// One row of an edition's table of automatable parameters. Plain parameters
// carry their step count and default; every other kind is a parameter class
// that sets its own units, steps and default.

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

struct ParameterSpec {
    int id;
    const char* title;
    ParameterKind kind;
    int stepCount;
    double defaultValue;
};

constexpr ParameterSpec plainParameter(int id, const char* title, int stepCount, double defaultValue)
{
    return {id, title, ParameterKind::Plain, stepCount, defaultValue};
}

constexpr ParameterSpec switchParameter(int id, const char* title, double defaultValue)
{
    return plainParameter(id, title, 1, defaultValue);
}

constexpr ParameterSpec classParameter(int id, const char* title, ParameterKind kind)
{
    return {id, title, kind, 0, 0.0};
}

} // namespace Edition
