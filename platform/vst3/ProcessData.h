#pragma once

#include "platform/vst3/IParameterChanges.h"
#include "platform/vst3/VstTypes.h"

namespace Steinberg::Vst {

enum SymbolicSampleSizes : int32 { kSample32 = 0, kSample64 = 1 };
enum ProcessModes : int32 { kRealtime = 0, kPrefetch = 1, kOffline = 2 };

// What the host fixes before processing starts.
struct ProcessSetup {
    int32 processMode = kRealtime;
    int32 symbolicSampleSize = kSample32;
    int32 maxSamplesPerBlock = 1024;
    double sampleRate = 44100.0;
};

// The channel buffers of one bus, in the precision of the setup.
struct AudioBusBuffers {
    int32 numChannels = 0;
    uint64 silenceFlags = 0;
    union {
        float** channelBuffers32;
        double** channelBuffers64;
    };
    AudioBusBuffers() : channelBuffers32(nullptr) {}
};

// One block to process: the audio of every bus and the parameter changes
// both ways.
struct ProcessData {
    int32 processMode = kRealtime;
    int32 symbolicSampleSize = kSample32;
    int32 numSamples = 0;
    int32 numInputs = 0;
    int32 numOutputs = 0;
    AudioBusBuffers* inputs = nullptr;
    AudioBusBuffers* outputs = nullptr;
    IParameterChanges* inputParameterChanges = nullptr;
    IParameterChanges* outputParameterChanges = nullptr;
};

} // namespace Steinberg::Vst
