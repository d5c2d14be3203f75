/*
 * Builds and drives the main panel strip. open checks the frame, attaches a container at the
 * edition's layout and adds the controls; only the full edition gets the switch column.
 * setParameter routes host values to the matching control, and setPowerOn records power and passes
 * it to the switches. idle blinks the two channel-off lamps in step while power is on and a
 * channel is off. close nulls every control pointer before the base close.
 */
#include "editor/MainPanel.h"

#include "editions/Edition.h"
#include "editor/CBlinkLEDButton.h"
#include "editor/CPoweredResizeButton.h"
#include "editor/CPoweredVerticalSwitch.h"
#include "editor/CVKKickButton2.h"
#include "platform/gui/CMovieBitmap.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

// Where the panel and the controls both editions have sit; the stereo
// panel is shorter, with a narrow upright about button.
struct PanelLayout {
    CRect size;
    // Image id of the panel background.
    int backgroundImage;
    CRect powerButton;
    CRect powerLamp;
    CRect infoButton;
    // Image id of the info button film, which holds three frames.
    int infoImage;
};

const PanelLayout kFullLayout{CRect(0, 0, 89, 487), 10022,
                              CRect(3, 387, 52, 463), CRect(17, 353, 38, 375),
                              CRect(5, 462, 51, 481), 10025};
const PanelLayout kStereoLayout{CRect(0, 0, 89, 462), 10122,
                                CRect(3, 362, 52, 438), CRect(17, 328, 38, 350),
                                CRect(19, 131, 38, 230), 10125};
// kIsStereo is a compile-time constant (it also drives if constexpr), so the layout choice is
// fixed per build.
const PanelLayout& kLayout = kIsStereo ? kStereoLayout : kFullLayout;

constexpr int kPowerImage = 10018;
constexpr int kLampImage = 10006;
constexpr int kChannelImage = 10019;
constexpr int kKeyImage = 10020;
constexpr int kLampFrames = 2;
// The power lamp film has two frames, each 22 pixels tall.
constexpr double kLampFrameHeight = 22;
constexpr int kInfoFrames = 3;

const CRect kChannelRect(6, 172, 53, 264);
const CRect kMSRect(5, 123, 49, 159);
const CRect kTX14Rect(5, 86, 49, 122);
const CRect kLinkRect(5, 12, 49, 48);
const CRect k2xRect(5, 49, 49, 85);
const CRect kBypass2Rect(5, 305, 49, 327);
const CRect kBypass1Rect(5, 286, 49, 308);
// An invisible click area just below the two channel-off buttons.
const CRect kBothOffRect(5, 329, 49, 344);

// The channel-off lamps rise quickly towards 1.1, turn just above full
// strength, fall slowly towards dark and turn at 0.3: 14 ticks a round.
constexpr double kRiseTarget = 1.1, kRiseRate = 0.36, kRiseTurn = 1.03, kRiseTurnLevel = 1.0;
constexpr double kFallTarget = 0.0, kFallRate = 0.14, kFallTurn = 0.3, kFallTurnLevel = 0.3;

// Moves level rate of the way to target; tiny results flush to 0.
float approach(float level, double target, double rate)
{
    // Each tick moves a fixed fraction of the remaining distance: from 1.0 falling at 0.14, the
    // next level is 0.86.
    float next = static_cast<float>(level + (target - level) * rate);
    // In float, 1e-20 plus 1e-14 rounds to 1e-14, and subtracting it again leaves exactly 0.
    next += 1e-14f;
    next -= 1e-14f;
    return next;
}

int rounded(float value)
{
    // Rounds half up for non-negative values: 0.5 gives 1 and 0.49 gives 0.
    return static_cast<int>(value + 0.5f);
}

} // namespace

MainPanel::MainPanel(CControlListener* listener) : StripEditor(listener) {}

bool MainPanel::open(CFrame* newFrame, CPoint position)
{
    // A rejected frame stops open before anything is built.
    if (!acceptFrame(newFrame))
        return false;
    attachContainer(kLayout.size, position);
    setBackgroundImage(kLayout.backgroundImage);

    const auto powerFilm = image(kPowerImage);
    powerButton = new CVEKOnOffButton(kLayout.powerButton, listener, kIdPower, powerFilm.get(), 0);
    powerButton->setValue(0.f);
    add(powerButton);
    powerLamp = new CMovieBitmap(kLayout.powerLamp, nullptr, 0, kLampFrames, kLampFrameHeight,
                                 image(kLampImage).get(), CPoint(0, 0));
    powerLamp->setValue(0.f);
    add(powerLamp);

    // The stereo edition never creates the switch column.
    if constexpr (!kIsStereo)
        addSwitches();

    const auto infoFilm = image(kLayout.infoImage);
    // The frame height is the film height over three frames, so a 60-pixel film gives 20.
    const long infoFrameHeight = static_cast<long>(infoFilm->getHeight()) / kInfoFrames;
    infoButton = new CVKKickButton2(kLayout.infoButton, listener, kIdAbout, infoFrameHeight, infoFilm.get(),
                                    CPoint(0, 0), false);
    infoButton->setValue(0.f);
    add(infoButton);

    // The blink starts at full level and rising, and the panel counts as powered until setPowerOn
    // says otherwise.
    lampLevel = 1.f;
    lampRising = true;
    powered = 1;
    return true;
}

