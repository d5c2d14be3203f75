/*
 * Checks the timer's contract with the run loop: a new timer notifies its target only once a full
 * period has passed, with itself as sender and "timer fired" as message, and goes quiet after
 * stop(). It also checks that a notification may forget other timers, or its own, while the pump
 * is still running them. Each pump is handed a time point built from clock readings taken around
 * the timer's construction.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/RunLoop.h"

using namespace VSTGUI;
using std::chrono::milliseconds;

namespace {

struct Target : CBaseObject {
    CMessageResult notify(CBaseObject* sender, IdStringPtr message) override
    {
        lastSender = sender;
        lastMessage = message;
        ++fired;
        if (onFire)
            onFire();
        return kMessageNotified;
    }
    int fired = 0;
    CBaseObject* lastSender = nullptr;
    IdStringPtr lastMessage = nullptr;
    std::function<void()> onFire;
};

} // namespace

TEST(CVSTGUITimer, FiresFromThePumpOncePeriodWithTheTimerMessage)
{
    Target target;
    const auto before = RunLoop::Clock::now();
    auto* timer = new CVSTGUITimer(&target, 100, true);
    const auto after = RunLoop::Clock::now();

    // The timer started no earlier than before, so before + 99 ms is less than one 100 ms period
    // in and nothing may fire. It started no later than after, so after + 100 ms is a full period
    // in and exactly one fire is due.
    RunLoop::instance().pump(before + milliseconds(99));
    EXPECT_EQ(0, target.fired);
    RunLoop::instance().pump(after + milliseconds(100));
    EXPECT_EQ(1, target.fired);
    EXPECT_EQ(timer, target.lastSender);
    EXPECT_STREQ("timer fired", target.lastMessage);
    // A late pump fires once, not once for every period it missed.
    RunLoop::instance().pump(after + milliseconds(1000));
    EXPECT_EQ(2, target.fired);

    timer->stop();
    RunLoop::instance().pump(after + milliseconds(5000));
    EXPECT_EQ(2, target.fired);
    // The timer was created with new and is given up with forget, not delete.
    timer->forget();
}

TEST(CVSTGUITimer, ATimerMayStopAnotherOrItselfWhileThePumpRuns)
{
    Target first, second;
    auto* a = new CVSTGUITimer(&first, 10, true);
    auto* b = new CVSTGUITimer(&second, 10, true);
    // Both 10 ms timers are due by the 50 ms point. a, created first, is expected to fire first,
    // so its notification forgets b before b's turn and then forgets a itself. second therefore
    // never hears from b.
    first.onFire = [&] {
        b->forget();
        a->forget();
    };
    RunLoop::instance().pump(RunLoop::Clock::now() + milliseconds(50));
    EXPECT_EQ(1, first.fired);
    EXPECT_EQ(0, second.fired);
}
