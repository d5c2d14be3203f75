#pragma once

#include "platform/vst3/IBStream.h"
#include "platform/vst3/IPluginBase.h"
#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

enum MediaTypes : MediaType { kAudio = 0, kEvent = 1 };
enum BusDirections : BusDirection { kInput = 0, kOutput = 1 };

// The processing side of a plug-in: its buses, its state and the class of
// the controller that edits it.
class IComponent : public IPluginBase {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D022}};

    virtual tresult getControllerClassId(FUID& classId) = 0;
    virtual int32 getBusCount(MediaType type, BusDirection dir) = 0;
    virtual tresult setActive(TBool state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;

protected:
    ~IComponent() = default;
};

} // namespace Steinberg::Vst
