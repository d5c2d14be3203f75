#pragma once

#include "editor/StripEditor.h"

class CBlinkLEDButton;
class CPoweredButton;
class CPoweredResizeButton;
class CPoweredVerticalSwitch;
class CVEKOnOffButton;
class CVKKickButton2;

namespace VSTGUI {
class CMovieBitmap;
}

// The switch panel at the editor's right edge: power with its lamp, the
// channel monitor, mid/side, TX14, 2x and link, the two channel-off buttons
// with pulsing lamps, a hidden both-channels-off button beneath them and the
// about button. The stereo edition's panel holds only power, lamp and about.
class MainPanel : public StripEditor {
public:
    explicit MainPanel(VSTGUI::CControlListener* listener);

    bool open(VSTGUI::CFrame* frame, VSTGUI::CPoint position) override;
    void close() override;
    void setParameter(int id, double value) override;
    void setPowerOn(int on) override;
    // One step of the channel-off lamps' pulse, every 100 ms.
    virtual void idle();

    // The buttons the editor gives hover hints, null while closed or absent.
    CVKKickButton2* getInfoButton() const { return infoButton; }
    CPoweredResizeButton* getTx14Button() const { return tx14Button; }
    CPoweredResizeButton* getTwoXButton() const { return twoXButton; }
    CBlinkLEDButton* getBypass1Button() const { return bypass1Button; }
    CBlinkLEDButton* getBypass2Button() const { return bypass2Button; }

    float getLampLevel() const { return lampLevel; }

private:
    void addSwitches();
    void showBypass(CBlinkLEDButton* button, double value);
    void stepLampLevel();

    CVEKOnOffButton* powerButton = nullptr;
    VSTGUI::CMovieBitmap* powerLamp = nullptr;
    CPoweredVerticalSwitch* channelSwitch = nullptr;
    CPoweredButton* msButton = nullptr;
    CPoweredResizeButton* tx14Button = nullptr;
    CPoweredButton* linkButton = nullptr;
    CPoweredResizeButton* twoXButton = nullptr;
    CBlinkLEDButton* bypass1Button = nullptr;
    CBlinkLEDButton* bypass2Button = nullptr;
    CPoweredButton* bothOffButton = nullptr;
    CVKKickButton2* infoButton = nullptr;

    float lampLevel = 1.f;
    bool lampRising = true;
    int powered = 1;
};
