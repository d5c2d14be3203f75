#pragma once

#include <cstdint>

namespace VSTGUI {

class CFrame;

enum CKnobMode : int32_t {
    kCircularMode = 0,
    kRelativCircularMode,
    kLinearMode,
};

// What a frame asks of the editor it belongs to.
class VSTGUIEditorInterface {
public:
    virtual ~VSTGUIEditorInterface() = default;
    virtual void beginEdit(int32_t) {}
    virtual void endEdit(int32_t) {}
    virtual int32_t getKnobMode() const { return kCircularMode; }
    virtual CFrame* getFrame() const { return frame; }

protected:
    CFrame* frame = nullptr;
};

} // namespace VSTGUI
