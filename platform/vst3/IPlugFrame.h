#pragma once

#include "platform/vst3/FUnknown.h"
#include "platform/vst3/ViewRect.h"

namespace Steinberg {

class IPlugView;

// The host's side of a plug-in view: asked to give the view a new size.
class IPlugFrame : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D011}};

    virtual tresult resizeView(IPlugView* view, ViewRect* newSize) = 0;

protected:
    ~IPlugFrame() = default;
};

} // namespace Steinberg
