#pragma once

#include <vector>

#include "editor/StripEditor.h"

class CAnimDriveKnob;
class CAnimFreqKnob;
class CAnimGainKnob;
class CPoweredButton;

// The view of one preamplifier strip: drive, high-pass and output knobs and
// the 28k, phase, transformer and amplifier buttons.
class StripEditorTX9 : public StripEditor {
public:
    // baseTag is the strip's drive identifier, which gives the channel.
    StripEditorTX9(VSTGUI::CControlListener* listener, long baseTag);

    bool open(VSTGUI::CFrame* frame, VSTGUI::CPoint position) override;
    void close() override;
    void setParameter(int id, double value) override;
    void setPowerOn(int on) override;
    // Decodes the strip's images now and keeps them as long as the panel
    // object lives, so that opening the strip later decodes nothing.
    void holdImages();

private:
    void addKnobs();
    void addButtons();
    VSTGUI::CControl* controlFor(int id) const;

    long baseTag;
    CAnimDriveKnob* driveKnob = nullptr;
    CAnimFreqKnob* highPassKnob = nullptr;
    CAnimGainKnob* outputKnob = nullptr;
    CPoweredButton* button28k = nullptr;
    CPoweredButton* phaseButton = nullptr;
    CPoweredButton* transformerButton = nullptr;
    CPoweredButton* ampButton = nullptr;
    std::vector<VSTGUI::SharedPointer<VSTGUI::CBitmap>> heldImages;
};
