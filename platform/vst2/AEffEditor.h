#pragma once

#include "platform/vst2/VstInterface.h"

class AudioEffect;

// The host's view of an effect's editor. The effect routes the editor opcodes
// here; an editor that answers false to everything is a valid editor.
class AEffEditor {
public:
    explicit AEffEditor(AudioEffect* effect = nullptr) : effect(effect) {}
    virtual ~AEffEditor() = default;

    AEffEditor(const AEffEditor&) = delete;
    AEffEditor& operator=(const AEffEditor&) = delete;

    AudioEffect* getEffect() const { return effect; }
    void* getSystemWindow() const { return systemWindow; }

    // Points *rect at the editor's own rectangle (or null) and answers whether it is valid.
    virtual bool getRect(ERect** rect);
    // On Linux the parent is the host's X11 window id.
    virtual bool open(void* parent);
    virtual void close();
    virtual void idle() {}
    virtual bool onKeyDown(VstKeyCode&) { return false; }
    virtual bool onKeyUp(VstKeyCode&) { return false; }
    virtual bool onWheel(float) { return false; }
    virtual bool setKnobMode(VstInt32) { return false; }

protected:
    AudioEffect* effect;
    void* systemWindow = nullptr;
};
