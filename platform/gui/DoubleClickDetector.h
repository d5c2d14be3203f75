#pragma once

#include <cstdint>

#include "platform/gui/CPoint.h"

namespace VSTGUI {

// Tells a double click from two clicks: the same button pressed again soon
// enough and near enough to the press before. The click after a double click
// starts afresh.
class DoubleClickDetector {
public:
    static constexpr uint32_t kIntervalMs = 400;
    static constexpr CCoord kDistance = 4;

    bool press(int32_t button, uint32_t timeMs, const CPoint& where);

private:
    bool armed = false;
    int32_t lastButton = 0;
    uint32_t lastTimeMs = 0;
    CPoint lastWhere;
};

} // namespace VSTGUI
