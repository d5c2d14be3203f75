#pragma once

#include <cstdint>

namespace VSTGUI {

// Mouse buttons and modifier keys of one event. On Linux the Ctrl key is
// kControl (the key that macOS calls Command), Alt is kAlt and the Super key
// is kApple.
enum CButton : int32_t {
    kLButton = 1 << 1,
    kMButton = 1 << 2,
    kRButton = 1 << 3,
    kShift = 1 << 4,
    kControl = 1 << 5,
    kAlt = 1 << 6,
    kApple = 1 << 7,
    kDoubleClick = 1 << 10,
};

class CButtonState {
public:
    CButtonState(int32_t state = 0) : state(state) {}

    int32_t getButtonState() const { return state & (kLButton | kMButton | kRButton); }
    int32_t getModifierState() const { return state & (kShift | kControl | kAlt | kApple); }
    bool isLeftButton() const { return (state & kLButton) != 0; }
    bool isRightButton() const { return (state & kRButton) != 0; }
    bool isDoubleClick() const { return (state & kDoubleClick) != 0; }

    int32_t operator&(int32_t mask) const { return state & mask; }
    CButtonState& operator|=(int32_t mask)
    {
        state |= mask;
        return *this;
    }
    CButtonState& operator&=(int32_t mask)
    {
        state &= mask;
        return *this;
    }
    bool operator==(const CButtonState& other) const { return state == other.state; }
    bool operator!=(const CButtonState& other) const { return state != other.state; }
    int32_t operator()() const { return state; }

private:
    int32_t state;
};

enum CMouseEventResult {
    kMouseEventNotImplemented = 0,
    kMouseEventHandled,
    kMouseEventNotHandled,
    kMouseDownEventHandledButDontNeedMovedOrUpEvents,
};

enum CMouseWheelAxis {
    kMouseWheelAxisX = 0,
    kMouseWheelAxisY,
};

} // namespace VSTGUI
