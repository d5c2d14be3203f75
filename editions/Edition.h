#pragma once

// The one header through which shared code sees the edition it is built for.
// Exactly one of VEK_EDITION_FULL and VEK_EDITION_STEREO is defined by the
// build; everything sized by the parameter count is derived here.

#if defined(VEK_EDITION_FULL) && !defined(VEK_EDITION_STEREO)
#include "editions/full/FullEdition.h"
#elif defined(VEK_EDITION_STEREO) && !defined(VEK_EDITION_FULL)
#include "editions/stereo/StereoEdition.h"
#else
#error "Define exactly one of VEK_EDITION_FULL and VEK_EDITION_STEREO"
#endif

namespace Edition {

// Notices shared by both editions: the preset bar's controls.
constexpr int kIdPresetBarFirst = 1000;
constexpr int kIdPresetNamesChanged = 1002;
constexpr int kIdPresetBarLast = 1020;

constexpr int kPresetCount = 24;
constexpr int kPresetNameBytes = 24;

// A preset record: the name, then one 32-bit float per automatable parameter.
constexpr int kPresetRecordBytes = kPresetNameBytes + 4 * kNumParams;
constexpr int kBankBytes = kPresetCount * kPresetRecordBytes;

// Buffers: a 41-byte header, then a 168-byte name record and one 32-byte
// parameter record per parameter for each preset they hold.
constexpr int kBufferHeaderBytes = 41;
constexpr int kNameRecordBytes = 168;
constexpr int kParamRecordBytes = 32;
constexpr int kPresetRecordsBytes = kNameRecordBytes + kNumParams * kParamRecordBytes;
constexpr int kPresetRecordCount = 1 + kNumParams;
constexpr int kBankRecordsBytes = kPresetCount * kPresetRecordsBytes;
constexpr int kBankRecordCount = kPresetCount * kPresetRecordCount;
constexpr int kPresetBufferBytes = kBufferHeaderBytes + kPresetRecordsBytes;
constexpr int kBankBufferBytes = kBufferHeaderBytes + kBankRecordsBytes;

// The host chunk: a 32-bit prefix and the magic before a bank buffer.
constexpr int kChunkPrefixBytes = 8;
constexpr int kChunkBytes = kChunkPrefixBytes + kBankBufferBytes;

static_assert(kPresetRecordBytes == Expected::kPresetRecordBytes);
static_assert(kBankBytes == Expected::kBankBytes);
static_assert(kPresetBufferBytes == Expected::kPresetBufferBytes);
static_assert(kBankBufferBytes == Expected::kBankBufferBytes);
static_assert(kChunkBytes == Expected::kChunkBytes);
static_assert(kBankRecordCount == Expected::kBankRecordCount);
static_assert(kBankRecordsBytes == Expected::kBankRecordsBytes);
static_assert(kPresetRecordCount == Expected::kPresetRecordCount);
static_assert(kPresetRecordsBytes == Expected::kPresetRecordsBytes);

// The parameter table lists every automatable identifier once, in order.
constexpr bool parameterTableIsInIdentifierOrder()
{
    for (int i = 0; i < kNumParams; ++i)
        if (kParameterTable[i].id != i)
            return false;
    return true;
}
static_assert(parameterTableIsInIdentifierOrder());

// The latency output sits one above the parameter count in both editions,
// and the queue has a slot for every tag up to the highest notice.
static_assert(kIdLatency == kNumParams + 1);
static_assert(kParamQueueSize == (kIdBothChannelsOff > kIdAbout ? kIdBothChannelsOff : kIdAbout) + 1);

} // namespace Edition
