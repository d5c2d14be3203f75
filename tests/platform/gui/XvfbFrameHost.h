#pragma once

#include "XvfbHost.h"
#include "platform/gui/CFrame.h"

// A host window on a server of the test's own with an editor frame that the
// test fills and then opens in it; the frame closes with the test.
class XvfbFrameHost : public XvfbHost {
protected:
    void TearDown() override
    {
        if (frame)
            frame->close();
        XvfbHost::TearDown();
    }

    void openFrame()
    {
        ASSERT_TRUE(frame->open(reinterpret_cast<void*>(host)));
        frameWindow = onlyChild(host);
        ASSERT_NE(0u, frameWindow);
    }

    VSTGUI::CFrame* frame = nullptr;
    Window frameWindow = 0;
};
