#include "editor/TemplateEditor.h"

#include "editor/CAnimCoaxK84Knob.h"
#include "editor/CChannelLabel.h"
#include "editor/CInfo.h"
#include "editor/CVEKBitmap.h"
#include "editor/CVEKTextEdit.h"
#include "editor/VEKFrame.h"
#include "platform/gui/SharedPointer.h"
#include "shell/LinkingController.h"
#include "shell/TemplateController3.h"

using namespace VSTGUI;
using namespace Edition;

namespace Steinberg::Vst {

namespace {

constexpr int kBackgroundImage = kIsStereo ? 10107 : 10007;
constexpr int kCaptionImage = 10023;
const CRect kCaptionRect(33, 455, 791, 487);
constexpr int32 kIdleRate = 100;

// A band knob's ring edits the band's frequency, which sits this far below
// its gain.
constexpr int kRingOffset = kIdLGainL - kIdLFreqL;
// Only the full edition links the channels; its knobs reset a pair's offset.
constexpr bool kHasLinking = !kIsStereo;

IPlugView* newTemplateEditor(EditController* controller)
{
    return new TemplateEditor(controller);
}

// Linked into the plug-in, this makes the controller's "editor" view.
struct EditorInstaller {
    EditorInstaller() { TemplateController3::setViewFactory(newTemplateEditor); }
} installer;

} // namespace

TemplateEditor::TemplateEditor(EditController* controller)
    : VEKPresetSystemEditor3(controller), hintCodes(hoverOrder()), hintRects(hintCodes.size()), gesture(controller)
{
    setRect(ViewRect(0, 0, static_cast<int32>(kWidth), static_cast<int32>(kHeight)));
    minSize = maxSize = CPoint(kWidth, kHeight);
    setIdleRate(kIdleRate);
}

TemplateEditor::~TemplateEditor() = default;

StripEditorK84* TemplateEditor::getStripK84(bool right, bool secondary) const
{
    if (secondary)
        return right ? stripK84R2.get() : stripK84L2.get();
    return right ? stripK84R.get() : stripK84L.get();
}

// The stereo editor places its strips before the preset bar and its main
// panel after it; the full editor lays everything out at the end, for the
// current values of TX14 and 2x.
bool TemplateEditor::open(void* parent, const PlatformType& platformType)
{
    layingOut = inNoticeBatch = false;
    if (!openFrame(parent, platformType)) {
        close();
        return false;
    }
    addCaption();
    createPanels();
    if constexpr (kFixedLayout)
        placeStrips(rowOfLayout(0));
    openPresetBar(frame);
    if (nameField)
        nameField->setCustomEditionOffset(CPoint(0, 0));
    addHintLabel();
    if constexpr (kFixedLayout)
        placeMainPanel(kWidth);
    createOverlay();
    showCurrentValues();
    cachedLayout = -1;
    updateStripsView();
    lastHintCode = kNoHint;
    return true;
}

// open read the values before the controller listed the editor for notices:
// a value another thread stored in between raised none. Read once more now
// that any later one does.
Steinberg::tresult TemplateEditor::attached(void* parent, Steinberg::FIDString type)
{
    const Steinberg::tresult result = VEKPresetSystemEditor3::attached(parent, type);
    if (result == Steinberg::kResultOk)
        showCurrentValues();
    return result;
}

bool TemplateEditor::openFrame(void* parent, const PlatformType& platformType)
{
    frame = new VEKFrame(CRect(0, 0, kWidth, kHeight), this);
    frame->setBackgroundColor(kGreyCColor);
    CBitmap* background = new CVEKBitmap(kBackgroundImage);
    frame->setBackground(background);
    background->forget();
    return frame->open(parent, platformType);
}

void TemplateEditor::addCaption()
{
    if constexpr (kFixedLayout)
        return;
    CBitmap* captionImage = new CVEKBitmap(kCaptionImage);
    caption = new CChannelLabel(kCaptionRect, this, kIdMS, captionImage, CPoint(0, 0));
    caption->setValue(0.f);
    frame->addView(caption);
    captionImage->forget();
}

// The stereo edition has one channel's strips and a secondary strip that is
// never shown.
void TemplateEditor::createPanels()
{
    stripTX9L = std::make_unique<StripEditorTX9>(this, kIdDriveL);
    stripK84L = std::make_unique<StripEditorK84>(this, kIdProcL);
    if constexpr (!kFixedLayout) {
        stripTX9R = std::make_unique<StripEditorTX9>(this, kIdDriveR);
        stripK84R = std::make_unique<StripEditorK84>(this, kIdProcR);
    }
    stripK84L2 = std::make_unique<StripEditorK84>(this, kIdProcL2);
    if constexpr (!kFixedLayout)
        stripK84R2 = std::make_unique<StripEditorK84>(this, kIdProcR2);
    mainPanel = std::make_unique<MainPanel>(this);
    separator = std::make_unique<StripSeparator>(this);
}

void TemplateEditor::createOverlay()
{
    infoRect = CRect(0, 0, kWidth, kHeight);
    infoView = new CInfo(infoRect, this, kIdAbout, nullptr);
    infoShown = 0;
}

void TemplateEditor::showCurrentValues()
{
    for (ParamID id = 0; id < static_cast<ParamID>(kNumParams); ++id)
        setParameter(id, controller->getParamNormalized(id));
}

void TemplateEditor::close()
{
    caption = nullptr;
    deletePanels();
    hintLabel = nullptr;
    closePresetBar();
    if (separator) {
        separator->close();
        separator.reset();
    }
    // While shown, the overlay goes with the frame's other views.
    if (infoView && infoShown == 0)
        infoView->forget();
    infoView = nullptr;
    infoShown = 0;
    if (frame) {
        CFrame* closing = frame;
        frame = nullptr;
        closing->close();
    }
}

void TemplateEditor::deletePanels()
{
    for (StripEditor* panel : panelsMainPanelFirst())
        if (panel)
            panel->close();
    mainPanel.reset();
    stripTX9L.reset();
    stripTX9R.reset();
    stripK84L.reset();
    stripK84R.reset();
    stripK84L2.reset();
    stripK84R2.reset();
}

// A notice of a parameter says that it changed; what is shown is the value
// that stands. Two threads setting one identifier at once may send their
// notices in the other order than they stored the values. The layout comes
// last: the host may set other values from inside its size request, and
// the value read here would be stale after it.
void TemplateEditor::setParameter(ParamID id, ParamValue value)
{
    if (id < static_cast<ParamID>(kNumParams))
        value = controller->getParamNormalized(id);
    VEKPresetSystemEditor3::setParameter(id, value);
    switch (static_cast<int>(id)) {
    case kIdPower:
        setPowerOn(rounded(value));
        break;
    case kIdMS:
        showMidSide(value);
        break;
    case kIdTX14:
        tx14On = rounded(value);
        rewriteHintOf(kIdTX14);
        break;
    case kId2x:
        twoXOn = rounded(value);
        rewriteHintOf(kId2x);
        break;
    case kIdLatency:
        if (infoView)
            infoView->setLatency(static_cast<float>(value));
        break;
    default:
        break;
    }
    for (StripEditor* panel : panels())
        if (panel)
            panel->setParameter(static_cast<int>(id), value);
    if (id == kIdTX14 || id == kId2x)
        updateStripsView();
}

void TemplateEditor::beginNoticeBatch()
{
    inNoticeBatch = true;
}

// However many switches the batch held, one layout shows the last of them.
void TemplateEditor::endNoticeBatch()
{
    inNoticeBatch = false;
    updateStripsView();
}

std::array<StripEditor*, 7> TemplateEditor::panels() const
{
    return {stripTX9L.get(), stripTX9R.get(), stripK84L.get(), stripK84R.get(),
            mainPanel.get(), stripK84L2.get(), stripK84R2.get()};
}

std::array<StripEditor*, 7> TemplateEditor::panelsMainPanelFirst() const
{
    return {mainPanel.get(), stripTX9L.get(), stripTX9R.get(), stripK84L.get(),
            stripK84R.get(), stripK84L2.get(), stripK84R2.get()};
}

void TemplateEditor::setPowerOn(int on)
{
    for (StripEditor* panel : panelsMainPanelFirst())
        if (panel)
            panel->setPowerOn(on);
}

void TemplateEditor::showMidSide(ParamValue value)
{
    if (!caption)
        return;
    caption->setValue(static_cast<float>(value));
    caption->setDirty(true);
}

void TemplateEditor::valueChanged(CControl* control)
{
    // An edit may close the panel that holds the control: it stays until we return.
    SharedPointer<CControl> keep(control);
    VEKPresetSystemEditor3::valueChanged(control);
    const int tag = control->getTag();
    const ParamValue value = control->getValue();
    // A change outside a control's gesture is a gesture of its own.
    gesture.open();
    switch (tag) {
    case kIdPower:
        edit(kIdPower, value);
        setPowerOn(rounded(value));
        break;
    case kIdMS:
        edit(kIdMS, value);
        showMidSide(value);
        if (mainPanel)
            mainPanel->setParameter(kIdMS, value);
        break;
    case kIdTX14:
    case kId2x:
        edit(tag, value);
        updateStripsView();
        break;
    case kIdDriveL: case kIdDriveR: case kIdHpfL: case kIdHpfR: case kIdOutputL: case kIdOutputR:
        editKnob(control, false);
        break;
    case kIdLGainL: case kIdLGainR: case kIdMGainL: case kIdMGainR: case kIdHGainL: case kIdHGainR:
    case kIdLGainL2: case kIdLGainR2: case kIdMGainL2: case kIdMGainR2: case kIdHGainL2: case kIdHGainR2:
        editKnob(control, true);
        break;
    case kIdAbout:
        toggleOverlay();
        break;
    case kIdBothChannelsOff:
        edit(kIdBpsCh1, value);
        edit(kIdBpsCh2, value);
        break;
    case kIdBpsCh1: case kIdBpsCh2: case kIdChannel: case kIdLink:
    case kId28kL: case kId28kR: case kIdPhaseL: case kIdPhaseR: case kIdTrfoDsL: case kIdTrfoDsR:
    case kIdAmpDsbL: case kIdAmpDsbR: case kIdProcL: case kIdProcR: case kIdLShelfL: case kIdLShelfR:
    case kIdHShelfL: case kIdHShelfR: case kIdProcL2: case kIdProcR2: case kIdLShlfL2: case kIdLShlfR2:
    case kIdHShlfL2: case kIdHShlfR2:
        edit(tag, value);
        break;
    default:
        break;
    }
    gesture.close();
}

// The preset bar's gestures are its own; the editor's controls begin and end
// the identifiers they turn out to edit.
void TemplateEditor::controlBeginEdit(CControl* control)
{
    if (isPresetBarTag(control->getTag()))
        VEKPresetSystemEditor3::controlBeginEdit(control);
    else
        gesture.open();
}

void TemplateEditor::controlEndEdit(CControl* control)
{
    if (isPresetBarTag(control->getTag()))
        VEKPresetSystemEditor3::controlEndEdit(control);
    else
        gesture.close();
}

bool TemplateEditor::isPresetBarTag(int tag)
{
    return tag >= kIdPresetBarFirst && tag <= kIdPresetBarLast;
}

void TemplateEditor::edit(ParamID id, ParamValue value)
{
    gesture.include(id);
    includeFollower(id);
    controller->setParamNormalized(id, value);
    controller->performEdit(id, value);
}

// While linked, the controller moves the other channel's value with this one
// and tells the host: that value belongs in the gesture too.
void TemplateEditor::includeFollower(ParamID id)
{
    if constexpr (kHasLinking) {
        ParamID follower = 0;
        if (auto* linking = dynamic_cast<LinkingController*>(controller); linking && linking->findFollower(id, follower))
            gesture.include(follower);
    }
}

// A band knob's ring stands for the band's frequency, its centre for the
// gain; Command asks first for the pair's link offset to be reset.
void TemplateEditor::editKnob(CControl* control, bool hasRing)
{
    auto id = static_cast<ParamID>(control->getTag());
    ParamValue value = control->getValue();
    auto* knob = dynamic_cast<CAnimCoaxK84Knob*>(control);
    if (hasRing && knob && knob->isEditExt()) {
        id -= kRingOffset;
        value = knob->getExtValue();
    }
    if constexpr (kHasLinking)
        if (knob && knob->isCommandHeld())
            if (auto* linking = dynamic_cast<LinkingController*>(controller))
                linking->resetRelativeParam(id);
    edit(id, value);
}

void TemplateEditor::toggleOverlay()
{
    if (infoView && frame) {
        const bool wasShown = infoShown != 0;
        infoShown = wasShown ? 0 : 1;
        if (wasShown) {
            frame->removeView(infoView, false);
        } else {
            frame->addView(infoView);
            infoView->setMouseableArea(infoRect);
            infoView->setViewSize(infoRect, true);
        }
    }
    if (mainPanel)
        mainPanel->setParameter(kIdAbout, infoShown);
}

} // namespace Steinberg::Vst
