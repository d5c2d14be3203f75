#pragma once

#include "platform/vst3/FTypes.h"

namespace Steinberg {

// A 128-bit identifier of an interface or a class, kept as four 32-bit words.
struct FUID {
    uint32 words[4];

    constexpr bool operator==(const FUID& other) const
    {
        return words[0] == other.words[0] && words[1] == other.words[1] && words[2] == other.words[2]
               && words[3] == other.words[3];
    }
    constexpr bool operator!=(const FUID& other) const { return !(*this == other); }
};

} // namespace Steinberg
