#pragma once

// The factory bank of the edition being built.

#include "editions/Edition.h"

#if defined(VEK_EDITION_FULL)
#include "editions/full/FullFactoryPresets.h"
#else
#include "editions/stereo/StereoFactoryPresets.h"
#endif

namespace Edition {

// Every name fits a preset record with its NUL, and every setting names an
// automatable identifier with a normalised value.
constexpr bool factoryPresetsFitTheRecord()
{
    for (const FactoryPresetRow& preset : kFactoryPresets) {
        int length = 0;
        while (preset.name[length] != 0)
            ++length;
        if (length >= kPresetNameBytes)
            return false;
        for (size_t i = 0; i < preset.settingCount; ++i) {
            const PresetSetting& setting = preset.settings[i];
            if (setting.first < 0 || setting.first > setting.last || setting.last >= kNumParams
                || !(setting.value >= 0.0f && setting.value <= 1.0f))
                return false;
        }
    }
    return true;
}
static_assert(factoryPresetsFitTheRecord());

} // namespace Edition
