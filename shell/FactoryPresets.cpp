/*
 * Fills the factory bank record by record: each preset first takes every parameter's default, then
 * applies its settings in order, so a later setting overwrites an earlier one on the same
 * identifier.
 */
#include "shell/FactoryPresets.h"

#include <cstring>

#include "editions/FactoryPresets.h"

namespace {

void writePreset(const Edition::FactoryPresetRow& preset, presetrecord& record)
{
    setRecordName(record, preset.name);
    // Defaults come first so that a parameter the preset does not name still gets a defined value.
    for (int id = 0; id < Edition::kNumParams; ++id)
        record.value[id] = static_cast<float>(Edition::kParameterTable[id].defaultValue);
    for (size_t i = 0; i < preset.settingCount; ++i) {
        const Edition::PresetSetting& setting = preset.settings[i];
        // Each range is inclusive: first equal to last sets a single value.
        for (int id = setting.first; id <= setting.last; ++id)
            record.value[id] = setting.value;
    }
}

} // namespace

void writeFactoryPresets(presetrecord* bank)
{
    for (int preset = 0; preset < Edition::kPresetCount; ++preset)
        writePreset(Edition::kFactoryPresets[preset], bank[preset]);
}
