/*
 * Holds the stereo edition's factory bank as constant tables: one list of settings per preset, and
 * a table that pairs each preset's name with its list. Each list names only the parameters whose
 * value differs from its default in kParameterTable, as an identifier and a value between 0 and 1,
 * in ascending identifier order. Parameters a list does not name keep their table defaults. After
 * the named presets, the remaining rows all reuse the one Init list, so those slots share both a
 * name and their settings.
 */
#pragma once

// The stereo edition's factory bank: each preset lists what differs from the
// parameters' defaults, the placeholders "-" included.

#include "editions/Edition.h"
#include "editions/FactoryPresetRow.h"

namespace Edition {

// Both placeholders default to 0 in kParameterTable, so even the Default preset names them,
// setting each to 1.
inline constexpr PresetSetting kDefault[] = {
    {kIdSpare1, 1.0f}, {kIdSpare2, 1.0f},
};
// Switch parameters are set to 1.0 against their table default of 0.0; the other values fall
// between 0 and 1, as the output and low-band values do here.
inline constexpr PresetSetting kFatKick[] = {
    {kIdSpare1, 1.0f}, {kIdOutputL, 0.29f}, {kIdSpare2, 1.0f}, {kIdLFreqL, 1.0f}, {kIdLGainL, 0.88f},
};
inline constexpr PresetSetting kGiveItAir[] = {
    {kIdSpare1, 1.0f}, {kId28kL, 1.0f}, {kIdSpare2, 1.0f},
};
// The Hpf value 0.1818 is 2/11, the second of the high-pass selector's 1/11 steps above Off;
// kOldPhone's 0.8182 is 9/11.
inline constexpr PresetSetting kVox[] = {
    {kIdSpare1, 1.0f}, {kIdDriveL, 0.55f}, {kIdHpfL, 0.1818f}, {kIdOutputL, 0.468f}, {kIdSpare2, 1.0f},
    {kIdLFreqL, 1.0f}, {kIdLGainL, 0.62f}, {kIdMFreqL, 0.11f}, {kIdMGainL, 0.66f}, {kIdHFreqL, 0.22f},
    {kIdHGainL, 0.45f},
};
inline constexpr PresetSetting kFemale[] = {
    {kIdSpare1, 1.0f}, {kIdSpare2, 1.0f}, {kIdLShelfL, 1.0f}, {kIdLFreqL, 0.78f}, {kIdLGainL, 0.41f},
    {kIdMFreqL, 0.22f}, {kIdMGainL, 0.66f}, {kIdHFreqL, 0.11f}, {kIdHGainL, 0.47f},
};
inline constexpr PresetSetting kLowFiBass[] = {
    {kIdSpare1, 1.0f}, {kIdDriveL, 1.0f}, {kIdOutputL, 0.093f}, {kIdSpare2, 1.0f}, {kIdLShelfL, 1.0f},
    {kIdLFreqL, 0.7f}, {kIdLGainL, 1.0f},
};
inline constexpr PresetSetting kMetalKick[] = {
    {kIdSpare1, 1.0f}, {kIdDriveL, 0.76f}, {kIdOutputL, 0.3125f}, {kIdSpare2, 1.0f}, {kIdLFreqL, 1.0f},
    {kIdLGainL, 0.8f}, {kIdMFreqL, 0.67f}, {kIdMGainL, 0.0f}, {kIdHFreqL, 1.0f}, {kIdHGainL, 1.0f},
};
inline constexpr PresetSetting kDrums1[] = {
    {kIdSpare1, 1.0f}, {kIdDriveL, 0.6042f}, {kIdOutputL, 0.4f}, {kId28kL, 1.0f}, {kIdSpare2, 1.0f},
    {kIdTrfoDsL, 1.0f}, {kIdAmpDsbL, 1.0f}, {kIdLShelfL, 1.0f}, {kIdLFreqL, 0.9271f}, {kIdLGainL, 0.6043f},
    {kIdMFreqL, 0.4444f}, {kIdMGainL, 0.5793f}, {kIdHShelfL, 1.0f}, {kIdHFreqL, 0.3333f}, {kIdHGainL, 0.5992f},
};
// Every list sets kIdSpare1, but kRound, kGentle, kOpen and kInit leave kIdSpare2 at its default
// of 0.
inline constexpr PresetSetting kRound[] = {
    {kIdSpare1, 1.0f}, {kIdOutputL, 0.6025f}, {kIdLShelfL, 1.0f}, {kIdLFreqL, 0.67f}, {kIdLGainL, 0.36f},
    {kIdMFreqL, 0.67f}, {kIdMGainL, 0.55f}, {kIdHFreqL, 0.22f}, {kIdHGainL, 0.44f},
};
inline constexpr PresetSetting kGentle[] = {
    {kIdSpare1, 1.0f}, {kIdLFreqL, 0.7778f}, {kIdLGainL, 0.537f}, {kIdMFreqL, 0.2222f}, {kIdMGainL, 0.4376f},
    {kIdHFreqL, 0.1111f}, {kIdHGainL, 0.5617f},
};
inline constexpr PresetSetting kOpen[] = {
    {kIdSpare1, 1.0f}, {kIdLShelfL, 1.0f}, {kIdLFreqL, 0.667f}, {kIdLGainL, 0.562f}, {kIdHShelfL, 1.0f},
    {kIdHFreqL, 0.1458f}, {kIdHGainL, 0.5642f},
};
inline constexpr PresetSetting kRound2[] = {
    {kIdSpare1, 1.0f}, {kIdOutputL, 0.5625f}, {kIdSpare2, 1.0f}, {kIdTrfoDsL, 1.0f}, {kIdAmpDsbL, 1.0f},
    {kIdLFreqL, 0.67f}, {kIdLGainL, 0.36f}, {kIdMFreqL, 0.67f}, {kIdMGainL, 0.58f}, {kIdHFreqL, 0.22f},
    {kIdHGainL, 0.45f},
};
inline constexpr PresetSetting kLoudness[] = {
    {kIdSpare1, 1.0f}, {kIdSpare2, 1.0f}, {kIdTrfoDsL, 1.0f}, {kIdAmpDsbL, 1.0f}, {kIdLFreqL, 0.78f},
    {kIdLGainL, 0.61f}, {kIdMFreqL, 1.0f}, {kIdMGainL, 0.49f}, {kIdHFreqL, 0.11f}, {kIdHGainL, 0.52f},
};
inline constexpr PresetSetting kOldPhone[] = {
    {kIdSpare1, 1.0f}, {kIdDriveL, 1.0f}, {kIdHpfL, 0.8182f}, {kIdSpare2, 1.0f}, {kIdLShelfL, 1.0f},
    {kIdLFreqL, 0.4444f}, {kIdLGainL, 0.4604f}, {kIdMFreqL, 0.7778f}, {kIdMGainL, 0.9988f}, {kIdHShelfL, 1.0f},
    {kIdHFreqL, 1.0f}, {kIdHGainL, 0.0f},
};
// Changes only kIdSpare1, so an Init slot loads the table defaults apart from that one
// placeholder.
inline constexpr PresetSetting kInit[] = {
    {kIdSpare1, 1.0f},
};

// The size comes from kPresetCount: a longer initialiser list fails to compile, and a shorter one
// leaves the last rows value-initialised. Each row pairs a name with a reference to its settings
// list, and several rows may share one list.
inline constexpr FactoryPresetRow kFactoryPresets[kPresetCount] = {
    {"Default", kDefault},
    {"Fat Kick", kFatKick},
    {"Give it air", kGiveItAir},
    {"Vox", kVox},
    {"Female", kFemale},
    {"LowFi Bass", kLowFiBass},
    {"Metal Kick", kMetalKick},
    {"Drums1", kDrums1},
    {"Round", kRound},
    {"Gentle", kGentle},
    {"Open", kOpen},
    {"Round2", kRound2},
    {"Loudness", kLoudness},
    {"Old phone", kOldPhone},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
    {"Init", kInit},
};

} // namespace Edition
