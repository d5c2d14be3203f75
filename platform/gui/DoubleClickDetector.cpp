/*
 * Judges each press against the press before it and then remembers the new press as the one to
 * compare the next press with.
 */
#include "platform/gui/DoubleClickDetector.h"

#include <cmath>

namespace VSTGUI {

bool DoubleClickDetector::press(int32_t button, uint32_t timeMs, const CPoint& where)
{
    // Unsigned difference: the X server's millisecond clock wraps.
    const bool isDouble = armed && button == lastButton && timeMs - lastTimeMs <= kIntervalMs
                          && std::fabs(where.x - lastWhere.x) <= kDistance
                          && std::fabs(where.y - lastWhere.y) <= kDistance;
    // A double disarms the detector, so the third press of a quick triple click counts as a first
    // click again.
    armed = !isDouble;
    lastButton = button;
    lastTimeMs = timeMs;
    lastWhere = where;
    return isDouble;
}

} // namespace VSTGUI
