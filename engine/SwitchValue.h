#pragma once

// A normalised value as a switch state or small index: v + 0.5 truncated
// toward zero, computed in double. Callers keep non-finite values away.
inline int switchState(double v)
{
    return static_cast<int>(v + 0.5);
}
