/*
 * Holds the output hashes that the output-hash test checks against: four tables of 32 rows, one
 * pair for the full edition and one for the stereo edition, each pair split into with and without
 * FMA. Each row pairs a run name with the FNV-1a hash of that run's left output followed by its
 * right output. The last two declarations use Edition::kIsStereo to pick this edition's two tables
 * at compile time. isRecorded searches both tables, so a run passes when its hash matches its own
 * row in either one.
 */
#pragma once

#include <cstdint>

#include "editions/Edition.h"

// The output hashes of TemplateProcessorOutputHashTest.cpp, recorded from the
// engine at commit e0e9621; that file says how to record them again.
//
// glibc picks its pow, sin and cos at run time: routines that use fused
// multiply-adds where the processor has FMA and AVX2, others elsewhere. Their
// last bits differ, and so do the filters' coefficients, so every run has a
// hash for each.
struct RecordedHash {
    // The run name as checkRecordedHashes builds it: precision, scene name and integer rate,
    // joined by single spaces, as in "double busy 96000". Only an exact string match counts, so
    // renaming a scene or changing how the rate is printed makes every row miss.
    const char* run;
    // 64-bit FNV-1a over the raw bytes of the whole left output and then the whole right output,
    // taken in the host sample type of the run.
    uint64_t hash;
};

// Two precisions times four scenes times four rates gives 32 rows. Row order does not matter,
// because isRecorded scans every row and needs the run and the hash to match in the same row.
// Being inline constexpr, the arrays can be defined in a header included by several files.
inline constexpr RecordedHash kFullEditionWithFma[] = {
    {"double Default 44100", 0x3411add820a07274ULL},
    {"double Default 48000", 0xa078f2dd1b74995eULL},
    {"double Default 96000", 0xdbfc68c6df6f3e89ULL},
    {"double Default 192000", 0xea986c38d28e96feULL},
    {"double heaviest 44100", 0x76f51573ca637cb6ULL},
    {"double heaviest 48000", 0x2e75ea53ba7cb251ULL},
    {"double heaviest 96000", 0xebd128dd9f4b1f38ULL},
    {"double heaviest 192000", 0x79869f509d2c78bcULL},
    {"double busy 44100", 0x520a4b589f3ce7d5ULL},
    {"double busy 48000", 0x6e947336ad4be5fbULL},
    {"double busy 96000", 0xccb00069dae3cc39ULL},
    {"double busy 192000", 0xcb7591ac43d80e15ULL},
    {"double automation 44100", 0xd402eb0a426e5091ULL},
    {"double automation 48000", 0xd73c66400375447cULL},
    {"double automation 96000", 0x1e6f8d9a511671b4ULL},
    {"double automation 192000", 0xf635b48a9dbefc95ULL},
    {"float Default 44100", 0xb413cf9b78f7f44bULL},
    {"float Default 48000", 0x1b25b978cdc89c4bULL},
    {"float Default 96000", 0xe368236d77403446ULL},
    {"float Default 192000", 0x85ccc5eadc664c89ULL},
    {"float heaviest 44100", 0x974e8a84b8bc5d17ULL},
    {"float heaviest 48000", 0x1298128a2352f58eULL},
    {"float heaviest 96000", 0x38e349aaba04aae2ULL},
    {"float heaviest 192000", 0xdb3b4c81f21960e3ULL},
    {"float busy 44100", 0xd2cce4bb69959f0dULL},
    {"float busy 48000", 0xdc904c05385c8eaaULL},
    {"float busy 96000", 0x5a978d7b2e5feaddULL},
    {"float busy 192000", 0x64ebc4167f96ace5ULL},
    {"float automation 44100", 0xd6a4dd6d8663f42bULL},
    {"float automation 48000", 0xd2a7bf1f6517e716ULL},
    {"float automation 96000", 0x205a2c29655d9e1bULL},
    {"float automation 192000", 0xa289c5628028833eULL},
};

