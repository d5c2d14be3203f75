/*
 * Builds a preamplifier strip's knobs and buttons into the base panel's container and shows
 * parameter values and power on them. open lays the background, adds the drive, output and stepped
 * high-pass knobs, then four powered buttons. Each control is tagged with the strip's base tag
 * plus the channel 1 identifier's distance from channel 1 drive. controlFor maps a channel 1 or
 * channel 2 identifier to its control, and setParameter shows values only while the strip is open.
 * holdImages keeps references to every image the strip uses.
 */
#include "editor/StripEditorTX9.h"

#include "editions/Edition.h"
#include "editor/CAnimDriveKnob.h"
#include "editor/CAnimFreqKnob.h"
#include "editor/CAnimGainKnob.h"
#include "editor/CPoweredButton.h"

using namespace VSTGUI;
using namespace Edition;

namespace {

constexpr int kStripImage = 10009;
constexpr int kKnobImage = 10016;
constexpr int kSelectorImage = 10017;
constexpr int kSelectorLabelsImage = 10021;
constexpr int k28kImage = 10010;
constexpr int kPhaseImage = 10011;
constexpr int kAmpImage = 10012;
constexpr int kTransformerImage = 10026;
// Every image that open uses appears here, for holdImages.
constexpr int kImages[] = {kStripImage, kKnobImage,  kSelectorImage, kSelectorLabelsImage,
                           k28kImage,   kPhaseImage, kAmpImage,      kTransformerImage};

constexpr int kKnobFrames = 101;
constexpr int kSelectorFrames = 12;
// The film frame sits at this offset, 15 pixels in from every side.
const CPoint kKnobOffset(22, 44);
// The 112-pixel knob rectangles, less 15 pixels on each side, leave an 82-pixel film frame.
constexpr long kKnobInset = 15;
constexpr float kKnobRadius = 31.f;
constexpr float kSelectorRadius = 50.f;

const CRect kDriveRect(7, 29, 119, 141);
const CRect kHighPassRect(7, 128, 119, 240);
const CRect kOutputRect(7, 230, 119, 342);
const CRect k28kRect(20, 345, 62, 379);
const CRect kPhaseRect(62, 345, 104, 379);
// Two pixels narrower than its image, as the artwork has it.
const CRect kTransformerRect(21, 381, 61, 415);
const CRect kAmpRect(61, 381, 103, 415);

// The identifiers of a strip step by two in the full edition, where the
// channels interleave, and by one in the stereo edition.
constexpr int kIdStep = kIdHpfL - kIdDriveL;
// setParameter rejects identifiers past the amplifier's offset.
constexpr int kLastOffset = kIdAmpDsbL - kIdDriveL;

// The tag of a channel 1 identifier on the strip of baseTag.
long tagOf(long baseTag, int channel1Id)
{
    // For the right strip, with baseTag kIdDriveR, the tag is kIdDriveR plus the left control's
    // distance from kIdDriveL.
    return baseTag + (channel1Id - kIdDriveL);
}

int filmFrameHeight(CBitmap* film, int frames)
{
    // Integer division of the film's height; the frame counts passed in this file are 101 and 12,
    // never zero.
    return static_cast<int>(film->getHeight()) / frames;
}

// The drive and output knobs: centred, no ring.
template <class Knob>
Knob* newGainKnob(const CRect& rect, CControlListener* listener, long tag, CBitmap* film)
{
    auto* knob = new Knob(rect, listener, tag, kKnobFrames, filmFrameHeight(film, kKnobFrames), film, kKnobOffset,
                          kKnobInset);
    // A value and default of 0.5 start and reset the knob at its centre.
    knob->setValue(0.5f);
    knob->setDefaultValue(0.5f);
    knob->setIntRadius(kKnobRadius);
    knob->setExtValue(0.f);
    knob->setDefaultExtValue(0.f);
    return knob;
}

} // namespace

StripEditorTX9::StripEditorTX9(CControlListener* listener, long baseTag) : StripEditor(listener), baseTag(baseTag) {}

bool StripEditorTX9::open(CFrame* newFrame, CPoint position)
{
    if (!StripEditor::open(newFrame, position))
        return false;
    setBackgroundImage(kStripImage);
    addKnobs();
    addButtons();
    return true;
}

