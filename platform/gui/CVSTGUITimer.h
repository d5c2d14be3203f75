#pragma once

#include <cstdint>

#include "platform/gui/CBaseObject.h"

namespace VSTGUI {

// Sends its target the message kMsgTimer every fireTime milliseconds while
// it runs, from RunLoop::pump. It holds no reference on the target.
class CVSTGUITimer : public CBaseObject {
public:
    static constexpr IdStringPtr kMsgTimer = "timer fired";

    CVSTGUITimer(CBaseObject* timerObject, int32_t fireTime = 100, bool doStart = false);
    ~CVSTGUITimer() override;

    bool start();
    bool stop();
    bool isRunning() const { return running; }
    // Restarts a running timer with the new period.
    bool setFireTime(int32_t newFireTime);
    int32_t getFireTime() const { return fireTime; }

    void fire();

private:
    CBaseObject* timerObject;
    int32_t fireTime;
    bool running = false;
};

} // namespace VSTGUI
