#pragma once

// The stereo edition, "VEK K84se": one equaliser section, 20 automatable
// parameters, each driving the same strip of both channels. Every identifier
// of the full edition keeps a name here because shared code names them; the
// ones this edition does not register lie above its parameter range.

#include <cstdint>

#include "editions/FourCharCode.h"
#include "editions/ParameterRow.h"

namespace Edition {

constexpr bool kIsStereo = true;

constexpr char kProductName[] = "VEK K84se";
constexpr int32_t kProductTag = fourCharCode("Vk8s");
constexpr char kPreferencesApplicationId[] = "com.velmarin.vek-k84se";
// The other edition, whose files this one recognises in order to say so.
constexpr char kOtherProductName[] = "VEK K84";
constexpr int32_t kOtherProductTag = fourCharCode("Vk84");
constexpr char kTextEntryClassPrefix[] = "VEK_Vk8s_1500_";
constexpr uint32_t kControllerClassId[4] = {0xB9123C36, 0x0FFD404D, 0x826774E1, 0x00819A0D};
constexpr uint32_t kEffectClassId[4] = {0x32ECDB18, 0xD0894B23, 0xAF9759F9, 0xF5D58DD5};

constexpr int kNumParams = 20;

// Parameter identifiers, named by the full edition's titles.
constexpr int kIdPower = 0;
constexpr int kIdBpsCh1 = 23;
constexpr int kIdBpsCh2 = 24;
constexpr int kIdChannel = 25;
constexpr int kIdMS = 26;
constexpr int kIdTX14 = 27;
constexpr int kId2x = 2;
constexpr int kIdLink = 28;
constexpr int kIdDriveL = 3;
constexpr int kIdDriveR = 29;
constexpr int kIdHpfL = 4;
constexpr int kIdHpfR = 30;
constexpr int kIdOutputL = 5;
constexpr int kIdOutputR = 31;
constexpr int kId28kL = 6;
constexpr int kId28kR = 32;
constexpr int kIdPhaseL = 8;
constexpr int kIdPhaseR = 33;
constexpr int kIdTrfoDsL = 9;
constexpr int kIdTrfoDsR = 34;
constexpr int kIdAmpDsbL = 10;
constexpr int kIdAmpDsbR = 35;
constexpr int kIdProcL = 11;
constexpr int kIdProcR = 36;
constexpr int kIdLShelfL = 12;
constexpr int kIdLShelfR = 37;
constexpr int kIdLFreqL = 13;
constexpr int kIdLFreqR = 38;
constexpr int kIdLGainL = 14;
constexpr int kIdLGainR = 39;
constexpr int kIdMFreqL = 15;
constexpr int kIdMFreqR = 40;
constexpr int kIdMGainL = 16;
constexpr int kIdMGainR = 41;
constexpr int kIdHShelfL = 17;
constexpr int kIdHShelfR = 42;
constexpr int kIdHFreqL = 18;
constexpr int kIdHFreqR = 43;
constexpr int kIdHGainL = 19;
constexpr int kIdHGainR = 44;
constexpr int kIdProcL2 = 45;
constexpr int kIdProcR2 = 46;
constexpr int kIdLShlfL2 = 47;
constexpr int kIdLShlfR2 = 48;
constexpr int kIdLFreqL2 = 49;
constexpr int kIdLFreqR2 = 50;
constexpr int kIdLGainL2 = 51;
constexpr int kIdLGainR2 = 52;
constexpr int kIdMFreqL2 = 53;
constexpr int kIdMFreqR2 = 54;
constexpr int kIdMGainL2 = 55;
constexpr int kIdMGainR2 = 56;
constexpr int kIdHShlfL2 = 57;
constexpr int kIdHShlfR2 = 58;
constexpr int kIdHFreqL2 = 59;
constexpr int kIdHFreqR2 = 60;
constexpr int kIdHGainL2 = 61;
constexpr int kIdHGainR2 = 62;

// The two registered placeholders titled "-": stored and automated, no effect.
constexpr int kIdSpare1 = 1;
constexpr int kIdSpare2 = 7;

// The automatable parameters in identifier order, as the host sees them.
constexpr ParameterRow kParameterTable[kNumParams] = {
    switchParameter(kIdPower, "Power", 1.0),
    plainParameter(kIdSpare1, "-", 0, 0.0),
    switchParameter(kId2x, "2x", 0.0),
    classParameter(kIdDriveL, "Drive", ParameterKind::Drive),
    classParameter(kIdHpfL, "Hpf", ParameterKind::HighPassFrequency),
    classParameter(kIdOutputL, "Output", ParameterKind::Gain),
    switchParameter(kId28kL, "28k", 0.0),
    plainParameter(kIdSpare2, "-", 0, 0.0),
    switchParameter(kIdPhaseL, "Phase", 0.0),
    switchParameter(kIdTrfoDsL, "TrfoDs", 0.0),
    switchParameter(kIdAmpDsbL, "AmpDsb", 0.0),
    switchParameter(kIdProcL, "Proc", 1.0),
    switchParameter(kIdLShelfL, "LShelf", 0.0),
    classParameter(kIdLFreqL, "LFreq", ParameterKind::LowFrequency),
    classParameter(kIdLGainL, "LGain", ParameterKind::Gain),
    classParameter(kIdMFreqL, "MFreq", ParameterKind::MidFrequency),
    classParameter(kIdMGainL, "MGain", ParameterKind::Gain),
    switchParameter(kIdHShelfL, "HShelf", 0.0),
    classParameter(kIdHFreqL, "HFreq", ParameterKind::HighFrequency),
    classParameter(kIdHGainL, "HGain", ParameterKind::Gain),
};

// Read-only output and notices above the parameter range.
constexpr int kIdLatency = 21;
constexpr int kIdAbout = 22;
constexpr int kIdBothChannelsOff = 63;

constexpr int kParamQueueSize = 64;

// The sizes this edition's stored files, preferences and host chunks have;
// the sizes derived from kNumParams are checked against them.
namespace Expected {
constexpr int kPresetRecordBytes = 104;
constexpr int kBankBytes = 2496;
constexpr int kPresetBufferBytes = 849;
constexpr int kBankBufferBytes = 19433;
constexpr int kChunkBytes = 19441;
constexpr int kBankRecordCount = 504;
constexpr int kBankRecordsBytes = 19392;
constexpr int kPresetRecordCount = 21;
constexpr int kPresetRecordsBytes = 808;
} // namespace Expected

} // namespace Edition
