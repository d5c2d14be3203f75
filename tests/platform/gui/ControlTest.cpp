/*
 * Tests a bare CControl in three ways. Its dirty flag follows whether the value differs from the
 * last drawn one. setValue holds the value to the range 0 to 1. A begin, change and end gesture
 * reaches both its listener and the editor of the frame it sits in. Recorder plays both roles and
 * writes every call into one list, so the test sees how they interleave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/CControl.h"
#include "platform/gui/CControlListener.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/VSTGUIEditorInterface.h"

using namespace VSTGUI;

namespace {

struct Recorder : CControlListener, VSTGUIEditorInterface {
    void valueChanged(CControl* control) override { calls.push_back("changed " + std::to_string(control->getTag())); }
    void controlBeginEdit(CControl* control) override { calls.push_back("listener begin " + std::to_string(control->getTag())); }
    void controlEndEdit(CControl* control) override { calls.push_back("listener end " + std::to_string(control->getTag())); }
    void beginEdit(int32_t index) override { calls.push_back("editor begin " + std::to_string(index)); }
    void endEdit(int32_t index) override { calls.push_back("editor end " + std::to_string(index)); }
    std::vector<std::string> calls;
};

} // namespace

TEST(CControl, IsDirtyWhileItsValueDiffersFromTheValueLastDrawn)
{
    CControl control(CRect(0, 0, 10, 10));
    control.setValue(0.5f);
    // setDirty(false) marks 0.5 as drawn. Setting 0.7 then differs and makes the control dirty,
    // and going back to 0.5 clears it without any redraw.
    control.setDirty(false);
    EXPECT_FALSE(control.isDirty());
    control.setValue(0.5f);
    EXPECT_FALSE(control.isDirty());
    control.setValue(0.7f);
    EXPECT_TRUE(control.isDirty());
    control.setValue(0.5f);
    EXPECT_FALSE(control.isDirty()) << "back at the drawn value";
    control.setDirty(true);
    EXPECT_TRUE(control.isDirty()) << "a pending redraw";
}

TEST(CControl, SetValueIsHeldToTheRange)
{
    CControl control(CRect(0, 0, 10, 10));
    control.setValue(1.5f);
    EXPECT_EQ(1.f, control.getValue());
    control.setValue(-0.5f);
    EXPECT_EQ(0.f, control.getValue());
}

TEST(CControl, AGestureReachesTheListenerAndTheFramesEditor)
{
    Recorder recorder;
    auto* frame = new CFrame(CRect(0, 0, 50, 50), &recorder);
    auto* control = new CControl(CRect(0, 0, 10, 10), &recorder, 7);
    frame->addView(control);
    control->beginEdit();
    control->valueChanged();
    control->endEdit();
    // The editor's begin and end sit inside the listener's: the editor hears the begin after the
    // listener, and the end before it.
    EXPECT_EQ((std::vector<std::string>{"listener begin 7", "editor begin 7", "changed 7", "editor end 7",
                                        "listener end 7"}),
              recorder.calls);
    frame->close();
}
