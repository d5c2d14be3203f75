/*
 * Registers the timer with the shared RunLoop and unregisters it, with a running flag so that
 * start and stop each take effect only once. A period of zero or less never starts.
 */
#include "platform/gui/CVSTGUITimer.h"

#include "platform/gui/RunLoop.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {

CVSTGUITimer::CVSTGUITimer(CBaseObject* timerObject, int32_t fireTime, bool doStart)
    : timerObject(timerObject), fireTime(fireTime)
{
    if (doStart)
        start();
}

CVSTGUITimer::~CVSTGUITimer()
{
    // Unregistering before destruction leaves the run loop no pointer to the destroyed timer.
    stop();
}

bool CVSTGUITimer::start()
{
    if (running || fireTime <= 0)
        return false;
    RunLoop::instance().addTimer(this);
    running = true;
    return true;
}

bool CVSTGUITimer::stop()
{
    if (!running)
        return false;
    RunLoop::instance().removeTimer(this);
    running = false;
    return true;
}

bool CVSTGUITimer::setFireTime(int32_t newFireTime)
{
    if (newFireTime <= 0)
        return false;
    fireTime = newFireTime;
    if (running) {
        // Stopping and starting again re-registers the timer with its new period.
        stop();
        start();
    }
    return true;
}

void CVSTGUITimer::fire()
{
    // Holds a reference for the length of the notify call, so the target may release the timer
    // from its handler.
    SharedPointer<CVSTGUITimer> guard(this);
    if (timerObject)
        timerObject->notify(this, kMsgTimer);
}

} // namespace VSTGUI
