#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include "XvfbHost.h"
#include "platform/gui/X11ErrorTrap.h"

using namespace VSTGUI;

namespace {

class X11ErrorTrapUnderXvfb : public XvfbHost {
protected:
    // A request that fails: there is no such window.
    void fail() { XUnmapWindow(display, static_cast<Window>(0x7FFFFFF)); }
};

} // namespace

TEST_F(X11ErrorTrapUnderXvfb, AnErrorIsRecordedByTheInnermostTrapAndNestingLeavesTheOuterOneWorking)
{
    X11ErrorTrap outer(display);
    {
        X11ErrorTrap inner(display);
        fail();
        EXPECT_TRUE(inner.hasFailed());
    }
    EXPECT_FALSE(outer.hasFailed()) << "the inner trap took it";
    // An error after an inner trap has gone still lands in the outer one
    // rather than in the process's handler, whose default ends the process.
    { X11ErrorTrap inner(display); }
    fail();
    EXPECT_TRUE(outer.hasFailed());
}
