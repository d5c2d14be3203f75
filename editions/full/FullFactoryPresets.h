/*
 * Sets out the full edition's factory bank as 24 rows. Each row is a name and, for all but
 * "Default" and the three "Init" rows, a constexpr array of PresetSetting entries.
 * FactoryPresetRow's template constructor takes each array by reference and records its length N,
 * so entries can be added or removed without a separate count. FactoryPresets.h includes this file
 * and static_asserts that every name is under 24 bytes, leaving room for its NUL. It also checks
 * that every entry has first ≤ last, last below 58, and a value from 0 to 1 inclusive.
 */
#pragma once

// The full edition's factory bank: each preset lists what differs from the
// parameters' defaults, so "Default" and "Init" list nothing.

#include "editions/Edition.h"
#include "editions/FactoryPresetRow.h"

namespace Edition {

// {kIdTX14, 1.0f} uses the two-argument PresetSetting, so first = last = 5; {kIdOutputL,
// kIdOutputR, 0.29f} uses the range form and gives identifiers 12 and 13 the same 0.29.
inline constexpr PresetSetting kFatKick[] = {
    {kIdTX14, 1.0f}, {kIdOutputL, kIdOutputR, 0.29f}, {kIdLFreqL, kIdLFreqR, 1.0f}, {kIdLGainL, kIdLGainR, 0.88f},
};
// The 28k pair, identifiers 14 and 15, moves from its table default 0.0 to 1.0.
inline constexpr PresetSetting kGiveItAir[] = {
    {kIdTX14, 1.0f}, {kId28kL, kId28kR, 1.0f},
};
// Drive and gain kinds default to 0.5 through defaultOfKind, so 0.55 on the drives sits just above
// the middle of their range and 0.468 on the outputs just below it.
inline constexpr PresetSetting kVox[] = {
    {kIdTX14, 1.0f}, {kIdDriveL, kIdDriveR, 0.55f}, {kIdHpfL, kIdHpfR, 0.1818f}, {kIdOutputL, kIdOutputR, 0.468f},
    {kIdLFreqL, kIdLFreqR, 1.0f}, {kIdLGainL, kIdLGainR, 0.62f}, {kIdMFreqL, kIdMFreqR, 0.11f},
    {kIdMGainL, kIdMGainR, 0.66f}, {kIdHFreqL, kIdHFreqR, 0.22f}, {kIdHGainL, kIdHGainR, 0.45f},
};
// No TX14 entry here, so TX14 keeps its table default 0.0, unlike the presets around it.
inline constexpr PresetSetting kFemale[] = {
    {kIdLShelfL, kIdLShelfR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.78f}, {kIdLGainL, kIdLGainR, 0.41f},
    {kIdMFreqL, kIdMFreqR, 0.22f}, {kIdMGainL, kIdMGainR, 0.66f}, {kIdHFreqL, kIdHFreqR, 0.11f},
    {kIdHGainL, kIdHGainR, 0.47f},
};
inline constexpr PresetSetting kLowFiBass[] = {
    {kIdTX14, 1.0f}, {kIdDriveL, kIdDriveR, 1.0f}, {kIdOutputL, kIdOutputR, 0.093f}, {kIdLShelfL, kIdLShelfR, 1.0f},
    {kIdLFreqL, kIdLFreqR, 0.7f}, {kIdLGainL, kIdLGainR, 1.0f},
};
// MGain at 0.0 and HGain at 1.0 are the two ends of the range, both allowed because the check in
// FactoryPresets.h includes its bounds.
inline constexpr PresetSetting kMetalKick[] = {
    {kIdTX14, 1.0f}, {kIdDriveL, kIdDriveR, 0.76f}, {kIdOutputL, kIdOutputR, 0.3125f}, {kIdLFreqL, kIdLFreqR, 1.0f},
    {kIdLGainL, kIdLGainR, 0.8f}, {kIdMFreqL, kIdMFreqR, 0.67f}, {kIdMGainL, kIdMGainR, 0.0f},
    {kIdHFreqL, kIdHFreqR, 1.0f}, {kIdHGainL, kIdHGainR, 1.0f},
};
// Reaches into the secondary section through pairs 48–49, 50–51, 54–55 and 56–57, while
// ProcL2/ProcR2 at 40–41 stay at their table default 1.0.
inline constexpr PresetSetting kDrumGroup[] = {
    {kIdTX14, 1.0f}, {kId2x, 1.0f}, {kIdOutputL, kIdOutputR, 0.443f}, {kIdLShelfL, kIdLShelfR, 1.0f},
    {kIdLFreqL, kIdLFreqR, 0.89f}, {kIdLGainL, kIdLGainR, 0.65f}, {kIdMFreqL, kIdMFreqR, 0.33f},
    {kIdMGainL, kIdMGainR, 0.61f}, {kIdMFreqL2, kIdMFreqR2, 0.78f}, {kIdMGainL2, kIdMGainR2, 0.42f},
    {kIdHFreqL2, kIdHFreqR2, 0.33f}, {kIdHGainL2, kIdHGainR2, 0.44f},
};
// {kIdProcL2, kIdProcR2, 0.0f} moves identifiers 40 and 41 from their default 1.0 to 0.0, while
// the same row still sets secondary frequencies and gains.
inline constexpr PresetSetting kDrums1[] = {
    {kIdTX14, 1.0f}, {kId2x, 1.0f}, {kIdDriveL, kIdDriveR, 0.6042f}, {kIdOutputL, kIdOutputR, 0.4f},
    {kId28kL, kId28kR, 1.0f}, {kIdTrfoDsL, kIdTrfoDsR, 1.0f}, {kIdAmpDsbL, kIdAmpDsbR, 1.0f},
    {kIdLShelfL, kIdLShelfR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.9271f}, {kIdLGainL, kIdLGainR, 0.6043f},
    {kIdMFreqL, kIdMFreqR, 0.4444f}, {kIdMGainL, kIdMGainR, 0.5793f}, {kIdHShelfL, kIdHShelfR, 1.0f},
    {kIdHFreqL, kIdHFreqR, 0.3333f}, {kIdHGainL, kIdHGainR, 0.5992f}, {kIdProcL2, kIdProcR2, 0.0f},
    {kIdLFreqL2, kIdLFreqR2, 1.0f}, {kIdLGainL2, kIdLGainR2, 0.5643f}, {kIdHFreqL2, kIdHFreqR2, 0.4444f},
    {kIdHGainL2, kIdHGainR2, 0.57f},
};
// Shares most values with Drums1 but has no ProcL2/ProcR2 entry, so 40 and 41 stay at 1.0, and it
// adds the secondary mid pairs 48–51.
inline constexpr PresetSetting kDrums2[] = {
    {kIdTX14, 1.0f}, {kId2x, 1.0f}, {kIdDriveL, kIdDriveR, 0.6042f}, {kIdOutputL, kIdOutputR, 0.344f},
    {kId28kL, kId28kR, 1.0f}, {kIdTrfoDsL, kIdTrfoDsR, 1.0f}, {kIdAmpDsbL, kIdAmpDsbR, 1.0f},
    {kIdLShelfL, kIdLShelfR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.9271f}, {kIdLGainL, kIdLGainR, 0.6043f},
    {kIdMFreqL, kIdMFreqR, 0.4444f}, {kIdMGainL, kIdMGainR, 0.5744f}, {kIdHShelfL, kIdHShelfR, 1.0f},
    {kIdHFreqL, kIdHFreqR, 0.3333f}, {kIdHGainL, kIdHGainR, 0.5744f}, {kIdLFreqL2, kIdLFreqR2, 1.0f},
    {kIdLGainL2, kIdLGainR2, 0.5594f}, {kIdMFreqL2, kIdMFreqR2, 0.6667f}, {kIdMGainL2, kIdMGainR2, 0.5694f},
    {kIdHFreqL2, kIdHFreqR2, 0.4444f}, {kIdHGainL2, kIdHGainR2, 0.5602f},
};
inline constexpr PresetSetting kRound[] = {
    {kIdTX14, 1.0f}, {kIdOutputL, kIdOutputR, 0.6025f}, {kIdLShelfL, kIdLShelfR, 1.0f},
    {kIdLFreqL, kIdLFreqR, 0.67f}, {kIdLGainL, kIdLGainR, 0.36f}, {kIdMFreqL, kIdMFreqR, 0.67f},
    {kIdMGainL, kIdMGainR, 0.55f}, {kIdHFreqL, kIdHFreqR, 0.22f}, {kIdHGainL, kIdHGainR, 0.44f},
};
// Has no TX14, drive or output entry, so those stay at their defaults; the primary equaliser
// values move, and the secondary Proc pair goes to 0.0.
inline constexpr PresetSetting kMastering96kGentle[] = {
    {kIdLFreqL, kIdLFreqR, 0.7778f}, {kIdLGainL, kIdLGainR, 0.537f}, {kIdMFreqL, kIdMFreqR, 0.2222f},
    {kIdMGainL, kIdMGainR, 0.4376f}, {kIdHFreqL, kIdHFreqR, 0.1111f}, {kIdHGainL, kIdHGainR, 0.5617f},
    {kIdProcL2, kIdProcR2, 0.0f},
};
inline constexpr PresetSetting kMastering96kOpen[] = {
    {kIdLShelfL, kIdLShelfR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.6667f}, {kIdLGainL, kIdLGainR, 0.562f},
    {kIdHShelfL, kIdHShelfR, 1.0f}, {kIdHFreqL, kIdHFreqR, 0.1458f}, {kIdHGainL, kIdHGainR, 0.5642f},
    {kIdProcL2, kIdProcR2, 0.0f},
};
inline constexpr PresetSetting kMasteringRound[] = {
    {kIdTX14, 1.0f}, {kIdOutputL, kIdOutputR, 0.5625f}, {kIdTrfoDsL, kIdTrfoDsR, 1.0f},
    {kIdAmpDsbL, kIdAmpDsbR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.67f}, {kIdLGainL, kIdLGainR, 0.36f},
    {kIdMFreqL, kIdMFreqR, 0.67f}, {kIdMGainL, kIdMGainR, 0.58f}, {kIdHFreqL, kIdHFreqR, 0.22f},
    {kIdHGainL, kIdHGainR, 0.45f},
};
// Where the channels differ, single-identifier entries replace the range: {kIdLGainL, 0.61f} and
// {kIdLGainR, 0.58f} set 28 and 29 apart, and the high gains 38 and 39 likewise.
inline constexpr PresetSetting kMasteringLoudness[] = {
    {kIdMS, 1.0f}, {kIdTX14, 1.0f}, {kIdOutputL, kIdOutputR, 0.48f}, {kIdTrfoDsL, kIdTrfoDsR, 1.0f},
    {kIdAmpDsbL, kIdAmpDsbR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.78f}, {kIdLGainL, 0.61f}, {kIdLGainR, 0.58f},
    {kIdMFreqL, kIdMFreqR, 1.0f}, {kIdMGainL, kIdMGainR, 0.49f}, {kIdHFreqL, kIdHFreqR, 0.11f}, {kIdHGainL, 0.52f},
    {kIdHGainR, 0.55f},
};
inline constexpr PresetSetting kOldPhone[] = {
    {kIdTX14, 1.0f}, {kIdDriveL, kIdDriveR, 1.0f}, {kIdHpfL, kIdHpfR, 0.8182f}, {kIdLShelfL, kIdLShelfR, 1.0f},
    {kIdLFreqL, kIdLFreqR, 0.4444f}, {kIdLGainL, kIdLGainR, 0.4604f}, {kIdMFreqL, kIdMFreqR, 0.7778f},
    {kIdMGainL, kIdMGainR, 0.9988f}, {kIdHShelfL, kIdHShelfR, 1.0f}, {kIdHFreqL, kIdHFreqR, 1.0f},
    {kIdHGainL, kIdHGainR, 0.0f}, {kIdProcL2, kIdProcR2, 0.0f},
};
// kIdLink moves from its default 1.0 to 0.0, and the low and mid frequencies then take separate
// values per channel, such as 0.7778 on 26 and 0.6667 on 27.
inline constexpr PresetSetting kWideWarmGuitar[] = {
    {kIdTX14, 1.0f}, {kIdLink, 0.0f}, {kIdDriveL, kIdDriveR, 0.664f}, {kIdOutputL, kIdOutputR, 0.4075f},
    {kId28kL, kId28kR, 1.0f}, {kIdLFreqL, 0.7778f}, {kIdLFreqR, 0.6667f}, {kIdLGainL, kIdLGainR, 0.6813f},
    {kIdMFreqL, 0.7778f}, {kIdMFreqR, 0.5556f}, {kIdMGainL, kIdMGainR, 0.5642f}, {kIdProcL2, kIdProcR2, 0.0f},
};
inline constexpr PresetSetting kPseudoAmp[] = {
    {kIdTX14, 1.0f}, {kId2x, 1.0f}, {kIdDriveL, kIdDriveR, 1.0f}, {kIdHpfL, kIdHpfR, 0.3636f},
    {kIdOutputL, kIdOutputR, 0.48f}, {kIdTrfoDsL, kIdTrfoDsR, 1.0f}, {kIdLFreqL, kIdLFreqR, 0.67f},
    {kIdLGainL, kIdLGainR, 0.98f}, {kIdMFreqL, kIdMFreqR, 0.67f}, {kIdMGainL, kIdMGainR, 1.0f},
    {kIdHFreqL, kIdHFreqR, 0.11f}, {kIdHGainL, kIdHGainR, 0.44f}, {kIdLFreqL2, kIdLFreqR2, 0.22f},
    {kIdLGainL2, kIdLGainR2, 0.02f}, {kIdMFreqL2, kIdMFreqR2, 0.89f}, {kIdMGainL2, kIdMGainR2, 0.33f},
};
// Uses only single-identifier entries for the drives, 1.0 on 8 and 0.0 on 9, and sets TrfoDsR at
// 19 alone, so TrfoDsL at 18 keeps its default 0.0.
inline constexpr PresetSetting kExperimentalBass[] = {
    {kIdBpsCh2, 1.0f}, {kIdChannel, 1.0f}, {kIdTX14, 1.0f}, {kIdLink, 0.0f}, {kIdDriveL, 1.0f}, {kIdDriveR, 0.0f},
    {kIdOutputL, kIdOutputR, 0.69f}, {kIdTrfoDsR, 1.0f}, {kIdAmpDsbL, kIdAmpDsbR, 1.0f},
};
inline constexpr PresetSetting kR101[] = {
    {kIdMS, 1.0f}, {kIdTX14, 1.0f}, {kId2x, 1.0f}, {kIdLink, 0.0f}, {kIdOutputL, 0.235f}, {kIdOutputR, 0.275f},
    {kId28kR, 1.0f}, {kIdProcR, 0.0f}, {kIdLFreqL, 0.89f}, {kIdLGainL, 0.82f}, {kIdMFreqL2, kIdMFreqR2, 0.44f},
    {kIdMGainL2, 0.75f}, {kIdMGainR2, 0.73f},
};
// {kIdAmpDsbL, 1.0f} sets identifier 20 only; AmpDsbR at 21 keeps its default 0.0.
inline constexpr PresetSetting kTshirt[] = {
    {kIdTX14, 1.0f}, {kIdDriveL, kIdDriveR, 0.6023f}, {kIdHpfL, kIdHpfR, 0.1818f},
    {kIdOutputL, kIdOutputR, 0.4726f}, {kId28kL, kId28kR, 1.0f}, {kIdAmpDsbL, 1.0f},
    {kIdLFreqL, kIdLFreqR, 0.6667f}, {kIdLGainL, 0.3644f}, {kIdLGainR, 0.5441f}, {kIdMFreqL, kIdMFreqR, 0.5556f},
    {kIdMGainL, kIdMGainR, 0.5565f}, {kIdHFreqL, kIdHFreqR, 0.2222f}, {kIdHGainL, kIdHGainR, 0.4557f},
    {kIdProcL2, kIdProcR2, 0.0f},
};

// FactoryPresetRow has no default constructor, and its one-argument form is explicit. The list
// must therefore hold exactly kPresetCount = 24 rows (1 "Default", 20 named, 3 "Init"), and the
// rows without settings are written with the type name. The longest name, "Mastering 96k Gentle",
// is 20 characters, under the 24-byte record.
inline constexpr FactoryPresetRow kFactoryPresets[kPresetCount] = {
    FactoryPresetRow("Default"),
    {"Fat Kick", kFatKick},
    {"Give it air", kGiveItAir},
    {"Vox", kVox},
    {"Female", kFemale},
    {"LowFi Bass", kLowFiBass},
    {"Metal Kick", kMetalKick},
    {"Drum group", kDrumGroup},
    {"Drums1", kDrums1},
    {"Drums2", kDrums2},
    {"Round", kRound},
    {"Mastering 96k Gentle", kMastering96kGentle},
    {"Mastering 96k Open", kMastering96kOpen},
    {"Mastering round", kMasteringRound},
    {"Mastering loudness", kMasteringLoudness},
    {"Old phone", kOldPhone},
    {"Wide warm guitar", kWideWarmGuitar},
    {"Pseudo amp", kPseudoAmp},
    {"Experimental Bass", kExperimentalBass},
    {"R101", kR101},
    {"Tshirt", kTshirt},
    FactoryPresetRow("Init"),
    FactoryPresetRow("Init"),
    FactoryPresetRow("Init"),
};

} // namespace Edition
