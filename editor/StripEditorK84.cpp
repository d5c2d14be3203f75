/*
 * Builds an equaliser strip's controls into the base panel's container and routes parameter values
 * and power to them. open lays the background, then three band knobs that show a gain at their
 * centre and a frequency on their ring, then the shelf and process buttons and a lamp that only
 * displays. Each control's tag is the strip's base tag plus the channel 1 identifier's distance
 * from the channel 1 process identifier, so one class serves every channel and section. close
 * clears the pointers first, so values that arrive while closed fall on null and are dropped.
 */
#include "editor/StripEditorK84.h"

#include "editions/Edition.h"
#include "editor/CAnimCoaxK84CustomKnob.h"
#include "editor/CPowerLED.h"
#include "editor/CPoweredButton.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

constexpr int kStripImage = 10000;
constexpr int kRingImage = 10001;
constexpr int kKnobImage = 10002;
constexpr int kProcessImage = 10003;
constexpr int kLowShelfImage = 10004;
constexpr int kHighShelfImage = 10005;
constexpr int kLampImage = 10006;
constexpr int kHighLabelsImage = 10013;
constexpr int kMidLabelsImage = 10014;
constexpr int kLowLabelsImage = 10015;

constexpr int kKnobFrames = 129;
constexpr long kRingFrames = 24;
// The 71-pixel film frame sits at this offset; the knob's rectangle reaches
// out over the frequency labels around it.
const CPoint kKnobOffset(27, 48);
// The insets leave a 71-pixel square inside each 121 by 101 knob rectangle: 121 - 25 - 25 = 71 and
// 101 - 12 - 18 = 71.
constexpr long kInsetLeft = 25, kInsetTop = 12, kInsetRight = 25, kInsetBottom = 18;
constexpr float kKnobRadius = 21.f;

const CRect kHighKnobRect(2, 36, 123, 137);
const CRect kMidKnobRect(2, 138, 123, 239);
const CRect kLowKnobRect(2, 240, 123, 341);
const CRect kLowShelfRect(9, 372, 46, 426);
const CRect kHighShelfRect(45, 372, 80, 426);
const CRect kProcessRect(80, 372, 116, 426);
// 22 pixels high, the height of one of the lamp film's two frames.
const CRect kLampRect(86, 346, 107, 368);
constexpr int kLampFrames = 2;
constexpr double kLampFrameHeight = 22;

// The identifiers of a strip step by two in the full edition, where the
// channels interleave, and by one in the stereo edition.
constexpr int kIdStep = kIdLShelfL - kIdProcL;
// setParameter rejects offsets past the high gain identifier's.
constexpr int kLastOffset = kIdHGainL - kIdProcL;

// The tag of a channel 1 primary identifier on the strip of baseTag.
long tagOf(long baseTag, int channel1Id)
{
    // The right strip, with baseTag kIdProcR, gets kIdProcR plus the same distance as the left
    // strip's control.
    return baseTag + (channel1Id - kIdProcL);
}

void showRing(CAnimCoaxK84CustomKnob* knob, double value)
{
    if (!knob)
        return;
    // The ring is the knob's extra value, which only the frequency identifiers drive.
    knob->setExtValue(static_cast<float>(value));
    knob->setDirty(true);
}

} // namespace

StripEditorK84::StripEditorK84(CControlListener* listener, long baseTag) : StripEditor(listener), baseTag(baseTag) {}

bool StripEditorK84::open(CFrame* newFrame, CPoint position)
{
    if (!StripEditor::open(newFrame, position))
        return false;
    setBackgroundImage(kStripImage);
    addBandKnobs();
    addButtons();
    return true;
}

void StripEditorK84::addBandKnobs()
{
    // Both films are held across the three additions and shared by all three knobs.
    const auto knobFilm = image(kKnobImage);
    const auto ringFilm = image(kRingImage);
    highKnob = addBandKnob(kHighKnobRect, kIdHGainL, kHighLabelsImage, knobFilm.get(), ringFilm.get());
    midKnob = addBandKnob(kMidKnobRect, kIdMGainL, kMidLabelsImage, knobFilm.get(), ringFilm.get());
    lowKnob = addBandKnob(kLowKnobRect, kIdLGainL, kLowLabelsImage, knobFilm.get(), ringFilm.get());
}

