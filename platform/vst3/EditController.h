#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/HostContext.h"
#include "platform/vst3/IComponentHandler.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IEditController2.h"
#include "platform/vst3/ParameterContainer.h"

namespace Steinberg::Vst {

class EditorView;

// The kit's edit controller: keeps the parameters, answers their values and
// texts, and passes edit gestures on to the component handler when one is set.
class EditController : public FObject, public IEditController, public IEditController2 {
public:
    EditController() = default;
    ~EditController() override;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    tresult initialize(FUnknown* context) override;
    tresult terminate() override;

    tresult setComponentState(IBStream* state) override;
    tresult setState(IBStream* state) override;
    tresult getState(IBStream* state) override;
    int32 getParameterCount() override;
    tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) override;
    // An identifier without a parameter answers kResultFalse with an empty text.
    tresult getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) override;
    tresult getParamValueByString(ParamID id, const TChar* string, ParamValue& valueNormalized) override;
    // 0 for an identifier without a parameter.
    ParamValue getParamNormalized(ParamID id) override;
    // kResultFalse for an identifier without a parameter.
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    tresult setComponentHandler(IComponentHandler* handler) override;
    IPlugView* createView(FIDString name) override;

    tresult setKnobMode(KnobMode mode) override;
    KnobMode getKnobMode() const { return knobMode; }

    // Edit gestures and changes for the host; without a component handler
    // they do nothing and answer kResultFalse.
    virtual tresult beginEdit(ParamID id);
    virtual tresult performEdit(ParamID id, ParamValue valueNormalized);
    virtual tresult endEdit(ParamID id);
    virtual tresult setDirty(bool state);

    // Called by the editor views of this controller.
    virtual void editorDestroyed(EditorView*) {}
    virtual void editorAttached(EditorView*) {}
    virtual void editorRemoved(EditorView*) {}

    Parameter* getParameterObject(ParamID id) const { return parameters.getParameter(id); }

protected:
    ParameterContainer parameters;
    HostContext hostContext;
    IComponentHandler* componentHandler = nullptr;

private:
    void releaseHostObjects();

    KnobMode knobMode = kCircularMode;
};

} // namespace Steinberg::Vst