void MainPanel::addSwitches()
{
    channelSwitch = new CPoweredVerticalSwitch(kChannelRect, listener, kIdChannel, image(kChannelImage).get(),
                                               CPoint(0, 0));
    channelSwitch->setValue(0.5f);
    add(channelSwitch);

    const auto key = image(kKeyImage);
    // The key buttons share one film; the both-off area gets no image, which keeps it an invisible
    // click area.
    msButton = addButton<CPoweredButton>(kMSRect, kIdMS, key.get(), false);
    tx14Button = addButton<CPoweredResizeButton>(kTX14Rect, kIdTX14, key.get(), false);
    linkButton = addButton<CPoweredButton>(kLinkRect, kIdLink, key.get(), false);
    twoXButton = addButton<CPoweredResizeButton>(k2xRect, kId2x, key.get(), false);
    bypass2Button = addButton<CBlinkLEDButton>(kBypass2Rect, kIdBpsCh2, key.get(), false);
    bypass1Button = addButton<CBlinkLEDButton>(kBypass1Rect, kIdBpsCh1, key.get(), false);
    bothOffButton = addButton<CPoweredButton>(kBothOffRect, kIdBothChannelsOff, nullptr, false);
}

void MainPanel::close()
{
    // Nulling first makes idle's null checks stop lamp work once the strip is closed.
    powerButton = nullptr;
    powerLamp = nullptr;
    channelSwitch = nullptr;
    msButton = nullptr;
    tx14Button = nullptr;
    linkButton = nullptr;
    twoXButton = nullptr;
    bypass1Button = nullptr;
    bypass2Button = nullptr;
    bothOffButton = nullptr;
    infoButton = nullptr;
    StripEditor::close();
}

void MainPanel::setParameter(int id, double value)
{
    // Values that arrive while the strip is closed are dropped.
    if (!isOpen)
        return;
    switch (id) {
    // Power updates both the button and the lamp; handing power to the other controls is left to
    // setPowerOn.
    case kIdPower:
        show(powerButton, value);
        show(powerLamp, value);
        break;
    case kIdBpsCh1:
        showBypass(bypass1Button, value);
        break;
    case kIdBpsCh2:
        showBypass(bypass2Button, value);
        break;
    case kIdChannel:
        show(channelSwitch, value);
        break;
    case kIdMS:
        show(msButton, value);
        break;
    case kIdTX14:
        show(tx14Button, value);
        break;
    case kId2x:
        show(twoXButton, value);
        break;
    case kIdLink:
        show(linkButton, value);
        break;
    case kIdAbout:
        show(infoButton, value);
        break;
    default:
        break;
    }
}

// The hidden button is on exactly when both channels are off.
void MainPanel::showBypass(CBlinkLEDButton* button, double value)
{
    show(button, value);
    // Each bypass value is rounded before the bitwise and: 0.7 and 0.6 give 1 & 1 = 1, while 0.7
    // and 0.2 give 0.
    if (bothOffButton && bypass1Button && bypass2Button)
        show(bothOffButton, rounded(bypass1Button->getValue()) & rounded(bypass2Button->getValue()));
}

void MainPanel::setPowerOn(int on)
{
    powered = on;
    // The lamp mirrors power here, but the power button itself is not passed power.
    show(powerLamp, on);
    passPower(twoXButton, on);
    passPower(linkButton, on);
    passPower(msButton, on);
    passPower(tx14Button, on);
    passPower(channelSwitch, on);
    passPower(bypass1Button, on);
    passPower(bypass2Button, on);
    passPower(bothOffButton, on);
}

void MainPanel::idle()
{
    // Does nothing unless both bypass buttons exist.
    if (!bypass1Button || !bypass2Button)
        return;
    const bool aChannelIsOff = bypass1Button->getValue() > 0.5f || bypass2Button->getValue() > 0.5f;
    // Resetting to 1 leaves the LEDs at their last state; lampRising keeps its direction for the
    // next blink.
    if (powered == 0 || !aChannelIsOff) {
        lampLevel = 1.f;
        return;
    }
    stepLampLevel();
    // Both LEDs take the same level, so they blink in step.
    for (CBlinkLEDButton* button : {bypass1Button, bypass2Button}) {
        button->setLedState(lampLevel);
        button->setDirty(true);
    }
}

void MainPanel::stepLampLevel()
{
    // Rising from 0.3 at rate 0.36 toward 1.1 gives about 0.588, 0.772, 0.890, 0.966, 1.014 and
    // then 1.045, which passes 1.03 and snaps to 1.0. Falling at 0.14 then takes 8 ticks (0.86,
    // 0.74 … 0.299) to pass below 0.3, for 14 ticks a round.
    if (lampRising) {
        lampLevel = approach(lampLevel, kRiseTarget, kRiseRate);
        if (lampLevel > kRiseTurn) {
            lampRising = false;
            lampLevel = static_cast<float>(kRiseTurnLevel);
        }
    } else {
        lampLevel = approach(lampLevel, kFallTarget, kFallRate);
        if (lampLevel < kFallTurn) {
            lampRising = true;
            lampLevel = static_cast<float>(kFallTurnLevel);
        }
    }
}
