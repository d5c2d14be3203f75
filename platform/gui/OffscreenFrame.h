#pragma once

#include "platform/gui/IPlatformFrame.h"

namespace VSTGUI {

// A frame without a window: it lives in its back buffer, and its events are
// fed in through the frame's platform calls.
class OffscreenFrame : public IPlatformFrame {
public:
    void processEvents() override {}
    void present(cairo_surface_t*, const CRect&) override {}
    void setSize(const CRect&) override {}
    bool getCurrentMousePosition(CPoint&) const override { return false; }
    bool getScreenArea(CRect&) const override { return false; }
    // The popup lives in the frame alone; its input comes through the frame.
    bool openPopup(const std::shared_ptr<FramePopup>&) override { return true; }
    void closePopup() override {}
};

} // namespace VSTGUI
