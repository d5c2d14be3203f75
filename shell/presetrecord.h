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

// The name's bytes likewise, one relaxed atomic access each: the host may
// rename a preset or load a chunk on one thread while the editor shows the
// names on another. A name read meanwhile may mix old and new bytes; the
// notice that follows every change of names has them read again.
inline void readRecordName(const presetrecord& record, char (&to)[Edition::kPresetNameBytes])
{
    for (size_t i = 0; i < sizeof record.name; ++i)
        to[i] = __atomic_load_n(&record.name[i], __ATOMIC_RELAXED);
}

// Names the record with at most the first 23 characters of source, up to a
// NUL, and pads the field with NUL.
inline void setRecordName(presetrecord& record, const char* source)
{
    const size_t length = strnlen(source, sizeof record.name - 1);
    for (size_t i = 0; i < sizeof record.name; ++i)
        __atomic_store_n(&record.name[i], i < length ? source[i] : '\0', __ATOMIC_RELAXED);
}

// Copies a whole record, each value and each byte of the name by itself.
inline void copyRecord(presetrecord& to, const presetrecord& from)
{
    char name[Edition::kPresetNameBytes];
    readRecordName(from, name);
    for (size_t i = 0; i < sizeof to.name; ++i)
        __atomic_store_n(&to.name[i], name[i], __ATOMIC_RELAXED);
    for (int id = 0; id < Edition::kNumParams; ++id)
        setRecordValue(to, id, recordValue(from, id));
}
