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
static_assert(__atomic_always_lock_free(sizeof(float), 0), "values are read and written without a lock");

// The host may set a value on any thread while the main thread switches
// presets, saves or loads: once a store is running, each value is read and
// written as one relaxed atomic access to its float, which stays a plain
// float in the record.
inline float recordValue(const presetrecord& record, int id)
{
    float value;
    __atomic_load(&record.value[id], &value, __ATOMIC_RELAXED);
    return value;
}

inline void setRecordValue(presetrecord& record, int id, float value)
{
    __atomic_store(&record.value[id], &value, __ATOMIC_RELAXED);
}

// Copies a whole record, each value by itself.
inline void copyRecord(presetrecord& to, const presetrecord& from)
{
    std::memcpy(to.name, from.name, sizeof to.name);
    for (int id = 0; id < Edition::kNumParams; ++id)
        setRecordValue(to, id, recordValue(from, id));
}

// Names the record with at most the first 23 characters of source, up to a
// NUL, and pads the field with NUL.
inline void setRecordName(presetrecord& record, const char* source)
{
    std::memset(record.name, 0, sizeof record.name);
    std::memcpy(record.name, source, strnlen(source, sizeof record.name - 1));
}