// Every double row here differs from its row in kFullEditionWithFma. Among the float rows, only
// heaviest at 44100 and at 192000 differ, so those two and all the double rows have to be recorded
// under the tunables as well.
inline constexpr RecordedHash kFullEditionWithoutFma[] = {
    {"double Default 44100", 0x231eaf8b635490b7ULL},
    {"double Default 48000", 0x277c5731739c2283ULL},
    {"double Default 96000", 0x8795416c5253845bULL},
    {"double Default 192000", 0x28ae57f0693a175fULL},
    {"double heaviest 44100", 0x1e8ad3e564a3b497ULL},
    {"double heaviest 48000", 0x5f384a78716d9791ULL},
    {"double heaviest 96000", 0xbb21fb550ee1f9b1ULL},
    {"double heaviest 192000", 0x64ee0e81e3d98c16ULL},
    {"double busy 44100", 0x357ba5d50fd46d9dULL},
    {"double busy 48000", 0x7087ab6e754cac6bULL},
    {"double busy 96000", 0x1661f4fb4460ef25ULL},
    {"double busy 192000", 0xab3a84c36255ba21ULL},
    {"double automation 44100", 0x72fd4909443ff0b7ULL},
    {"double automation 48000", 0xec9771e809275ddeULL},
    {"double automation 96000", 0xddf8eb9971926f86ULL},
    {"double automation 192000", 0x2a6b32250a036609ULL},
    {"float Default 44100", 0xb413cf9b78f7f44bULL},
    {"float Default 48000", 0x1b25b978cdc89c4bULL},
    {"float Default 96000", 0xe368236d77403446ULL},
    {"float Default 192000", 0x85ccc5eadc664c89ULL},
    {"float heaviest 44100", 0x5e1bf837f62b12d1ULL},
    {"float heaviest 48000", 0x1298128a2352f58eULL},
    {"float heaviest 96000", 0x38e349aaba04aae2ULL},
    {"float heaviest 192000", 0xc046c15ecc4861beULL},
    {"float busy 44100", 0xd2cce4bb69959f0dULL},
    {"float busy 48000", 0xdc904c05385c8eaaULL},
    {"float busy 96000", 0x5a978d7b2e5feaddULL},
    {"float busy 192000", 0x64ebc4167f96ace5ULL},
    {"float automation 44100", 0xd6a4dd6d8663f42bULL},
    {"float automation 48000", 0xd2a7bf1f6517e716ULL},
    {"float automation 96000", 0x205a2c29655d9e1bULL},
    {"float automation 192000", 0xa289c5628028833eULL},
};

// The Default rows equal those of kFullEditionWithFma in both precisions. The heaviest, busy and
// automation rows differ from the full edition's.
inline constexpr RecordedHash kStereoEditionWithFma[] = {
    {"double Default 44100", 0x3411add820a07274ULL},
    {"double Default 48000", 0xa078f2dd1b74995eULL},
    {"double Default 96000", 0xdbfc68c6df6f3e89ULL},
    {"double Default 192000", 0xea986c38d28e96feULL},
    {"double heaviest 44100", 0x5f4766af5b595680ULL},
    {"double heaviest 48000", 0x305f3a83daca1e86ULL},
    {"double heaviest 96000", 0x877f7c6d4f5574c0ULL},
    {"double heaviest 192000", 0x6d7009bbc23724a7ULL},
    {"double busy 44100", 0x13ad1c78b5dfaf26ULL},
    {"double busy 48000", 0xc1f9fb87fb6634ceULL},
    {"double busy 96000", 0xd09ff6c479d5eb02ULL},
    {"double busy 192000", 0x623176184d30aafdULL},
    {"double automation 44100", 0xd4575612ceb82302ULL},
    {"double automation 48000", 0x9f9d79f48fd05e9eULL},
    {"double automation 96000", 0xcae328cfe22b0724ULL},
    {"double automation 192000", 0x87226aaf698f3fc7ULL},
    {"float Default 44100", 0xb413cf9b78f7f44bULL},
    {"float Default 48000", 0x1b25b978cdc89c4bULL},
    {"float Default 96000", 0xe368236d77403446ULL},
    {"float Default 192000", 0x85ccc5eadc664c89ULL},
    {"float heaviest 44100", 0xa813cf5b112b18efULL},
    {"float heaviest 48000", 0xd43c6525fa93712bULL},
    {"float heaviest 96000", 0x57181ae096c0a6dcULL},
    {"float heaviest 192000", 0xe8f2f81e744702eaULL},
    {"float busy 44100", 0xcac0a1ea4efa41c4ULL},
    {"float busy 48000", 0x1b79a2772b1796d7ULL},
    {"float busy 96000", 0x669d794c0bd7acdeULL},
    {"float busy 192000", 0xd5c3aaf9b2173f54ULL},
    {"float automation 44100", 0xdf46b66472576a81ULL},
    {"float automation 48000", 0xcbc04f05281bf2eaULL},
    {"float automation 96000", 0x8a0477b151edc387ULL},
    {"float automation 192000", 0x8c540657737f7ff5ULL},
};

