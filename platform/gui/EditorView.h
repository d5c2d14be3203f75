#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPlugView.h"

namespace Steinberg::Vst {

class EditController;

// A plug-in view made by an edit controller: it tells the controller when it
// is attached to and removed from a parent, and when it is destroyed, and
// holds a reference on the controller meanwhile.
class EditorView : public FObject, public IPlugView {
public:
    explicit EditorView(EditController* controller, ViewRect* size = nullptr);
    ~EditorView() override;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    tresult isPlatformTypeSupported(FIDString type) override;
    // Refuses a platform type the view does not support.
    tresult attached(void* parent, FIDString type) override;
    tresult removed() override;
    // Takes the view out of its window ahead of removed(), for a host that
    // closes the editor while a call still runs on the view: from now on it
    // draws nothing, takes no input and hears no notice. removed() follows.
    virtual void closeWindow();
    tresult onWheel(float distance) override;
    tresult onKeyDown(char16_t key, int16 keyCode, int16 modifiers) override;
    tresult onKeyUp(char16_t key, int16 keyCode, int16 modifiers) override;
    tresult getSize(ViewRect* size) override;
    tresult onSize(ViewRect* newSize) override;
    tresult onFocus(TBool state) override;
    tresult setFrame(IPlugFrame* frame) override;
    tresult canResize() override;
    tresult checkSizeConstraint(ViewRect* rect) override;

    EditController* getController() const { return controller; }
    const ViewRect& getRect() const { return rect; }
    void setRect(const ViewRect& newRect) { rect = newRect; }
    void* getSystemWindow() const { return systemWindow; }

protected:
    // Between the parent's arrival and the controller being told, and between
    // the controller being told of the removal and the parent's departure.
    virtual void attachedToParent() {}
    virtual void removedFromParent() {}

    EditController* controller;
    ViewRect rect;
    void* systemWindow = nullptr;
    IPlugFrame* plugFrame = nullptr;
};

} // namespace Steinberg::Vst
