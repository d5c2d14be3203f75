/*
 * Implements the edit controller on a ParameterContainer and a held component handler. Parameter
 * queries look up the identifier or index in the container and answer kResultFalse or 0 when it is
 * missing, while edit gestures go to the handler if one is set. The handler is reference counted:
 * setComponentHandler references the new one before releasing the old, and releaseHostObjects,
 * reached from both terminate and the destructor, drops it along with the host context.
 */
#include "platform/vst3/EditController.h"

namespace Steinberg::Vst {

EditController::~EditController()
{
    releaseHostObjects();
}

tresult EditController::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (provideInterface<IEditController>(this, interfaceId, obj)
        || provideInterface<IPluginBase>(this, interfaceId, obj)
        || provideInterface<IEditController2>(this, interfaceId, obj))
        return kResultOk;
    return FObject::queryInterface(interfaceId, obj);
}

tresult EditController::initialize(FUnknown* context)
{
    return hostContext.hold(context);
}

tresult EditController::terminate()
{
    parameters.removeAll();
    releaseHostObjects();
    return kResultOk;
}

void EditController::releaseHostObjects()
{
    // Nulling the pointer after release makes the destructor's call after terminate do nothing for
    // the handler.
    if (componentHandler)
        componentHandler->release();
    componentHandler = nullptr;
    hostContext.release();
}

tresult EditController::setComponentState(IBStream*)
{
    return kNotImplemented;
}

tresult EditController::setState(IBStream*)
{
    return kNotImplemented;
}

tresult EditController::getState(IBStream*)
{
    return kNotImplemented;
}

int32 EditController::getParameterCount()
{
    return parameters.getParameterCount();
}

tresult EditController::getParameterInfo(int32 paramIndex, ParameterInfo& info)
{
    const Parameter* parameter = parameters.getParameterByIndex(paramIndex);
    if (!parameter)
        return kResultFalse;
    info = parameter->getInfo();
    return kResultOk;
}

tresult EditController::getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string)
{
    // A null buffer cannot take even the empty text, so it is an argument error, unlike an unknown
    // identifier.
    if (!string)
        return kInvalidArgument;
    const Parameter* parameter = parameters.getParameter(id);
    if (!parameter) {
        // The terminator gives the caller an empty text rather than leftover bytes.
        string[0] = 0;
        return kResultFalse;
    }
    parameter->toString(valueNormalized, string);
    return kResultOk;
}

tresult EditController::getParamValueByString(ParamID id, const TChar* string, ParamValue& valueNormalized)
{
    const Parameter* parameter = parameters.getParameter(id);
    // Either case returns before fromString, leaving valueNormalized unchanged.
    if (!parameter || !string)
        return kResultFalse;
    return parameter->fromString(string, valueNormalized) ? kResultOk : kResultFalse;
}

ParamValue EditController::getParamNormalized(ParamID id)
{
    const Parameter* parameter = parameters.getParameter(id);
    return parameter ? parameter->getNormalized() : 0.0;
}

tresult EditController::setParamNormalized(ParamID id, ParamValue value)
{
    Parameter* parameter = parameters.getParameter(id);
    if (!parameter)
        return kResultFalse;
    // The parameter decides whether the value is accepted; its false becomes kResultFalse.
    return parameter->setNormalized(value) ? kResultOk : kResultFalse;
}

tresult EditController::setComponentHandler(IComponentHandler* handler)
{
    if (handler == componentHandler)
        return kResultOk;
    // The new handler is referenced before the old one is released; passing null clears it, after
    // which the edit calls answer kResultFalse.
    if (handler)
        handler->addRef();
    if (componentHandler)
        componentHandler->release();
    componentHandler = handler;
    return kResultOk;
}

IPlugView* EditController::createView(FIDString)
{
    // The base makes no view, whatever name is asked for.
    return nullptr;
}

tresult EditController::setKnobMode(KnobMode mode)
{
    // A mode outside kCircularMode to kLinearMode is refused and knobMode keeps its value.
    if (mode < kCircularMode || mode > kLinearMode)
        return kResultFalse;
    knobMode = mode;
    return kResultOk;
}

tresult EditController::beginEdit(ParamID id)
{
    return componentHandler ? componentHandler->beginEdit(id) : kResultFalse;
}

tresult EditController::performEdit(ParamID id, ParamValue valueNormalized)
{
    return componentHandler ? componentHandler->performEdit(id, valueNormalized) : kResultFalse;
}

tresult EditController::endEdit(ParamID id)
{
    return componentHandler ? componentHandler->endEdit(id) : kResultFalse;
}

tresult EditController::setDirty(bool state)
{
    return componentHandler ? componentHandler->setDirty(state) : kResultFalse;
}

} // namespace Steinberg::Vst
