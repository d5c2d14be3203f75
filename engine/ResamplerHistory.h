#pragma once

#include <algorithm>
#include <iterator>

#include "engine/StereoPair.h"

// The input history of one resampling stage for both channels, kept as a line:
// the last Size samples, then the new samples of the current block, so that
// every output of a block reads one contiguous window. It behaves as a ring of
// Size entries per channel written through one shared index: while the mono
// path writes channel 1 alone, channel 2's entries stay where they are in
// that ring, and they are brought back in step when both channels run again.
//
// A history fed with every Stride-th input sample holds one phase of a
// stream, as a ring of Size * Stride entries would hold it.
template <int Size, int MaxNew>
class ResamplerHistory {
public:
    ResamplerHistory() { clear(); }

    void clear()
    {
        std::fill(std::begin(line), std::end(line), StereoPair{0.0, 0.0});
        channel2Lag = 0;
    }

    // Takes count new samples of both channels, every Stride-th of in1 and
    // in2, lets render read them, and keeps the newest Size.
    template <int Stride = 1, typename Render>
    void feedStereo(const double* in1, const double* in2, int count, Render render)
    {
        catchUpChannel2();
        for (int i = 0; i < count; ++i)
            line[Size + i] = StereoPair{in1[Stride * i], in2[Stride * i]};
        render();
        std::copy(line + count, line + count + Size, line);
    }

    // The same for channel 1 alone; channel 2's samples stay where they are.
    template <int Stride = 1, typename Render>
    void feedChannel1(const double* in1, int count, Render render)
    {
        for (int i = 0; i < count; ++i)
            line[Size + i][0] = in1[Stride * i];
        render();
        for (int j = 0; j < Size; ++j)
            line[j][0] = line[j + count][0];
        channel2Lag = (channel2Lag + count) % Size;
    }

    // Changes the sign of one channel's stored samples (0 is channel 1).
    void negateChannel(int channel)
    {
        for (int j = 0; j < Size; ++j)
            line[j][channel] = -line[j][channel];
    }

    // The new sample i of the block; older samples lie before it.
    const StereoPair* at(int i) const { return line + Size + i; }

private:
    void catchUpChannel2()
    {
        if (channel2Lag == 0)
            return;
        double ring[Size];
        for (int j = 0; j < Size; ++j)
            ring[j] = line[(j + channel2Lag) % Size][1];
        for (int j = 0; j < Size; ++j)
            line[j][1] = ring[j];
        channel2Lag = 0;
    }

    StereoPair line[Size + MaxNew];
    int channel2Lag = 0;
};
