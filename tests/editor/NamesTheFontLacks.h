#pragma once

// Preset names in characters the editor's font lacks, in pairs that differ
// in one such character only: "Grüße ✓" and "Grüße ✗", and two Japanese
// names.
namespace NamesTheFontLacks {

struct Pair {
    const char* one;
    const char* other;
};

inline constexpr Pair kPairs[] = {
    {"Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x93", "Gr\xC3\xBC\xC3\x9F" "e \xE2\x9C\x97"},
    {"\xE3\x83\x97\xE3\x83\xAA\xE3\x82\xBB\xE3\x83\x83\xE3\x83\x88",
     "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xAE\xE5\x90\x8D"},
};

} // namespace NamesTheFontLacks