CAnimCoaxK84CustomKnob* StripEditorK84::addBandKnob(const CRect& rect, int gainId, int labelsImage, CBitmap* knobFilm,
                                                    CBitmap* ringFilm)
{
    // Integer division: a film of 129 frames of 71 pixels, 9159 high, gives 71.
    const int frameHeight = static_cast<int>(knobFilm->getHeight()) / kKnobFrames;
    auto* knob = new CAnimCoaxK84CustomKnob(rect, listener, tagOf(baseTag, gainId), kKnobFrames, frameHeight,
                                            knobFilm, kKnobOffset, kInsetLeft, kInsetTop, kInsetRight, kInsetBottom);
    knob->setDefaultValue(0.5f);
    // The returned pointer to the labels image lasts only to the end of this statement.
    knob->setHighlightBitmap(image(labelsImage).get());
    knob->setIntRadius(kKnobRadius);
    knob->setExtBitmap(ringFilm, kRingFrames);
    knob->setExtValue(0.f);
    knob->setDefaultExtValue(0.f);
    return add(knob);
}

void StripEditorK84::addButtons()
{
    lowShelfButton =
        addButton<CPoweredButton>(kLowShelfRect, tagOf(baseTag, kIdLShelfL), image(kLowShelfImage).get(), true);
    highShelfButton =
        addButton<CPoweredButton>(kHighShelfRect, tagOf(baseTag, kIdHShelfL), image(kHighShelfImage).get(), true);
    procButton = addButton<CPoweredButton>(kProcessRect, tagOf(baseTag, kIdProcL), image(kProcessImage).get(), true);
    // With a null listener and tag 0 the lamp sends nothing; it changes only through showValue and
    // setLED.
    procLamp = new CPowerLED(kLampRect, nullptr, 0, kLampFrames, kLampFrameHeight, image(kLampImage).get(),
                             CPoint(0, 0));
    procLamp->setValue(0.f);
    add(procLamp);
}

void StripEditorK84::close()
{
    highKnob = nullptr;
    midKnob = nullptr;
    lowKnob = nullptr;
    procButton = nullptr;
    lowShelfButton = nullptr;
    highShelfButton = nullptr;
    procLamp = nullptr;
    // The pointers are cleared before the base close releases the controls, so later calls find
    // null.
    StripEditor::close();
}

void StripEditorK84::setParameter(int id, double value)
{
    // Only identifiers at this strip's offsets reach showValue, so a case such as kIdLShelfR can
    // match only on a strip whose base tag puts it in range.
    if (isAmongIds(id, baseTag, kLastOffset, kIdStep))
        showValue(id, value);
}

// The identifier itself names the control, whichever channel or section the
// strip shows.
void StripEditorK84::showValue(int id, double value)
{
    switch (id) {
    case kIdProcL:
    case kIdProcR:
    case kIdProcL2:
    case kIdProcR2:
        show(procButton, value);
        // A process value lights the lamp as well as setting the button.
        show(procLamp, value);
        break;
    case kIdLShelfL:
    case kIdLShelfR:
    case kIdLShlfL2:
    case kIdLShlfR2:
        show(lowShelfButton, value);
        break;
    case kIdHShelfL:
    case kIdHShelfR:
    case kIdHShlfL2:
    case kIdHShlfR2:
        show(highShelfButton, value);
        break;
    case kIdLFreqL:
    case kIdLFreqR:
    case kIdLFreqL2:
    case kIdLFreqR2:
        showRing(lowKnob, value);
        break;
    case kIdLGainL:
    case kIdLGainR:
    case kIdLGainL2:
    case kIdLGainR2:
        show(lowKnob, value);
        break;
    case kIdMFreqL:
    case kIdMFreqR:
    case kIdMFreqL2:
    case kIdMFreqR2:
        showRing(midKnob, value);
        break;
    case kIdMGainL:
    case kIdMGainR:
    case kIdMGainL2:
    case kIdMGainR2:
        show(midKnob, value);
        break;
    case kIdHFreqL:
    case kIdHFreqR:
    case kIdHFreqL2:
    case kIdHFreqR2:
        showRing(highKnob, value);
        break;
    case kIdHGainL:
    case kIdHGainR:
    case kIdHGainL2:
    case kIdHGainR2:
        show(highKnob, value);
        break;
    default:
        break;
    }
}

void StripEditorK84::setPowerOn(int on)
{
    // Only the lamp and the three buttons take the power state; the knobs do not.
    passPower(procLamp, on);
    passPower(highShelfButton, on);
    passPower(lowShelfButton, on);
    passPower(procButton, on);
}

void StripEditorK84::setLED(float value)
{
    // Sets the lamp alone, leaving the process button as it is.
    show(procLamp, value);
}
