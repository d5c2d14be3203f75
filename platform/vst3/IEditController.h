#pragma once

#include "platform/vst3/IBStream.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/ParameterInfo.h"

namespace Steinberg {
class IPlugView;
}

namespace Steinberg::Vst {

class IComponentHandler;

// The edit controller: parameters, their texts, state and the editor view.
class IEditController : public IPluginBase {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D004}};

    virtual tresult setComponentState(IBStream* state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;
    virtual int32 getParameterCount() = 0;
    virtual tresult getParameterInfo(int32 paramIndex, ParameterInfo& info) = 0;
    virtual tresult getParamStringByValue(ParamID id, ParamValue valueNormalized, String128 string) = 0;
    virtual tresult getParamValueByString(ParamID id, const TChar* string, ParamValue& valueNormalized) = 0;
    virtual ParamValue getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, ParamValue value) = 0;
    virtual tresult setComponentHandler(IComponentHandler* handler) = 0;
    // A new view with one reference for the caller, or null.
    virtual IPlugView* createView(FIDString name) = 0;

protected:
    ~IEditController() = default;
};

} // namespace Steinberg::Vst
