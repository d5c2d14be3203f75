#pragma once

#include <cstdint>

#include "editions/Edition.h"

// The header that opens every preset and bank buffer, packed as stored:
// files written by any version must stay readable, so nothing here moves.
#pragma pack(push, 1)
struct newpresetheader {
    int32_t magic;         // the product tag, in the writer's byte order
    char kind;             // kBankKind or kPresetKind
    int32_t version;       // kBufferVersion, read by nobody
    int32_t numParams;     // read by nobody
    int32_t numRecords;
    int32_t currentPreset; // the bank's current preset; 0 in a preset buffer
    int32_t byteLength;    // of the records that follow
    int32_t constant;      // kHeaderConstant, read by nobody
    int32_t reserved[3];
};
#pragma pack(pop)

static_assert(sizeof(newpresetheader) == Edition::kBufferHeaderBytes);

constexpr char kBankKind = '8';
constexpr char kPresetKind = '"';
constexpr int32_t kBufferVersion = 0x01050000;
constexpr int32_t kHeaderConstant = 13;
