#pragma once

#include <vector>

#include "editions/FactoryPresets.h"
#include "engine/TemplateProcessor.h"

// Settings of a whole processor that the output-hash guard and the engine
// benchmark share, so that what is timed is what is guarded.
namespace scenarios {

struct Setting {
    int id;
    float value;
};

inline void apply(Velmarin::TemplateProcessor& p, const std::vector<Setting>& settings)
{
    for (const Setting& s : settings)
        p.setParameterVEK(s.id, s.value);
}

// The factory preset "Default" of the edition: every parameter at its
// default, then what the preset changes.
inline std::vector<Setting> factoryDefault()
{
    std::vector<Setting> settings;
    for (const Edition::ParameterRow& row : Edition::kParameterTable)
        settings.push_back({row.id, static_cast<float>(row.defaultValue)});
    const Edition::FactoryPresetRow& preset = Edition::kFactoryPresets[0];
    for (size_t i = 0; i < preset.settingCount; ++i)
        for (int id = preset.settings[i].first; id <= preset.settings[i].last; ++id)
            settings.push_back({id, preset.settings[i].value});
    return settings;
}

// Every section on, three bells in each equaliser strip, transformers and
// amplifiers working, the drive at +16 dB. `shift` moves every continuous
// value and the switches that keep the load to a second setting. The stereo
// edition takes what it has of it and ignores the rest.
inline std::vector<Setting> heaviest(float shift = 0.0f)
{
    using namespace Edition;
    const float flip = shift > 0.0f ? 1.0f : 0.0f;
    std::vector<Setting> settings = {
        {kIdPower, 1.0f},  {kIdBpsCh1, 0.0f},        {kIdBpsCh2, 0.0f},        {kIdChannel, 0.5f - shift},
        {kIdMS, flip},     {kIdTX14, 1.0f},          {kId2x, 1.0f},            {kIdLink, flip},
        {kIdDriveL, 1.0f - shift}, {kIdDriveR, 1.0f - shift}, {kIdHpfL, 0.5f + shift}, {kIdHpfR, 0.5f + shift},
        {kIdOutputL, 0.5f + shift}, {kIdOutputR, 0.5f + shift}, {kId28kL, 1.0f},   {kId28kR, 1.0f},
        {kIdPhaseL, flip}, {kIdPhaseR, flip},        {kIdTrfoDsL, 0.0f},       {kIdTrfoDsR, 0.0f},
        {kIdAmpDsbL, 0.0f}, {kIdAmpDsbR, 0.0f},
    };
    const int sections[2][18] = {
        {kIdProcL, kIdProcR, kIdLShelfL, kIdLShelfR, kIdLFreqL, kIdLFreqR, kIdLGainL, kIdLGainR, kIdMFreqL,
         kIdMFreqR, kIdMGainL, kIdMGainR, kIdHShelfL, kIdHShelfR, kIdHFreqL, kIdHFreqR, kIdHGainL, kIdHGainR},
        {kIdProcL2, kIdProcR2, kIdLShlfL2, kIdLShlfR2, kIdLFreqL2, kIdLFreqR2, kIdLGainL2, kIdLGainR2, kIdMFreqL2,
         kIdMFreqR2, kIdMGainL2, kIdMGainR2, kIdHShlfL2, kIdHShlfR2, kIdHFreqL2, kIdHFreqR2, kIdHGainL2, kIdHGainR2},
    };
    const float values[18] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f + shift, 0.5f + shift, 0.8f - shift, 0.8f - shift,
                              0.5f + shift, 0.5f + shift, 0.3f + shift, 0.3f + shift, 0.0f, 0.0f,
                              0.5f - shift, 0.5f - shift, 0.7f - shift, 0.7f - shift};
    for (const auto& ids : sections)
        for (int i = 0; i < 18; ++i)
            settings.push_back({ids[i], values[i]});
    return settings;
}

} // namespace scenarios
