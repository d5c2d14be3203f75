#pragma once

#include <cstddef>

// A factory preset as the values that differ from the parameters' defaults.

namespace Edition {

// Identifiers first to last hold value: one identifier, or a left/right pair.
struct PresetSetting {
    constexpr PresetSetting(int id, float setValue) : first(id), last(id), value(setValue) {}
    constexpr PresetSetting(int firstId, int lastId, float setValue) : first(firstId), last(lastId), value(setValue) {}

    int first;
    int last;
    float value;
};

struct FactoryPresetRow {
    constexpr explicit FactoryPresetRow(const char* presetName) : name(presetName) {}
    template <size_t N>
    constexpr FactoryPresetRow(const char* presetName, const PresetSetting (&presetSettings)[N])
        : name(presetName), settings(presetSettings), settingCount(N)
    {
    }

    const char* name;
    const PresetSetting* settings = nullptr;
    size_t settingCount = 0;
};

} // namespace Edition
