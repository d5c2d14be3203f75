#pragma once

#include <cstring>

#include "editions/Edition.h"

// One preset as the bank keeps it: a NUL-terminated name of at most 23
// characters, NUL-padded, then the normalised value of every automatable
// parameter, value i for identifier i.
struct presetrecord {
    char name[Edition::kPresetNameBytes];
    float value[Edition::kNumParams];
};

static_assert(sizeof(presetrecord) == Edition::kPresetRecordBytes);

// Names the record with at most the first 23 characters of source, up to a
// NUL, and pads the field with NUL.
inline void setRecordName(presetrecord& record, const char* source)
{
    std::memset(record.name, 0, sizeof record.name);
    std::memcpy(record.name, source, strnlen(source, sizeof record.name - 1));
}
