/*
 * Test doubles for the VST 2 layer: ProbeEditor and ProbeEffect override the virtual members,
 * append one line per call to a shared CallLog, and return fixed values that tests compare with
 * dispatcher answers. Both hold the log by reference, so the log must outlive them. The effect's
 * destructor bumps destroyed and the editor's destructor logs "~editor", which lets a test count
 * deletions made on effClose. Numbers go through std::to_string, so a float such as 0.5 appears as
 * "0.500000".
 */
#pragma once

#include <string>
#include <vector>

#include "platform/vst2/AEffEditor.h"
#include "platform/vst2/AudioEffectX.h"

// An effect and an editor that write down every virtual call the layer makes,
// so a test sees exactly what the dispatcher turned a host call into.
struct CallLog {
    std::vector<std::string> calls;
    // Counts ProbeEffect destructor runs.
    int destroyed = 0;

    void add(const std::string& call) { calls.push_back(call); }
};

class ProbeEditor : public AEffEditor {
public:
    ProbeEditor(AudioEffect* effect, CallLog& log) : AEffEditor(effect), log(log) {}
    ~ProbeEditor() override { log.add("~editor"); }

    bool getRect(ERect** rect) override
    {
        // Hands out the address of area rather than a copy, so the test can compare it with
        // &editor->area.
        log.add("getRect");
        *rect = &area;
        return true;
    }
    bool open(void* parent) override
    {
        log.add("open " + std::to_string(reinterpret_cast<VstIntPtr>(parent)));
        // The base open keeps the parent for getSystemWindow; the log prints the pointer as a
        // decimal integer.
        AEffEditor::open(parent);
        return true;
    }
    void close() override { log.add("close"); }
    void idle() override { log.add("idle"); }
    bool onKeyDown(VstKeyCode& key) override { return logKey("keyDown", key); }
    bool onKeyUp(VstKeyCode& key) override { return logKey("keyUp", key); }
    bool onWheel(float distance) override
    {
        log.add("wheel " + std::to_string(distance));
        return true;
    }
    bool setKnobMode(VstInt32 mode) override
    {
        log.add("knobMode " + std::to_string(mode));
        return true;
    }

    // The fixed rectangle getRect hands out.
    ERect area{0, 0, 505, 394};

private:
    // Logs the character, virtual key and modifier as integers in that order, e.g. "keyDown 97 7
    // 1".
    bool logKey(const char* name, const VstKeyCode& key)
    {
        log.add(std::string(name) + " " + std::to_string(key.character) + " " + std::to_string(key.virt) + " "
                + std::to_string(key.modifier));
        return true;
    }

    CallLog& log;
};

class ProbeEffect : public AudioEffectX {
public:
    // Valid parameter indices are 0 to 4.
    static constexpr VstInt32 kParams = 5;

    // One program and kParams parameters become numPrograms and numParams in the record.
    ProbeEffect(audioMasterCallback host, CallLog& log) : AudioEffectX(host, 1, kParams), log(log) {}
    ~ProbeEffect() override { ++log.destroyed; }

    void open() override { log.add("open"); }
    void close() override { log.add("close"); }
    void suspend() override { log.add("suspend"); }
    void resume() override { log.add("resume"); }
    void setSampleRate(float rate) override { log.add("setSampleRate " + std::to_string(rate)); }
    void setBlockSize(VstInt32 size) override { log.add("setBlockSize " + std::to_string(size)); }
    void processReplacing(float**, float**, VstInt32 frames) override
    {
        log.add("processReplacing " + std::to_string(frames));
    }
    void processDoubleReplacing(double**, double**, VstInt32 frames) override
    {
        log.add("processDoubleReplacing " + std::to_string(frames));
    }
    void setParameter(VstInt32 index, float value) override
    {
        log.add("setParameter " + std::to_string(index) + " " + std::to_string(value));
    }
    // Logs nothing and returns a quarter of the index, so index 2 gives 0.5 and a forwarded
    // out-of-range index would give a nonzero value.
    float getParameter(VstInt32 index) override { return 0.25f * index; }
    // A fixed 7, so effGetProgram's answer shows it came from here.
    VstInt32 getProgram() override { return 7; }
    void setProgram(VstInt32 program) override { log.add("setProgram " + std::to_string(program)); }
    void setProgramName(char* name) override { log.add(std::string("setProgramName ") + name); }
    void getProgramName(char* name) override { copy(name, "prog"); }
    void getParameterLabel(VstInt32 index, char* text) override { copy(text, "lab" + std::to_string(index)); }
    void getParameterDisplay(VstInt32 index, char* text) override { copy(text, "dis" + std::to_string(index)); }
    void getParameterName(VstInt32 index, char* text) override { copy(text, "nam" + std::to_string(index)); }
    // Hands out the member array and its size, 3; the pointer stays valid while the effect lives.
    VstInt32 getChunk(void** data, bool isPreset) override
    {
        log.add(std::string("getChunk ") + (isPreset ? "preset" : "bank"));
        *data = chunk;
        return sizeof(chunk);
    }
    VstInt32 setChunk(void*, VstInt32 size, bool isPreset) override
    {
        log.add("setChunk " + std::to_string(size) + (isPreset ? " preset" : " bank"));
        // Ignores the data and returns 5, so the dispatcher can be seen passing the member's
        // answer through.
        return 5;
    }
    // Only parameter 2 is automatable.
    bool canParameterBeAutomated(VstInt32 index) override { return index == 2; }
    bool getParameterProperties(VstInt32 index, VstParameterProperties*) override
    {
        log.add("getParameterProperties " + std::to_string(index));
        return true;
    }
    bool getProgramNameIndexed(VstInt32 category, VstInt32 index, char* text) override
    {
        log.add("getProgramNameIndexed " + std::to_string(category) + " " + std::to_string(index));
        copy(text, "indexed");
        return true;
    }
    bool getInputProperties(VstInt32 index, VstPinProperties*) override
    {
        log.add("getInputProperties " + std::to_string(index));
        return true;
    }
    bool getOutputProperties(VstInt32 index, VstPinProperties*) override
    {
        log.add("getOutputProperties " + std::to_string(index));
        return true;
    }
    bool setSpeakerArrangement(VstSpeakerArrangement* in, VstSpeakerArrangement* out) override
    {
        log.add("setSpeakerArrangement " + std::to_string(in->numChannels) + " " + std::to_string(out->numChannels));
        return true;
    }
    bool getEffectName(char* text) override { return copy(text, "effect"); }
    bool getVendorString(char* text) override { return copy(text, "vendor"); }
    bool getProductString(char* text) override { return copy(text, "product"); }
    VstInt32 getVendorVersion() override { return 1500; }
    // 1 for "yes", -1 for any other text.
    VstInt32 canDo(char* text) override { return std::string(text) == "yes" ? 1 : -1; }
    VstPlugCategory getPlugCategory() override { return kPlugCategMastering; }

    using AudioEffect::callHost;

    char chunk[3] = {1, 2, 3};

private:
    bool copy(char* text, const std::string& value)
    {
        // Writes the characters and then a terminating zero, so text needs value.size() + 1 bytes.
        value.copy(text, value.size());
        text[value.size()] = '\0';
        // Always true, so the bool getters built on copy answer 1.
        return true;
    }

    CallLog& log;
};
