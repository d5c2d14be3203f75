#pragma once

#include "editor/StripEditor.h"

class CAnimCoaxK84CustomKnob;
class CPowerLED;
class CPoweredButton;

// The view of one equaliser strip: three band knobs whose rings choose the
// band frequencies, the two shelf buttons, and the process button with its
// lamp.
class StripEditorK84 : public StripEditor {
public:
    // baseTag is the strip's process identifier, which gives the channel and
    // the section.
    StripEditorK84(VSTGUI::CControlListener* listener, long baseTag);

    bool open(VSTGUI::CFrame* frame, VSTGUI::CPoint position) override;
    void close() override;
    // Also while closed, when there is no control to show it.
    void setParameter(int id, double value) override;
    void setPowerOn(int on) override;

    void setLED(float value);

private:
    void addBandKnobs();
    void addButtons();
    CAnimCoaxK84CustomKnob* addBandKnob(const VSTGUI::CRect& rect, int gainId, int labelsImage,
                                        VSTGUI::CBitmap* knobFilm, VSTGUI::CBitmap* ringFilm);
    void showValue(int id, double value);

    long baseTag;
    CAnimCoaxK84CustomKnob* highKnob = nullptr;
    CAnimCoaxK84CustomKnob* midKnob = nullptr;
    CAnimCoaxK84CustomKnob* lowKnob = nullptr;
    CPoweredButton* procButton = nullptr;
    CPoweredButton* lowShelfButton = nullptr;
    CPoweredButton* highShelfButton = nullptr;
    CPowerLED* procLamp = nullptr;
};
