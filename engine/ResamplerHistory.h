#pragma once

#include <algorithm>
#include <iterator>

#include "engine/StereoPair.h"

// The input history of one resampling stage for both channels, kept as a line:
// the last Size samples, then the new samples of the current block, so that
// every output of a block reads one contiguous window. The window moves on
// along a line with room for several blocks and goes back to the line's start
// only when it reaches the end, so that the kept samples are copied once in
// several blocks rather than after each.
//
// It behaves as a ring of Size entries per channel written through one shared
// index: while the mono path writes channel 1 alone, channel 2's entries stay
// where they are in that ring, and they are brought back in step when both
// channels run again.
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
        start = 0;
        channel2Lag = 0;
        channel2Behind = false;
    }

    // Takes count new samples of both channels, every Stride-th of in1 and
    // in2, lets render read them, and keeps the newest Size.
    template <int Stride = 1, typename Render>
    void feedStereo(const double* in1, const double* in2, int count, Render render)
    {
        catchUpChannel2();
        StereoPair* next = line + start + Size;
        for (int i = 0; i < count; ++i)
            next[i] = StereoPair{in1[Stride * i], in2[Stride * i]};
        render();
        start += count;
        if (start > kLastStart) {
            std::copy(line + start, line + start + Size, line);
            start = 0;
        }
    }

    // The same for channel 1 alone; channel 2's samples stay where they are.
    template <int Stride = 1, typename Render>
    void feedChannel1(const double* in1, int count, Render render)
    {
        if (!channel2Behind) {
            channel2At = start;
            channel2Behind = true;
        }
        StereoPair* next = line + start + Size;
        for (int i = 0; i < count; ++i)
            next[i][0] = in1[Stride * i];
        render();
        start += count;
        if (start > kLastStart) {
            for (int j = 0; j < Size; ++j)
                line[j][0] = line[start + j][0];
            start = 0;
        }
        channel2Lag = (channel2Lag + count) % Size;
    }

    // Changes the sign of one channel's stored samples (0 is channel 1).
    void negateChannel(int channel)
    {
        StereoPair* kept = line + (channel == 1 && channel2Behind ? channel2At : start);
        for (int j = 0; j < Size; ++j)
            kept[j][channel] = -kept[j][channel];
    }

    // The new sample i of the block; older samples lie before it.
    const StereoPair* at(int i) const { return line + start + Size + i; }

private:
    // Blocks of MaxNew the line holds beyond the kept samples.
    static constexpr int kBlocks = 4;
    static constexpr int kLastStart = (kBlocks - 1) * MaxNew;

    void catchUpChannel2()
    {
        if (!channel2Behind)
            return;
        double ring[Size];
        for (int j = 0; j < Size; ++j)
            ring[j] = line[channel2At + (j + channel2Lag) % Size][1];
        for (int j = 0; j < Size; ++j)
            line[start + j][1] = ring[j];
        channel2Lag = 0;
        channel2Behind = false;
    }

    StereoPair line[Size + kBlocks * MaxNew];
    // Where the window of kept samples begins.
    int start = 0;
    // While only channel 1 runs, channel 2's ring lies from channel2At on, its
    // oldest sample channel2Lag entries in.
    int channel2At = 0;
    int channel2Lag = 0;
    bool channel2Behind = false;
};
