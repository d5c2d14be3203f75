#pragma once

#include <string>
#include <vector>

#include "platform/vst2/VstInterface.h"

// The host's side of one effect record: the calls a host makes, spelt out.
// Closes the effect when it goes, unless a test closed it already.
class HostedEffect {
public:
    explicit HostedEffect(AEffect* effect) : effect(effect) {}
    ~HostedEffect() { close(); }

    HostedEffect(const HostedEffect&) = delete;
    HostedEffect& operator=(const HostedEffect&) = delete;

    AEffect* record() const { return effect; }

    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr,
                       float opt = 0.0f);
    // A text query into a generous buffer, as hosts make them.
    std::string text(VstInt32 opcode, VstInt32 index = 0);
    void setParameter(VstInt32 index, float value);
    float getParameter(VstInt32 index);
    void process(float** inputs, float** outputs, VstInt32 frames);
    void process(double** inputs, double** outputs, VstInt32 frames);
    void close();

private:
    AEffect* effect;
};

// The effect's chunk as the host keeps it (a copy), empty when there is none.
std::vector<char> chunkOf(HostedEffect& effect, VstInt32 isPreset = 0);
VstIntPtr setChunk(HostedEffect& effect, std::vector<char> chunk);