// Every float row equals its row in kStereoEditionWithFma, and every double row differs from it.
inline constexpr RecordedHash kStereoEditionWithoutFma[] = {
    {"double Default 44100", 0x231eaf8b635490b7ULL},
    {"double Default 48000", 0x277c5731739c2283ULL},
    {"double Default 96000", 0x8795416c5253845bULL},
    {"double Default 192000", 0x28ae57f0693a175fULL},
    {"double heaviest 44100", 0x79e1a89705aa1932ULL},
    {"double heaviest 48000", 0x4c7b7f4d3ddba518ULL},
    {"double heaviest 96000", 0xf904cbace49a9a67ULL},
    {"double heaviest 192000", 0xd07dfddf6ea98451ULL},
    {"double busy 44100", 0x36647911a6d74d10ULL},
    {"double busy 48000", 0xc83f65124ac4620aULL},
    {"double busy 96000", 0x9df60e86048e3878ULL},
    {"double busy 192000", 0xb064b8349b0c6344ULL},
    {"double automation 44100", 0x2f90185376f4a5bdULL},
    {"double automation 48000", 0x64ad25302fa3a70fULL},
    {"double automation 96000", 0xc4c9b0e5fadaac55ULL},
    {"double automation 192000", 0x6d6c6c9983227ff7ULL},
    {"float Default 44100", 0xb413cf9b78f7f44bULL},
    {"float Default 48000", 0x1b25b978cdc89c4bULL},
    {"float Default 96000", 0xe368236d77403446ULL},
    {"float Default 192000", 0x85ccc5eadc664c89ULL},
    {"float heaviest 44100", 0xa813cf5b112b18efULL},
    {"float heaviest 48000", 0xd43c6525fa93712bULL},
    {"float heaviest 96000", 0x57181ae096c0a6dcULL},
    {"float heaviest 192000", 0xe8f2f81e744702eaULL},
    {"float busy 44100", 0xcac0a1ea4efa41c4ULL},
    {"float busy 48000", 0x1b79a2772b1796d7ULL},
    {"float busy 96000", 0x669d794c0bd7acdeULL},
    {"float busy 192000", 0xd5c3aaf9b2173f54ULL},
    {"float automation 44100", 0xdf46b66472576a81ULL},
    {"float automation 48000", 0xcbc04f05281bf2eaULL},
    {"float automation 96000", 0x8a0477b151edc387ULL},
    {"float automation 192000", 0x8c540657737f7ff5ULL},
};

// The conditional joins two arrays of the same type and yields an lvalue, so this is a reference
// to one whole array. That lets the range-for in isRecorded see its 32 rows.
inline constexpr const auto& kRecordedWithFma = Edition::kIsStereo ? kStereoEditionWithFma : kFullEditionWithFma;
// The same choice, made for the tables recorded with FMA and AVX2 turned off.
inline constexpr const auto& kRecordedWithoutFma =
    Edition::kIsStereo ? kStereoEditionWithoutFma : kFullEditionWithoutFma;
