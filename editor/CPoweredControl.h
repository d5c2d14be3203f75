#pragma once

// The plug-in's power state as a control shows it: unpowered (0) controls
// look unlit and some ignore input. The views push the state and redraw.
class CPoweredControl {
public:
    virtual void setPower(int state) { power = state; }
    int getPower() const { return power; }

protected:
    CPoweredControl() = default;
    ~CPoweredControl() = default;

    int power = 0;
};
