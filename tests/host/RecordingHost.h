#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/vst2/VstInterface.h"

// One call a plug-in made to its host.
struct HostCall {
    AEffect* effect;
    VstInt32 opcode;
    VstInt32 index;
    VstIntPtr value;
    float opt;
    std::thread::id thread;
};

// A host that writes down every call made to it, from any thread, and
// answers 0 to everything but the version request (2400) and what a test
// tells it to answer. The host
// callback carries no context, so one recording host is active at a time.
class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();

    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    static VstIntPtr callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                              float opt);

    void answer(VstInt32 opcode, VstIntPtr value);
    // Answers the product-string request with this text (and 1).
    void setProductString(const std::string& product);
    // Runs action at each call with this opcode, before answering it, as a
    // host that acts on what it is told; on the calling thread.
    void onCall(VstInt32 opcode, std::function<void()> action);

    std::vector<HostCall> calls() const;
    // The window sizes (width, height) the plug-in asked for, in order.
    std::vector<std::pair<int, int>> windowSizes() const;
    void clear();

private:
    VstIntPtr record(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    mutable std::mutex mutex;
    std::vector<HostCall> recorded;
    std::map<VstInt32, VstIntPtr> answers;
    std::map<VstInt32, std::function<void()>> actions;
    std::string productString;
};
