/*
 * Holds the full edition's identity constants, its 58 parameter identifiers and their host table,
 * the identifiers above that range, and the storage sizes this edition expects. Edition.h includes
 * it only when VEK_EDITION_FULL alone is defined. It derives every buffer size from kNumParams and
 * static_asserts the results against Expected. It also checks that kParameterTable[i].id equals i,
 * that kIdLatency is kNumParams + 1, and that kParamQueueSize fits the highest notice. Adding or
 * renumbering a parameter therefore means changing kNumParams, the identifiers, the table, the
 * notices and Expected together, or the build stops.
 */
#pragma once

// The full edition, "VEK K84": dual-mono, 58 automatable parameters.

#include <cstdint>

#include "editions/FourCharCode.h"
#include "editions/ParameterRow.h"

namespace Edition {

constexpr bool kIsStereo = false;

constexpr char kProductName[] = "VEK K84";
// fourCharCode puts 'V' in the highest byte and '4' in the lowest, the integer a multi-character
// literal would give, without using one.
constexpr int32_t kProductTag = fourCharCode("Vk84");
constexpr char kPreferencesApplicationId[] = "com.velmarin.vek-k84";
// The other edition, whose files this one recognises in order to say so.
constexpr char kOtherProductName[] = "VEK K84se";
// Built the same way as kProductTag, so the two tags compare as plain 32-bit integers.
constexpr int32_t kOtherProductTag = fourCharCode("Vk8s");
constexpr char kTextEntryClassPrefix[] = "VEK_Vk84_1500_";
// Each of these two class identifiers is held as four 32-bit words.
constexpr uint32_t kControllerClassId[4] = {0xB9123C35, 0x0FFD404C, 0x826774E0, 0x00819A0C};
constexpr uint32_t kEffectClassId[4] = {0x32ECDB17, 0xD0894B22, 0xAF9759F8, 0xF5D58DD4};

// Every derived size follows from this count: for 58, a preset record is 24 + 4 × 58 = 256 bytes,
// and one preset's buffer records are 168 + 58 × 32 = 2024 bytes, both pinned by Expected below.
constexpr int kNumParams = 58;

// Parameter identifiers. Where a setting exists per channel, L is channel 1
// (left, or mid in mid/side mode) and R channel 2; the suffix 2 marks the
// secondary equaliser section.
constexpr int kIdPower = 0;
// Identifiers run without gaps from 0 to 57 because Edition.h requires kParameterTable[i].id == i;
// inserting one means renumbering everything after it, which changes the indices a host passes to
// setParameter.
constexpr int kIdBpsCh1 = 1;
constexpr int kIdBpsCh2 = 2;
constexpr int kIdChannel = 3;
constexpr int kIdMS = 4;
constexpr int kIdTX14 = 5;
constexpr int kId2x = 6;
constexpr int kIdLink = 7;
// From here on, a setting per channel takes an adjacent pair, L even and R one above, so a
// PresetSetting range such as kIdDriveL to kIdDriveR covers exactly 8 and 9.
constexpr int kIdDriveL = 8;
constexpr int kIdDriveR = 9;
constexpr int kIdHpfL = 10;
constexpr int kIdHpfR = 11;
constexpr int kIdOutputL = 12;
constexpr int kIdOutputR = 13;
constexpr int kId28kL = 14;
constexpr int kId28kR = 15;
constexpr int kIdPhaseL = 16;
constexpr int kIdPhaseR = 17;
constexpr int kIdTrfoDsL = 18;
constexpr int kIdTrfoDsR = 19;
constexpr int kIdAmpDsbL = 20;
constexpr int kIdAmpDsbR = 21;
constexpr int kIdProcL = 22;
constexpr int kIdProcR = 23;
constexpr int kIdLShelfL = 24;
constexpr int kIdLShelfR = 25;
constexpr int kIdLFreqL = 26;
constexpr int kIdLFreqR = 27;
constexpr int kIdLGainL = 28;
constexpr int kIdLGainR = 29;
constexpr int kIdMFreqL = 30;
constexpr int kIdMFreqR = 31;
constexpr int kIdMGainL = 32;
constexpr int kIdMGainR = 33;
constexpr int kIdHShelfL = 34;
constexpr int kIdHShelfR = 35;
constexpr int kIdHFreqL = 36;
constexpr int kIdHFreqR = 37;
constexpr int kIdHGainL = 38;
constexpr int kIdHGainR = 39;
// The secondary section, 40 to 57, repeats the primary section's 22 to 39 in the same order, each
// identifier 18 above its counterpart.
constexpr int kIdProcL2 = 40;
constexpr int kIdProcR2 = 41;
constexpr int kIdLShlfL2 = 42;
constexpr int kIdLShlfR2 = 43;
constexpr int kIdLFreqL2 = 44;
constexpr int kIdLFreqR2 = 45;
constexpr int kIdLGainL2 = 46;
constexpr int kIdLGainR2 = 47;
constexpr int kIdMFreqL2 = 48;
constexpr int kIdMFreqR2 = 49;
constexpr int kIdMGainL2 = 50;
constexpr int kIdMGainR2 = 51;
constexpr int kIdHShlfL2 = 52;
constexpr int kIdHShlfR2 = 53;
constexpr int kIdHFreqL2 = 54;
constexpr int kIdHFreqR2 = 55;
constexpr int kIdHGainL2 = 56;
constexpr int kIdHGainR2 = 57;

// The automatable parameters in identifier order, as the host sees them.
constexpr ParameterRow kParameterTable[kNumParams] = {
    switchParameter(kIdPower, "Power", 1.0),
    switchParameter(kIdBpsCh1, "BpsCh1", 0.0),
    switchParameter(kIdBpsCh2, "BpsCh2", 0.0),
    classParameter(kIdChannel, "Channel", ParameterKind::Channel),
    classParameter(kIdMS, "MS", ParameterKind::MidSide),
    switchParameter(kIdTX14, "TX14", 0.0),
    switchParameter(kId2x, "2x", 0.0),
    switchParameter(kIdLink, "Link", 1.0),
    classParameter(kIdDriveL, "DriveL", ParameterKind::Drive),
    classParameter(kIdDriveR, "DriveR", ParameterKind::Drive),
    classParameter(kIdHpfL, "HpfL", ParameterKind::HighPassFrequency),
    classParameter(kIdHpfR, "HpfR", ParameterKind::HighPassFrequency),
    classParameter(kIdOutputL, "OutputL", ParameterKind::Gain),
    classParameter(kIdOutputR, "OutputR", ParameterKind::Gain),
    switchParameter(kId28kL, "28kL", 0.0),
    switchParameter(kId28kR, "28kR", 0.0),
    switchParameter(kIdPhaseL, "PhaseL", 0.0),
    switchParameter(kIdPhaseR, "PhaseR", 0.0),
    switchParameter(kIdTrfoDsL, "TrfoDsL", 0.0),
    switchParameter(kIdTrfoDsR, "TrfoDsR", 0.0),
    switchParameter(kIdAmpDsbL, "AmpDsbL", 0.0),
    switchParameter(kIdAmpDsbR, "AmpDsbR", 0.0),
    switchParameter(kIdProcL, "ProcL", 1.0),
    switchParameter(kIdProcR, "ProcR", 1.0),
    switchParameter(kIdLShelfL, "LShelfL", 0.0),
    switchParameter(kIdLShelfR, "LShelfR", 0.0),
    classParameter(kIdLFreqL, "LFreqL", ParameterKind::LowFrequency),
    classParameter(kIdLFreqR, "LFreqR", ParameterKind::LowFrequency),
    classParameter(kIdLGainL, "LGainL", ParameterKind::Gain),
    classParameter(kIdLGainR, "LGainR", ParameterKind::Gain),
    classParameter(kIdMFreqL, "MFreqL", ParameterKind::MidFrequency),
    classParameter(kIdMFreqR, "MFreqR", ParameterKind::MidFrequency),
    classParameter(kIdMGainL, "MGainL", ParameterKind::Gain),
    classParameter(kIdMGainR, "MGainR", ParameterKind::Gain),
    switchParameter(kIdHShelfL, "HShelfL", 0.0),
    switchParameter(kIdHShelfR, "HShelfR", 0.0),
    classParameter(kIdHFreqL, "HFreqL", ParameterKind::HighFrequency),
    classParameter(kIdHFreqR, "HFreqR", ParameterKind::HighFrequency),
    classParameter(kIdHGainL, "HGainL", ParameterKind::Gain),
    classParameter(kIdHGainR, "HGainR", ParameterKind::Gain),
    switchParameter(kIdProcL2, "ProcL2", 1.0),
    switchParameter(kIdProcR2, "ProcR2", 1.0),
    switchParameter(kIdLShlfL2, "LShlfL2", 0.0),
    switchParameter(kIdLShlfR2, "LShlfR2", 0.0),
    classParameter(kIdLFreqL2, "LFreqL2", ParameterKind::LowFrequency),
    classParameter(kIdLFreqR2, "LFreqR2", ParameterKind::LowFrequency),
    classParameter(kIdLGainL2, "LGainL2", ParameterKind::Gain),
    classParameter(kIdLGainR2, "LGainR2", ParameterKind::Gain),
    classParameter(kIdMFreqL2, "MFreqL2", ParameterKind::MidFrequency),
    classParameter(kIdMFreqR2, "MFreqR2", ParameterKind::MidFrequency),
    classParameter(kIdMGainL2, "MGainL2", ParameterKind::Gain),
    classParameter(kIdMGainR2, "MGainR2", ParameterKind::Gain),
    switchParameter(kIdHShlfL2, "HShlfL2", 0.0),
    switchParameter(kIdHShlfR2, "HShlfR2", 0.0),
    classParameter(kIdHFreqL2, "HFreqL2", ParameterKind::HighFrequency),
    classParameter(kIdHFreqR2, "HFreqR2", ParameterKind::HighFrequency),
    classParameter(kIdHGainL2, "HGainL2", ParameterKind::Gain),
    classParameter(kIdHGainR2, "HGainR2", ParameterKind::Gain),
};

// Read-only output and notices above the parameter range.
constexpr int kIdLatency = 59;
// The latency output takes 59, kNumParams + 1 as Edition.h requires, so 58 is assigned to nothing
// here; the two notices follow at 60 and 61.
constexpr int kIdAbout = 60;
constexpr int kIdBothChannelsOff = 61;

// One more than the highest notice: max(61, 60) + 1 = 62, a queue slot for every tag from 0 to 61.
constexpr int kParamQueueSize = 62;

// The sizes this edition's stored files, preferences and host chunks have;
// the sizes derived from kNumParams are checked against them.
namespace Expected {
// Written as plain numbers rather than from kNumParams, so a change to the count fails Edition.h's
// static_asserts until these are updated; 256 = 24 name bytes + 4 × 58.
constexpr int kPresetRecordBytes = 256;
// 24 presets × 256 bytes.
constexpr int kBankBytes = 6144;
// 41-byte header + 2024 bytes of one preset's records.
constexpr int kPresetBufferBytes = 2065;
// 41-byte header + 48576 bytes of records for all 24 presets.
constexpr int kBankBufferBytes = 48617;
// 8-byte prefix + the 48617-byte bank buffer.
constexpr int kChunkBytes = 48625;
// 24 presets × 59 records each.
constexpr int kBankRecordCount = 1416;
// 24 presets × 2024 bytes.
constexpr int kBankRecordsBytes = 48576;
// One name record + 58 parameter records.
constexpr int kPresetRecordCount = 59;
// 168-byte name record + 58 × 32 = 1856 bytes of parameter records.
constexpr int kPresetRecordsBytes = 2024;
} // namespace Expected

} // namespace Edition
