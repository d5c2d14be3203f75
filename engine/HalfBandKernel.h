#pragma once

// A windowed-sinc half-band kernel K[-h..h] of odd length N = 2h + 1 with a
// Blackman window. Every tap at an even non-zero distance from the centre is
// exactly 0, so the resamplers keep only the odd taps and the centre.
template <int Length>
class HalfBandKernel {
public:
    static_assert(Length % 2 == 1, "a half-band kernel has a centre tap");
    static constexpr int kHalf = Length / 2;

    HalfBandKernel();

    // offset runs from -kHalf to kHalf.
    double tap(int offset) const { return taps[offset + kHalf]; }

private:
    double taps[Length];
};

// Fills length taps, the centre at index length / 2.
void fillHalfBandKernel(double* taps, int length);

template <int Length>
HalfBandKernel<Length>::HalfBandKernel()
{
    fillHalfBandKernel(taps, Length);
}
