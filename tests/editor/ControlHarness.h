#pragma once

#include <vector>

#include "platform/gui/CBitmap.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/IPlatformBitmap.h"
#include "tests/platform/gui/ControlRecorders.h"

// A transparent bitmap, enough for the frame arithmetic; the caller owns it.
inline VSTGUI::CBitmap* blankBitmap(VSTGUI::CCoord width, VSTGUI::CCoord height)
{
    return new VSTGUI::CBitmap(width, height);
}

// The bitmap regions a view copies when drawn.
inline std::vector<BitmapLog::Copy> drawnCopies(VSTGUI::CView& view)
{
    BitmapLog context;
    view.draw(&context);
    return context.copies;
}

// A bitmap decoded from PNG bytes; the caller owns it.
inline VSTGUI::CBitmap* decodedBitmap(const std::vector<unsigned char>& png)
{
    VSTGUI::IPlatformBitmap* pixels =
        VSTGUI::IPlatformBitmap::createFromMemory(png.data(), static_cast<uint32_t>(png.size()));
    auto* bitmap = new VSTGUI::CBitmap(pixels);
    if (pixels)
        pixels->forget();
    return bitmap;
}

// An offscreen frame with one container at (kLeft, kTop), in which the
// controls under test live, and the frame's mouse and wheel entry points in
// the container's coordinates.
class ControlFrame {
public:
    static constexpr VSTGUI::CCoord kLeft = 100;
    static constexpr VSTGUI::CCoord kTop = 40;

    ControlFrame()
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 1000, 600), nullptr);
        frame->open(nullptr, VSTGUI::PlatformType::kOffscreen);
        container = new VSTGUI::CViewContainer(VSTGUI::CRect(kLeft, kTop, 1000, 600));
        frame->addView(container);
    }
    ~ControlFrame() { frame->close(); }
    ControlFrame(const ControlFrame&) = delete;
    ControlFrame& operator=(const ControlFrame&) = delete;

    // Adds a control; the container takes over the caller's reference.
    template <class Control>
    Control* add(Control* control)
    {
        container->addView(control);
        return control;
    }

    VSTGUI::CMouseEventResult down(VSTGUI::CCoord x, VSTGUI::CCoord y, int32_t buttons = VSTGUI::kLButton)
    {
        VSTGUI::CPoint where(kLeft + x, kTop + y);
        return frame->platformOnMouseDown(where, buttons);
    }
    VSTGUI::CMouseEventResult down(const VSTGUI::CPoint& where, int32_t buttons = VSTGUI::kLButton)
    {
        return down(where.x, where.y, buttons);
    }
    VSTGUI::CMouseEventResult move(VSTGUI::CCoord x, VSTGUI::CCoord y, int32_t buttons = VSTGUI::kLButton)
    {
        VSTGUI::CPoint where(kLeft + x, kTop + y);
        return frame->platformOnMouseMoved(where, buttons);
    }
    VSTGUI::CMouseEventResult up(VSTGUI::CCoord x, VSTGUI::CCoord y, int32_t buttons = VSTGUI::kLButton)
    {
        VSTGUI::CPoint where(kLeft + x, kTop + y);
        return frame->platformOnMouseUp(where, buttons);
    }
    bool wheel(VSTGUI::CCoord x, VSTGUI::CCoord y, float distance, int32_t buttons = 0)
    {
        return frame->platformOnMouseWheel(VSTGUI::CPoint(kLeft + x, kTop + y), VSTGUI::kMouseWheelAxisY, distance,
                                           buttons);
    }
    // Redraws what changed into the frame's pixels.
    void redraw() { frame->idle(); }
    cairo_surface_t* pixels() const { return frame->getBackBuffer(); }

    VSTGUI::CFrame* frame;
    VSTGUI::CViewContainer* container;
};
