#pragma once

#include <vector>

#include "platform/vst3/EditController.h"

namespace Steinberg::Vst {

// The editor's side of the host's begin/end pairs. A gesture is open while
// one of the editor's controls is in one, or while one change is handled;
// each identifier the gesture edits is begun with the host before its first
// value and ended when the gesture closes, so that every value the host
// hears from the editor sits inside a begin/end pair of its own identifier,
// whichever control or ring the user touched.
class EditGesture {
public:
    explicit EditGesture(EditController* controller) : controller(controller) {}
    EditGesture(const EditGesture&) = delete;
    EditGesture& operator=(const EditGesture&) = delete;

    void open();
    // Ends what the gesture began once every open has closed.
    void close();
    // Called before id's value goes to the host.
    void include(ParamID id);

private:
    EditController* controller;
    int opened = 0;
    std::vector<ParamID> begun;
};

} // namespace Steinberg::Vst