void StripEditorTX9::addKnobs()
{
    const auto knobFilm = image(kKnobImage);
    // One knob film is shared by drive and output and held until both are added.
    driveKnob = add(newGainKnob<CAnimDriveKnob>(kDriveRect, listener, tagOf(baseTag, kIdDriveL), knobFilm.get()));
    outputKnob = add(newGainKnob<CAnimGainKnob>(kOutputRect, listener, tagOf(baseTag, kIdOutputL), knobFilm.get()));

    const auto selectorFilm = image(kSelectorImage);
    highPassKnob = new CAnimFreqKnob(kHighPassRect, listener, tagOf(baseTag, kIdHpfL), kSelectorFrames,
                                     filmFrameHeight(selectorFilm.get(), kSelectorFrames), selectorFilm.get(),
                                     kKnobOffset, kKnobInset);
    // The selector starts at and resets to its first position.
    highPassKnob->setValue(0.f);
    highPassKnob->setDefaultValue(0.f);
    highPassKnob->setIntRadius(kSelectorRadius);
    // One wheel step or 120 pixels of drag per position, without acceleration.
    highPassKnob->setWheelStep(1.f / kSelectorFrames);
    highPassKnob->setWheelAccel(1.f);
    highPassKnob->setMouseAccel(1.f);
    highPassKnob->setMouseSpeed(1.f / 120.f);
    // The returned pointer to the labels image lasts only to the end of this statement.
    highPassKnob->setHighlightBitmap(image(kSelectorLabelsImage).get());
    add(highPassKnob);
}

void StripEditorTX9::addButtons()
{
    // Each button starts switched off, through addButton, and uses a three-frame film.
    button28k = addButton<CPoweredButton>(k28kRect, tagOf(baseTag, kId28kL), image(k28kImage).get(), true);
    transformerButton =
        addButton<CPoweredButton>(kTransformerRect, tagOf(baseTag, kIdTrfoDsL), image(kTransformerImage).get(), true);
    ampButton = addButton<CPoweredButton>(kAmpRect, tagOf(baseTag, kIdAmpDsbL), image(kAmpImage).get(), true);
    phaseButton = addButton<CPoweredButton>(kPhaseRect, tagOf(baseTag, kIdPhaseL), image(kPhaseImage).get(), true);
}

void StripEditorTX9::close()
{
    driveKnob = nullptr;
    highPassKnob = nullptr;
    outputKnob = nullptr;
    button28k = nullptr;
    phaseButton = nullptr;
    transformerButton = nullptr;
    ampButton = nullptr;
    // The pointers are cleared before the base close releases the controls, so later calls find
    // null.
    StripEditor::close();
}

CControl* StripEditorTX9::controlFor(int id) const
{
    // Only channel 1 and channel 2 identifiers map; any other gives null, which show ignores.
    switch (id) {
    case kIdDriveL:
    case kIdDriveR:
        return driveKnob;
    case kIdHpfL:
    case kIdHpfR:
        return highPassKnob;
    case kIdOutputL:
    case kIdOutputR:
        return outputKnob;
    case kId28kL:
    case kId28kR:
        return button28k;
    case kIdPhaseL:
    case kIdPhaseR:
        return phaseButton;
    case kIdTrfoDsL:
    case kIdTrfoDsR:
        return transformerButton;
    case kIdAmpDsbL:
    case kIdAmpDsbR:
        return ampButton;
    default:
        return nullptr;
    }
}

void StripEditorTX9::setParameter(int id, double value)
{
    // Unlike the equaliser strip, values that arrive while closed are dropped here before any
    // lookup.
    if (isOpen && isAmongIds(id, baseTag, kLastOffset, kIdStep))
        show(controlFor(id), value);
}

void StripEditorTX9::setPowerOn(int on)
{
    // Only the four buttons take the power state; the knobs do not.
    passPower(phaseButton, on);
    passPower(transformerButton, on);
    passPower(ampButton, on);
    passPower(button28k, on);
}

void StripEditorTX9::holdImages()
{
    // A second call leaves the vector at one reference per image.
    if (!heldImages.empty())
        return;
    for (int id : kImages)
        heldImages.push_back(image(id));
}
