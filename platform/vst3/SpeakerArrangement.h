#pragma once

#include "platform/vst3/FTypes.h"

namespace Steinberg::Vst {

// A bus's speakers, one bit per speaker.
using SpeakerArrangement = uint64;

namespace SpeakerArr {
constexpr SpeakerArrangement kEmpty = 0;
constexpr SpeakerArrangement kMono = SpeakerArrangement(1) << 19;
constexpr SpeakerArrangement kStereo = 0x3;

inline int32 getChannelCount(SpeakerArrangement arrangement)
{
    int32 count = 0;
    for (; arrangement; arrangement &= arrangement - 1)
        ++count;
    return count;
}
} // namespace SpeakerArr

} // namespace Steinberg::Vst
