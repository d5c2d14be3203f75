/*
 * Records each call from a plug-in into a list and answers from a per-opcode table, all under one
 * mutex so that calls from any thread can be recorded. The static callback carries no host
 * pointer, so it reaches the live instance through a file-level pointer that the constructor sets
 * and the destructor clears. With no host live, it answers 0.
 */
#include "RecordingHost.h"

#include <cstring>
#include <stdexcept>

namespace {
RecordingHost* activeHost = nullptr;
}

RecordingHost::RecordingHost()
{
    // A second live host would take the callback over, so its construction throws instead.
    if (activeHost)
        throw std::logic_error("only one recording host at a time");
    activeHost = this;
    answers[audioMasterVersion] = kVstVersion;
}

RecordingHost::~RecordingHost()
{
    activeHost = nullptr;
}

VstIntPtr RecordingHost::callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                  float opt)
{
    return activeHost ? activeHost->record(effect, opcode, index, value, ptr, opt) : 0;
}

void RecordingHost::answer(VstInt32 opcode, VstIntPtr value)
{
    std::lock_guard<std::mutex> lock(mutex);
    answers[opcode] = value;
}

void RecordingHost::setProductString(const std::string& product)
{
    std::lock_guard<std::mutex> lock(mutex);
    // Cut to the length limit because record copies the whole string, with its terminator, into
    // the plug-in's buffer.
    productString = product.substr(0, kVstMaxProductStrLen);
    answers[audioMasterGetProductString] = 1;
}

void RecordingHost::onCall(VstInt32 opcode, std::function<void()> action)
{
    std::lock_guard<std::mutex> lock(mutex);
    actions[opcode] = std::move(action);
}

std::vector<HostCall> RecordingHost::calls() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return recorded;
}

std::vector<std::pair<int, int>> RecordingHost::windowSizes() const
{
    std::vector<std::pair<int, int>> sizes;
    // calls() returns a copy taken under the lock, so this loop holds no lock.
    for (const HostCall& call : calls())
        if (call.opcode == audioMasterSizeWindow)
            sizes.emplace_back(call.index, static_cast<int>(call.value));
    return sizes;
}

void RecordingHost::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    recorded.clear();
}

VstIntPtr RecordingHost::record(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                float opt)
{
    std::function<void()> action;
    {
        std::lock_guard<std::mutex> lock(mutex);
        recorded.push_back({effect, opcode, index, value, opt, std::this_thread::get_id()});
        if (auto found = actions.find(opcode); found != actions.end())
            action = found->second;
    }
    // Unlocked: the action may call the plug-in, which may call back.
    if (action)
        action();
    // The lock is taken again after the action, so an answer the action set with answer() is the
    // one returned for this very call.
    std::lock_guard<std::mutex> lock(mutex);
    if (opcode == audioMasterGetProductString && ptr && !productString.empty())
        std::memcpy(ptr, productString.c_str(), productString.size() + 1);
    auto found = answers.find(opcode);
    return found == answers.end() ? 0 : found->second;
}
