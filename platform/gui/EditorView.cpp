/*
 * Implements the view's side of its handshake with the controller. Construction takes a reference
 * on the controller. attached and removed wrap the subclass hooks in notices to the controller,
 * and destruction reports to the controller before the reference is dropped. The size is only
 * stored as the host hands it over, and the input and sizing queries in this class answer
 * kResultFalse.
 */
#include "platform/gui/EditorView.h"

#include "platform/vst3/EditController.h"

namespace Steinberg::Vst {

EditorView::EditorView(EditController* controller, ViewRect* size) : controller(controller)
{
    if (size)
        rect = *size;
    if (controller)
        controller->addRef();
}

EditorView::~EditorView()
{
    if (controller) {
        // The controller hears of the destruction while this view still holds its reference, so
        // the controller is still alive during the call.
        controller->editorDestroyed(this);
        controller->release();
    }
}

tresult EditorView::queryInterface(const FUID& interfaceId, void** obj)
{
    if (obj && provideInterface<IPlugView>(this, interfaceId, obj))
        return kResultOk;
    return FObject::queryInterface(interfaceId, obj);
}

tresult EditorView::isPlatformTypeSupported(FIDString)
{
    return kResultFalse;
}

tresult EditorView::attached(void* parent, FIDString type)
{
    // Because the base isPlatformTypeSupported refuses every type, attached succeeds only in a
    // subclass that overrides it.
    if (isPlatformTypeSupported(type) != kResultOk)
        return kResultFalse;
    systemWindow = parent;
    attachedToParent();
    if (controller)
        controller->editorAttached(this);
    return kResultOk;
}

tresult EditorView::removed()
{
    if (controller)
        controller->editorRemoved(this);
    removedFromParent();
    // The window is cleared after the hook, so removedFromParent can still see it.
    systemWindow = nullptr;
    return kResultOk;
}

void EditorView::closeWindow()
{
    if (controller)
        controller->editorRemoved(this);
}

tresult EditorView::onWheel(float)
{
    return kResultFalse;
}

tresult EditorView::onKeyDown(char16_t, int16, int16)
{
    return kResultFalse;
}

tresult EditorView::onKeyUp(char16_t, int16, int16)
{
    return kResultFalse;
}

tresult EditorView::getSize(ViewRect* size)
{
    if (!size)
        return kInvalidArgument;
    *size = rect;
    return kResultOk;
}

tresult EditorView::onSize(ViewRect* newSize)
{
    if (!newSize)
        return kInvalidArgument;
    rect = *newSize;
    return kResultOk;
}

tresult EditorView::onFocus(TBool)
{
    return kResultFalse;
}

tresult EditorView::setFrame(IPlugFrame* frame)
{
    plugFrame = frame;
    return kResultOk;
}

tresult EditorView::canResize()
{
    return kResultFalse;
}

tresult EditorView::checkSizeConstraint(ViewRect*)
{
    return kResultFalse;
}

} // namespace Steinberg::Vst
