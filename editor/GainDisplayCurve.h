#pragma once

// The knob films of the gains are drawn along a fitted curve that is almost
// the identity; it is symmetric about the middle (0 dB) and holds 0 and 1.
namespace GainDisplayCurve {

// The film position that shows the normalised gain x.
float analogFromLinear(float x);
// The normalised gain a film position shows.
float linearFromAnalog(float x);

} // namespace GainDisplayCurve
