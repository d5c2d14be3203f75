/*
 * Holds a bus description fixed at construction and read back through const getters; AudioEffect
 * keeps these in its input and output vectors and answers getBusArrangement from them.
 */
#pragma once

#include <string>

#include "platform/vst3/SpeakerArrangement.h"

namespace Steinberg::Vst {

// addAudioInput and addAudioOutput give every bus kMain.
enum BusTypes : int32 { kMain = 0, kAux = 1 };

// One audio bus of a component: its name, speakers and role.
class AudioBus {
public:
    AudioBus(const std::string& name, SpeakerArrangement arrangement, int32 busType, bool defaultActive)
        : name(name), arrangement(arrangement), busType(busType), defaultActive(defaultActive)
    {
    }

    const std::string& getName() const { return name; }
    SpeakerArrangement getArrangement() const { return arrangement; }
    int32 getBusType() const { return busType; }
    bool isDefaultActive() const { return defaultActive; }

private:
    std::string name;
    SpeakerArrangement arrangement;
    int32 busType;
    bool defaultActive;
};

} // namespace Steinberg::Vst
