#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/ViewRect.h"

namespace Steinberg {

class IPlugFrame;

// A plug-in's editor view as its host sees it: embedded in a window of the
// host's platform type, fed with keys and the wheel, sized through its frame.
class IPlugView : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D010}};

    virtual tresult isPlatformTypeSupported(FIDString type) = 0;
    virtual tresult attached(void* parent, FIDString type) = 0;
    virtual tresult removed() = 0;
    virtual tresult onWheel(float distance) = 0;
    virtual tresult onKeyDown(char16_t key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult onKeyUp(char16_t key, int16 keyCode, int16 modifiers) = 0;
    virtual tresult getSize(ViewRect* size) = 0;
    virtual tresult onSize(ViewRect* newSize) = 0;
    virtual tresult onFocus(TBool state) = 0;
    virtual tresult setFrame(IPlugFrame* frame) = 0;
    virtual tresult canResize() = 0;
    virtual tresult checkSizeConstraint(ViewRect* rect) = 0;

protected:
    ~IPlugView() = default;
};

} // namespace Steinberg
