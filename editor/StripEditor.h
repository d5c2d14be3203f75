#pragma once

#include "platform/gui/CBitmap.h"
#include "platform/gui/CColor.h"
#include "platform/gui/CControl.h"
#include "platform/gui/CPoint.h"
#include "platform/gui/CRect.h"
#include "platform/gui/CViewContainer.h"
#include "platform/gui/SharedPointer.h"

namespace VSTGUI {
class CControlListener;
class CFrame;
} // namespace VSTGUI

// One vertical panel of the editor. The editor keeps the panel object for
// its whole life and opens and closes it as the layout changes; while open,
// the panel owns one container in the frame, which owns its controls.
class StripEditor {
public:
    explicit StripEditor(VSTGUI::CControlListener* listener);
    // Controls go with their container, which the frame or close releases.
    virtual ~StripEditor();
    StripEditor(const StripEditor&) = delete;
    StripEditor& operator=(const StripEditor&) = delete;

    // Places a grey container of a strip's size with its top-left corner at
    // position in frame; false when already open or without a frame.
    virtual bool open(VSTGUI::CFrame* frame, VSTGUI::CPoint position);
    // Removes the container from the frame and releases it with its controls.
    virtual void close();
    // Shows a value in the control that carries id; other ids are ignored.
    virtual void setParameter(int id, double value);
    // Passes the power state to the panel's powered controls.
    virtual void setPowerOn(int on);

    VSTGUI::CViewContainer* getContainer() const { return container; }
    VSTGUI::CFrame* getFrame() const { return frame; }

protected:
    // Remembers frame as the one to open in; false when the panel is open
    // already or frame is null (which is then remembered).
    bool acceptFrame(VSTGUI::CFrame* newFrame);
    // Adds a container of size, moved to position, to the frame; the panel is
    // then open.
    void attachContainer(const VSTGUI::CRect& size, VSTGUI::CPoint position,
                         const VSTGUI::CColor& backgroundColour = VSTGUI::kTransparentCColor);
    void setBackgroundImage(int imageId);

    // A built-in image, held by the returned pointer alone: it goes once the
    // controls that were given it hold their own references.
    static VSTGUI::SharedPointer<VSTGUI::CBitmap> image(int imageId);

    // Adds a control to the container after its set-up.
    template <class Control>
    Control* add(Control* control)
    {
        container->addView(control);
        return control;
    }

    // Adds a switched-off two-state button of the kind Button.
    template <class Button>
    Button* addButton(const VSTGUI::CRect& rect, long tag, VSTGUI::CBitmap* film, bool threeFrames)
    {
        auto* button = new Button(rect, listener, tag, film, threeFrames, 0);
        button->setValue(0.f);
        return add(button);
    }

    // Whether id is one of the identifiers from baseTag to baseTag +
    // lastOffset, step apart.
    static bool isAmongIds(int id, long baseTag, int lastOffset, int step);

    // Shows value on control, when there is one.
    static void show(VSTGUI::CControl* control, double value);
    template <class Powered>
    static void passPower(Powered* control, int on)
    {
        if (!control)
            return;
        control->setPower(on);
        control->setDirty(true);
    }

    VSTGUI::CViewContainer* container = nullptr;
    VSTGUI::CFrame* frame = nullptr;
    VSTGUI::CControlListener* listener;
    bool isOpen = false;
};
