/*
 * Adapts the VST 3 editor view calls to the kit's frame. Attaching opens the subclass's frame,
 * sizes the view to it and starts the timer; on each tick, notify lets the frame idle. Removing
 * stops the timer before closing the frame. Keys and the wheel go to the frame only while one
 * exists and report kResultFalse otherwise.
 */
#include "platform/gui/VSTGUIEditor.h"

#include <cstring>

#include "platform/gui/CFrame.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/vst3/EditController.h"
#include "platform/vst3/PlatformTypes.h"

namespace Steinberg::Vst {

namespace {

bool sameType(FIDString a, FIDString b)
{
    // A null type never matches. Types are compared by content because the host's string need not
    // be the constant's pointer.
    return a && std::strcmp(a, b) == 0;
}

VSTGUI::VstKeyCode keyCodeOf(char16_t key, int16 keyCode, int16 modifiers)
{
    VSTGUI::VstKeyCode code;
    code.character = key;
    // Key code and modifiers are cast to VstKeyCode's byte-wide fields, so their higher bits are
    // dropped.
    code.virt = static_cast<uint8>(keyCode);
    code.modifier = static_cast<uint8>(modifiers);
    return code;
}

} // namespace

VSTGUIEditor::VSTGUIEditor(EditController* controller, ViewRect* size)
    : EditorView(controller, size), timer(new VSTGUI::CVSTGUITimer(this))
{
}

VSTGUIEditor::~VSTGUIEditor()
{
    // Stopped first so that it no longer notifies this editor; forget then gives up the timer
    // created in the constructor.
    timer->stop();
    timer->forget();
}

void VSTGUIEditor::setIdleRate(int32 milliseconds)
{
    timer->setFireTime(milliseconds);
}

int32 VSTGUIEditor::getIdleRate() const
{
    return timer->getFireTime();
}

tresult VSTGUIEditor::isPlatformTypeSupported(FIDString type)
{
    return sameType(type, kPlatformTypeX11EmbedWindowID) || sameType(type, kPlatformTypeOffscreen) ? kResultOk
                                                                                                     : kResultFalse;
}

tresult VSTGUIEditor::attached(void* parent, FIDString type)
{
    if (isPlatformTypeSupported(type) != kResultOk)
        return kResultFalse;
    const auto platformType = sameType(type, kPlatformTypeOffscreen) ? VSTGUI::PlatformType::kOffscreen
                                                                      : VSTGUI::PlatformType::kX11EmbedWindowID;
    if (!open(parent, platformType))
        return kResultFalse;
    // The view takes the frame's size, so the host sizes its window to the frame.
    if (frame)
        setRect(ViewRect(0, 0, static_cast<int32>(frame->getWidth()), static_cast<int32>(frame->getHeight())));
    // Started only once open has succeeded; a failed attach leaves the timer idle.
    timer->start();
    return EditorView::attached(parent, type);
}

tresult VSTGUIEditor::removed()
{
    // A view that never opened a frame has nothing to stop or close.
    if (frame) {
        timer->stop();
        close();
    }
    return EditorView::removed();
}

void VSTGUIEditor::closeWindow()
{
    timer->stop();
    if (frame)
        frame->closeWindow();
    EditorView::closeWindow();
}

tresult VSTGUIEditor::onWheel(float distance)
{
    if (!frame)
        return kResultFalse;
    VSTGUI::CPoint where;
    frame->getCurrentMouseLocation(where);
    // The wheel acts at the current mouse position, on the vertical axis only, with no buttons.
    return frame->platformOnMouseWheel(where, VSTGUI::kMouseWheelAxisY, distance, VSTGUI::CButtonState())
               ? kResultOk
               : kResultFalse;
}

tresult VSTGUIEditor::onKeyDown(char16_t key, int16 keyCode, int16 modifiers)
{
    if (!frame)
        return kResultFalse;
    VSTGUI::VstKeyCode code = keyCodeOf(key, keyCode, modifiers);
    // Only 1 counts as handled; any other result lets the host use the key.
    return frame->platformOnKeyDown(code) == 1 ? kResultOk : kResultFalse;
}

tresult VSTGUIEditor::onKeyUp(char16_t key, int16 keyCode, int16 modifiers)
{
    if (!frame)
        return kResultFalse;
    VSTGUI::VstKeyCode code = keyCodeOf(key, keyCode, modifiers);
    return frame->platformOnKeyUp(code) == 1 ? kResultOk : kResultFalse;
}

tresult VSTGUIEditor::onSize(ViewRect* newSize)
{
    // A null size still reaches the base view.
    if (frame && newSize)
        frame->setSize(newSize->getWidth(), newSize->getHeight());
    return EditorView::onSize(newSize);
}

int32 VSTGUIEditor::getKnobMode() const
{
    // Without a controller, circular mode.
    return controller ? controller->getKnobMode() : VSTGUI::kCircularMode;
}

VSTGUI::CMessageResult VSTGUIEditor::notify(VSTGUI::CBaseObject*, VSTGUI::IdStringPtr message)
{
    // Messages other than the timer's are not this editor's.
    if (!sameType(message, VSTGUI::CVSTGUITimer::kMsgTimer))
        return VSTGUI::kMessageUnknown;
    if (frame)
        frame->idle();
    return VSTGUI::kMessageNotified;
}

} // namespace Steinberg::Vst
