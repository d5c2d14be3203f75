#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "editor/CAnimCoaxK84CustomKnob.h"
#include "editor/CAnimDriveKnob.h"
#include "editor/CAnimFreqKnob.h"
#include "editor/CBlinkLEDButton.h"
#include "editor/CPowerLED.h"
#include "editor/CPoweredResizeButton.h"
#include "editor/CPoweredVerticalSwitch.h"
#include "editor/CVKKickButton2.h"
#include "editor/StripEditor.h"
#include "platform/gui/CFrame.h"
#include "tests/platform/gui/ControlRecorders.h"

// The class of a strip view's control, most derived first.
inline std::string kindOf(VSTGUI::CView* view)
{
    if (dynamic_cast<CBlinkLEDButton*>(view))
        return "blink";
    if (dynamic_cast<CPoweredResizeButton*>(view))
        return "resize";
    if (dynamic_cast<CPoweredButton*>(view))
        return "powered";
    if (dynamic_cast<CVEKOnOffButton*>(view))
        return "onoff";
    if (dynamic_cast<CPoweredVerticalSwitch*>(view))
        return "switch";
    if (dynamic_cast<CVKKickButton2*>(view))
        return "kick";
    if (dynamic_cast<CPowerLED*>(view))
        return "led";
    if (dynamic_cast<VSTGUI::CMovieBitmap*>(view))
        return "movie";
    if (dynamic_cast<CAnimCoaxK84CustomKnob*>(view))
        return "band";
    if (dynamic_cast<CAnimDriveKnob*>(view))
        return "drive";
    if (dynamic_cast<CAnimFreqKnob*>(view))
        return "freq";
    if (dynamic_cast<CAnimGainKnob*>(view))
        return "gain";
    return "other";
}

inline std::string rectText(const VSTGUI::CRect& r)
{
    char text[64];
    std::snprintf(text, sizeof(text), "(%g, %g, %g, %g)", r.left, r.top, r.right, r.bottom);
    return text;
}

// The built-in image a view draws, 0 for none.
inline int imageOf(const VSTGUI::CView* view)
{
    const VSTGUI::CBitmap* bitmap = view->getBackground();
    return bitmap ? bitmap->getResourceDescription().id : 0;
}

// One line per control of the panel, in the order they were added:
// "kind tag (left, top, right, bottom) image".
inline std::vector<std::string> controlsOf(const StripEditor& panel)
{
    std::vector<std::string> lines;
    VSTGUI::CViewContainer* container = panel.getContainer();
    for (int32_t i = 0; container && i < container->getNbViews(); ++i) {
        VSTGUI::CView* view = container->getView(i);
        auto* control = dynamic_cast<VSTGUI::CControl*>(view);
        lines.push_back(kindOf(view) + " " + std::to_string(control ? control->getTag() : -1) + " "
                        + rectText(view->getViewSize()) + " " + std::to_string(imageOf(view)));
    }
    return lines;
}

// A line of controlsOf.
inline std::string controlLine(const char* kind, int tag, const VSTGUI::CRect& rect, int image)
{
    return std::string(kind) + " " + std::to_string(tag) + " " + rectText(rect) + " " + std::to_string(image);
}

// The control of the panel with the tag; the first one when several share it.
template <class Control = VSTGUI::CControl>
Control* controlTagged(const StripEditor& panel, int tag)
{
    VSTGUI::CViewContainer* container = panel.getContainer();
    for (int32_t i = 0; container && i < container->getNbViews(); ++i) {
        auto* control = dynamic_cast<VSTGUI::CControl*>(container->getView(i));
        if (control && control->getTag() == tag)
            return dynamic_cast<Control*>(control);
    }
    return nullptr;
}

// What a panel's controls show: value and, on knobs, the ring value.
struct ShownValues {
    explicit ShownValues(const StripEditor& panel)
    {
        VSTGUI::CViewContainer* container = panel.getContainer();
        for (int32_t i = 0; container && i < container->getNbViews(); ++i) {
            auto* control = dynamic_cast<VSTGUI::CControl*>(container->getView(i));
            auto* knob = dynamic_cast<CAnimCoaxK84Knob*>(control);
            entries.push_back({kindOf(control) + " " + std::to_string(control->getTag()), control->getValue(),
                               knob ? knob->getExtValue() : 0.f, control});
        }
    }

    // "kind tag value" or "kind tag ring" for each control that shows
    // something else now and is marked for redrawing.
    std::vector<std::string> changes() const
    {
        std::vector<std::string> lines;
        for (const Entry& e : entries) {
            auto* knob = dynamic_cast<CAnimCoaxK84Knob*>(e.control);
            const bool redraws = e.control->isDirty();
            if (e.control->getValue() != e.value)
                lines.push_back(e.name + (redraws ? " value" : " value, not redrawn"));
            if (knob && knob->getExtValue() != e.ring)
                lines.push_back(e.name + (redraws ? " ring" : " ring, not redrawn"));
        }
        return lines;
    }

    struct Entry {
        std::string name;
        float value;
        float ring;
        VSTGUI::CControl* control;
    };
    std::vector<Entry> entries;
};

// What the panel's controls show differently, and mark for redrawing,
// once the panel is given a value for id: one that no other id is given.
inline std::vector<std::string> changesOnShowing(StripEditor& panel, int id)
{
    const ShownValues before(panel);
    panel.setParameter(id, 0.01 * (id + 1));
    return before.changes();
}

// An offscreen frame wide enough for the widest layout, and a listener
// that hears the panels' controls.
class StripFrame {
public:
    StripFrame()
    {
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 894, 505), nullptr);
        frame->open(nullptr, VSTGUI::PlatformType::kOffscreen);
    }
    ~StripFrame() { frame->close(); }
    StripFrame(const StripFrame&) = delete;
    StripFrame& operator=(const StripFrame&) = delete;

    // Draws what changed, and so marks every view clean.
    void redraw() { frame->idle(); }
    VSTGUI::CMouseEventResult click(const VSTGUI::CPoint& where, int32_t buttons = VSTGUI::kLButton)
    {
        VSTGUI::CPoint at = where;
        VSTGUI::CMouseEventResult result = frame->platformOnMouseDown(at, buttons);
        at = where;
        frame->platformOnMouseUp(at, buttons);
        return result;
    }

    VSTGUI::CFrame* frame;
    EditLog log;
};
