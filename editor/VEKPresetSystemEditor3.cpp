#include "editor/VEKPresetSystemEditor3.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "editions/Edition.h"
#include "editor/CMessageOverlay.h"
#include "editor/CSaveLoadButton.h"
#include "editor/CVEKBitmap.h"
#include "editor/CVEKTextEdit.h"
#include "editor/CVKKickButton.h"
#include "editor/CVKRockerSwitch.h"
#include "platform/gui/CFontDesc.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CRockerSwitch.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/SharedPointer.h"
#include "platform/system/SpawnedDialogs.h"
#include "platform/vst3/IPlugFrame.h"
#include "shell/FileHelpers.h"
#include "shell/VEKPresetSystemController3.h"

using namespace VSTGUI;

namespace Steinberg::Vst {

namespace {

// The stereo edition's window is shorter: its bar sits 25 pixels higher.
constexpr CCoord kBarShift = Edition::kIsStereo ? -25 : 0;
constexpr int kLastPreset = Edition::kPresetCount - 1;
constexpr size_t kDialogPathBytes = 1024;
constexpr char kNoDialogProgram[] = "No dialog program could be started.\n"
                                   "Install zenity (or kdialog) to load and save files.";

CRect barRect(CCoord left, CCoord top, CCoord right, CCoord bottom)
{
    return CRect(left, top + kBarShift, right, bottom + kBarShift);
}

long frameHeight(CBitmap* image, int frames)
{
    return static_cast<long>(image->getHeight()) / frames;
}

// Adds control to container and answers it; the container takes the reference.
template <class Control>
Control* added(CViewContainer* container, Control* control)
{
    container->addView(control);
    return control;
}

// The name field's value for a preset, and the preset a value stands for.
// The value lies on the wheel's own grid of one step per preset, so that
// every notch moves exactly one preset; it is read back rounded, since a
// grid value times the step count can land just below its integer.
float fieldValue(int32 preset)
{
    return static_cast<float>(preset) / static_cast<float>(kLastPreset);
}

int32 presetOfFieldValue(float value)
{
    const float held = value > 0.f ? std::min(value, 1.f) : 0.f;
    return static_cast<int32>(held * static_cast<float>(kLastPreset) + 0.5f);
}

// A record's name: its name bytes ended by a NUL.
std::string recordName(const presetrecord& record)
{
    return std::string(record.name, strnlen(record.name, sizeof record.name));
}

} // namespace

VEKPresetSystemEditor3::VEKPresetSystemEditor3(EditController* controller)
    : VSTGUIEditor(controller), barFontColor(36, 36, 32, 255), dialogs(std::make_unique<SpawnedDialogs>())
{
    init();
}

VEKPresetSystemEditor3::~VEKPresetSystemEditor3() = default;

void VEKPresetSystemEditor3::init()
{
    setIdleRate(300);
    setRect(ViewRect(0, 0, 312, 487));
    minSize = maxSize = CPoint(312, 487);
    initPresetBar();
}

void VEKPresetSystemEditor3::initPresetBar()
{
    closePresetBar();
}

VEKPresetSystemController3* VEKPresetSystemEditor3::store() const
{
    return dynamic_cast<VEKPresetSystemController3*>(controller);
}

bool VEKPresetSystemEditor3::open(void* parent, const PlatformType& platformType)
{
    frame = new CFrame(CRect(0, 0, 375, 448), this);
    frame->setBackgroundColor(CColor(255, 0, 0, 255));
    return frame->open(parent, platformType);
}

void VEKPresetSystemEditor3::close()
{
    closePresetBar();
    if (!frame)
        return;
    CFrame* closing = frame;
    frame = nullptr;
    closing->removeAll();
    closing->close();
}

// The dialogs answer here, on the GUI thread, once their program has ended.
CMessageResult VEKPresetSystemEditor3::notify(CBaseObject* sender, IdStringPtr message)
{
    if (dialogs && message && std::strcmp(message, CVSTGUITimer::kMsgTimer) == 0)
        dialogs->poll();
    return VSTGUIEditor::notify(sender, message);
}

tresult VEKPresetSystemEditor3::checkSizeConstraint(ViewRect* rect)
{
    if (!rect)
        return kInvalidArgument;
    auto held = [](int32 extent, CCoord low, CCoord high) {
        if (extent < low)
            return static_cast<int32>(low);
        return extent > high ? static_cast<int32>(high) : extent;
    };
    rect->right = rect->left + held(rect->getWidth(), minSize.x, maxSize.x);
    rect->bottom = rect->top + held(rect->getHeight(), minSize.y, maxSize.y);
    return kResultOk;
}

bool VEKPresetSystemEditor3::setEditorSizeConstrains(const CPoint& min, const CPoint& max)
{
    if (max.x < min.x || max.y < min.y)
        return false;
    minSize = min;
    maxSize = max;
    if (frame) {
        CPoint size(frame->getWidth(), frame->getHeight());
        CPoint held(std::clamp(size.x, min.x, max.x), std::clamp(size.y, min.y, max.y));
        if (held.x != size.x || held.y != size.y)
            requestResize(held);
    }
    return true;
}

bool VEKPresetSystemEditor3::requestResize(const CPoint& size)
{
    bool within = size.x >= minSize.x && size.x <= maxSize.x && size.y >= minSize.y && size.y <= maxSize.y;
    if (!within || !plugFrame)
        return false;
    ViewRect wanted(0, 0, static_cast<int32>(size.x), static_cast<int32>(size.y));
    return plugFrame->resizeView(this, &wanted) == kResultTrue;
}

void VEKPresetSystemEditor3::getEditorSizeConstrains(CPoint& min, CPoint& max) const
{
    min = minSize;
    max = maxSize;
}

void VEKPresetSystemEditor3::openPresetBar(CViewContainer* container)
{
    VEKPresetSystemController3* presets = store();
    if (!container || !presets)
        return;
    int32 current = presets->getPresetNo();
    char name[Edition::kPresetNameBytes + 1] = {};
    presets->getPresetName(name);

    const CCoord halfHeight = kNormalFontSmall->getSize() / 2 + 2;
    const CCoord centre = 495 + kBarShift;
    nameField = new CVEKTextEdit(CRect(139, centre - halfHeight, 255, centre + halfHeight), this, 1000, name,
                                 container->getBackground(), 0, false);
    nameField->setBackOffset(nameField->getViewSize().getTopLeft());
    nameField->setBackColor(CColor(209, 227, 238, 255));
    nameField->setFont(kNormalFontSmall);
    nameField->setFontColor(barFontColor);
    nameField->setFrameColor(barFontColor);
    nameField->setHoriAlign(kCenterText);
    nameField->setWheelSteps(Edition::kPresetCount);
    showInNameField(fieldValue(current), name);
    container->addView(nameField);

    presetMenu = new COptionMenu(barRect(258, 488, 270, 500), this, 1012, container->getBackground(), nullptr, 0);
    presetMenu->setBackOffset(CPoint(258, 488 + kBarShift));
    presetMenu->setNbItemsPerColumn(12);
    presetMenu->setStyle(kPopupStyle | kCheckStyle | kNoTextStyle | kNoDrawStyle);
    char title[Edition::kPresetNameBytes + 1] = {};
    for (int32 i = 0; i < Edition::kPresetCount; ++i) {
        presets->getPresetName(title, i);
        presetMenu->addEntry(title);
    }
    presetMenu->setCurrent(current);
    container->addView(presetMenu);

    CBitmap* load = new CVEKBitmap(990);
    CBitmap* save = new CVEKBitmap(991);
    CBitmap* defaultBank = new CVEKBitmap(992);
    CBitmap* defaultPreset = new CVEKBitmap(993);
    CBitmap* rockerFilm = new CVEKBitmap(995);
    CBitmap* manual = new CVEKBitmap(989);
    const CPoint origin(0, 0);
    rocker = added(container, new CVKRockerSwitch(barRect(271, 489, 302, 503), this, 1001, frameHeight(rockerFilm, 5),
                                                  rockerFilm, origin, kHorizontal));
    loadBankButton = added(container, new CSaveLoadButton(barRect(53, 489, 65, 503), this, 1002,
                                                          frameHeight(load, 3), load, origin));
    saveBankButton = added(container, new CSaveLoadButton(barRect(2, 489, 14, 503), this, 1003,
                                                          frameHeight(save, 3), save, origin));
    defaultBankButton = added(container, new CVKKickButton(barRect(15, 488, 51, 503), this, 1013,
                                                           frameHeight(defaultBank, 3), defaultBank, origin, true));
    loadPresetButton = added(container, new CSaveLoadButton(barRect(120, 489, 132, 503), this, 1004,
                                                            frameHeight(load, 3), load, origin));
    savePresetButton = added(container, new CSaveLoadButton(barRect(68, 489, 80, 503), this, 1005,
                                                            frameHeight(save, 3), save, origin));
    defaultPresetButton = added(container, new CVKKickButton(barRect(79, 488, 121, 503), this, 1014,
                                                             frameHeight(defaultPreset, 3), defaultPreset, origin, true));
    recallAButton = added(container, new CVKKickButton(barRect(327, 489, 339, 503), this, 1017,
                                                       frameHeight(load, 3), load, origin, false));
    storeAButton = added(container, new CVKKickButton(barRect(304, 489, 316, 503), this, 1015,
                                                      frameHeight(save, 3), save, origin, false));
    recallBButton = added(container, new CVKKickButton(barRect(366, 489, 378, 503), this, 1018,
                                                       frameHeight(load, 3), load, origin, false));
    storeBButton = added(container, new CVKKickButton(barRect(344, 489, 356, 503), this, 1016,
                                                      frameHeight(save, 3), save, origin, false));
    manualButton = added(container, new CVKKickButton(barRect(378, 488, 390, 503), this, 1020,
                                                      frameHeight(manual, 3), manual, origin, false));
    for (CBitmap* image : {load, save, defaultBank, defaultPreset, rockerFilm, manual})
        image->forget();
}

// Closing ends whatever the bar started: a dialog answered later would act
// on an editor that is gone.
void VEKPresetSystemEditor3::closePresetBar()
{
    if (dialogs)
        dialogs->endAll();
    message = SharedPointer<CMessageOverlay>();
    nameField = nullptr;
    presetMenu = nullptr;
    rocker = nullptr;
    loadBankButton = saveBankButton = loadPresetButton = savePresetButton = nullptr;
    defaultBankButton = defaultPresetButton = nullptr;
    recallAButton = storeAButton = recallBButton = storeBButton = manualButton = nullptr;
}

void VEKPresetSystemEditor3::controlBeginEdit(CControl* control)
{
    if (controller)
        controller->beginEdit(static_cast<ParamID>(control->getTag()));
}

void VEKPresetSystemEditor3::controlEndEdit(CControl* control)
{
    if (controller)
        controller->endEdit(static_cast<ParamID>(control->getTag()));
}

void VEKPresetSystemEditor3::sendNotice(ParamID tag, ParamValue value)
{
    controller->setParamNormalized(tag, value);
}

void VEKPresetSystemEditor3::valueChanged(CControl* control)
{
    VEKPresetSystemController3* presets = store();
    int32 tag = control->getTag();
    if (!presets || tag < Edition::kIdPresetBarFirst || tag > Edition::kIdPresetBarLast)
        return;
    // Whatever the action does to the bar, the control lives until we return.
    SharedPointer<CControl> keep(control);
    float value = control->getValue();
    bool reversed = value == 0.5f;
    switch (tag) {
    case 1000:
        if (auto* field = dynamic_cast<CVEKTextEdit*>(control))
            renameOrSwitch(*field);
        sendNotice(1000, value);
        break;
    case 1001: stepPreset(value); sendNotice(1001); break;
    case 1002: loadBank(reversed); break;
    case 1003: saveBank(); break;
    case 1004: loadPreset(reversed); break;
    case 1005: savePreset(); break;
    case 1012: choosePresetFromMenu(); sendNotice(1012); break;
    case 1013: storeOrRemoveDefault(true, value < 0.75f); sendNotice(1013); break;
    case 1014: storeOrRemoveDefault(false, value < 0.75f); sendNotice(1014); break;
    case 1015: tellIfFailed(presets->storeA(), "Could not store memory A."); break;
    case 1016: tellIfFailed(presets->storeB(), "Could not store memory B."); break;
    case 1017: presets->recallA(); sendNotice(1017); break;
    case 1018: presets->recallB(); sendNotice(1018); break;
    case 1020: openManual(); break;
    default: break;
    }
}

void VEKPresetSystemEditor3::renameOrSwitch(const CVEKTextEdit& field)
{
    int32 preset = presetOfFieldValue(field.getValue());
    if (preset != store()->getPresetNo()) {
        store()->setPresetNo(preset);
        return;
    }
    // The store keeps 23 characters of what it is given; longer typing is cut first.
    char name[Edition::kPresetNameBytes + 1] = {};
    std::strncpy(name, field.getText(), Edition::kPresetNameBytes);
    store()->setPresetName(name);
}

void VEKPresetSystemEditor3::showInNameField(float value, const std::string& name)
{
    if (!nameField)
        return;
    nameField->setValue(value);
    nameField->setText(name.c_str());
}

void VEKPresetSystemEditor3::stepPreset(float rockerValue)
{
    VEKPresetSystemController3* presets = store();
    int32 preset = presets->getPresetNo();
    if (rockerValue == 0.5f)
        return;
    preset = rockerValue > 0.5f ? std::min(preset + 1, kLastPreset) : std::max(preset - 1, 0);
    if (presetMenu)
        presetMenu->setCurrent(preset);
    char name[Edition::kPresetNameBytes + 1] = {};
    presets->getPresetName(name, preset);
    if (nameField)
        nameField->setText(name);
    presets->setPresetNo(preset);
}

void VEKPresetSystemEditor3::choosePresetFromMenu()
{
    if (!presetMenu)
        return;
    auto chosen = static_cast<int32>(presetMenu->getValue() + 0.5f);
    presetMenu->setCurrent(chosen);
    std::string title = presetMenu->getEntry(chosen);
    store()->setPresetNo(chosen);
    store()->setPresetName(title.c_str());
    if (nameField)
        nameField->setText(title.c_str());
}

void VEKPresetSystemEditor3::setParameter(ParamID id, ParamValue value)
{
    VEKPresetSystemController3* presets = store();
    if (!presets || !presetMenu)
        return;
    int32 current = presets->getPresetNo();
    switch (id) {
    case 1000: showPreset(current, false, static_cast<float>(value)); break;
    case 1004:
    case 1017:
    case 1018: showPreset(current, false, fieldValue(current)); break;
    case 1001:
    case 1012:
        presetMenu->setCurrent(current);
        showInNameField(fieldValue(current), presetMenu->getEntry(current));
        break;
    case 1002:
    case 1013:
    case 1014: showPreset(current, true, fieldValue(current)); break;
    default: break;
    }
}

void VEKPresetSystemEditor3::showPreset(int32 preset, bool renameAll, float nameFieldValue)
{
    const presetrecord* bank = store()->getPrograms();
    if (!bank)
        return;
    for (int32 i = renameAll ? 0 : preset; i <= (renameAll ? kLastPreset : preset); ++i)
        presetMenu->setEntry(i, recordName(bank[i]));
    presetMenu->setCurrent(preset);
    showInNameField(nameFieldValue, recordName(bank[preset]));
}

void VEKPresetSystemEditor3::loadBank(bool reversed)
{
    chooseAndLoad(true, reversed);
}

void VEKPresetSystemEditor3::loadPreset(bool reversed)
{
    chooseAndLoad(false, reversed);
}

void VEKPresetSystemEditor3::saveBank()
{
    chooseAndSave(true);
}

void VEKPresetSystemEditor3::savePreset()
{
    chooseAndSave(false);
}

// The file is loaded, and its notice sent, once the dialog has answered.
void VEKPresetSystemEditor3::chooseAndLoad(bool bank, bool reversed)
{
    VEKPresetSystemController3* presets = store();
    if (!frame || !dialogs || !presets || dialogs->isDialogOpen())
        return;
    FileRequest request;
    request.mode = FileRequest::Mode::Open;
    request.title = std::string(bank ? "Load bank" : "Load preset") + (reversed ? " (endian-reversed)" : "");
    request.directory = presets->getSzDir();
    request.description = bank ? "VEK Bank" : "VEK Preset";
    request.extension = bank ? "vkb" : "vek";
    if (!dialogs->chooseFile(request,
                             [this, bank, reversed](const std::string& path) { loadChosen(bank, reversed, path); }))
        showMessage(kNoDialogProgram);
}

void VEKPresetSystemEditor3::loadChosen(bool bank, bool reversed, const std::string& path)
{
    VEKPresetSystemController3* presets = store();
    if (!presets)
        return;
    bank ? presets->loadBank(path.c_str(), reversed) : presets->loadPreset(path.c_str(), reversed);
    sendNotice(bank ? 1002 : 1004);
}

void VEKPresetSystemEditor3::chooseAndSave(bool bank)
{
    VEKPresetSystemController3* presets = store();
    if (!frame || !dialogs || !presets || dialogs->isDialogOpen())
        return;
    const char* extension = bank ? "vkb" : "vek";
    char* lastName = bank ? presets->getSzBankFile() : presets->getSzPresetFile();
    forceExtension(lastName, kPathBytes, extension);
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = bank ? "Save bank" : "Save preset";
    request.directory = presets->getSzDir();
    request.description = bank ? "VEK Bank" : "VEK Preset";
    request.extension = extension;
    request.defaultName = lastName;
    if (!dialogs->chooseFile(request, [this, bank](const std::string& path) { saveChosen(bank, path); }))
        showMessage(kNoDialogProgram);
}

// A save that fails is told, and leaves the folder and file name the store
// remembers as they were: the next dialog starts where the last good save went.
void VEKPresetSystemEditor3::saveChosen(bool bank, const std::string& chosen)
{
    VEKPresetSystemController3* presets = store();
    if (!presets)
        return;
    char* folder = presets->getSzDir();
    char* name = bank ? presets->getSzBankFile() : presets->getSzPresetFile();
    char keptFolder[kPathBytes];
    char keptName[kPathBytes];
    std::memcpy(keptFolder, folder, kPathBytes);
    std::memcpy(keptName, name, kPathBytes);
    char path[kDialogPathBytes] = {};
    // A path that does not fit, with its extension, is refused whole rather than cut.
    const bool fits = chosen.size() < sizeof path;
    if (fits)
        std::memcpy(path, chosen.data(), chosen.size());
    if (fits && forceExtension(path, sizeof path, bank ? "vkb" : "vek")
        && (bank ? presets->saveBank(path) : presets->savePreset(path)))
        return;
    std::memcpy(folder, keptFolder, kPathBytes);
    std::memcpy(name, keptName, kPathBytes);
    alert(std::string(bank ? "Could not save bank file:\n\"" : "Could not save preset file:\n\"")
          + (fits ? path : chosen.c_str()) + "\"");
}

// The default buttons store the current bank or preset, or with Command remove it.
void VEKPresetSystemEditor3::storeOrRemoveDefault(bool bank, bool remove)
{
    VEKPresetSystemController3* presets = store();
    if (remove)
        tellIfFailed(bank ? presets->resetDefaultBank() : presets->resetDefaultPreset(),
                     bank ? "Could not remove the default bank." : "Could not remove the default preset.");
    else
        tellIfFailed(bank ? presets->saveDefaultBank() : presets->saveDefaultPreset(),
                     bank ? "Could not store the default bank." : "Could not store the default preset.");
}

void VEKPresetSystemEditor3::tellIfFailed(bool succeeded, const char* failure)
{
    if (!succeeded)
        alert(failure);
}

// One opener at a time; its failure is told once it has ended.
void VEKPresetSystemEditor3::openManual()
{
    if (dialogs && !dialogs->isDialogOpen() && !dialogs->isOpening()) {
        const char* home = std::getenv("HOME");
        char path[kDialogPathBytes];
        int length = std::snprintf(path, sizeof path, "%s/%s", home ? home : "", kManualPath);
        bool started = length > 0 && static_cast<size_t>(length) < sizeof path
                       && dialogs->openDocument(path, [this](bool opened) {
                              if (!opened)
                                  tellManualMissing();
                          });
        if (!started)
            tellManualMissing();
    }
    // A window that opens while the button is held may take its release.
    if (manualButton) {
        manualButton->clearPressed();
        manualButton->setDirty(true);
    }
}

void VEKPresetSystemEditor3::tellManualMissing()
{
    char message[kDialogPathBytes];
    std::snprintf(message, sizeof message, "Could not open manual file:\n~/\"%s\"", kManualPath);
    alert(message);
}

// A file dialog opened meanwhile is not taken away for an alert; that alert,
// like one no program can show, appears in the editor's own window.
void VEKPresetSystemEditor3::alert(const std::string& text)
{
    if (!dialogs || dialogs->isDialogOpen() || !dialogs->showMessageAlert(text))
        showMessage(text);
}

void VEKPresetSystemEditor3::showMessage(const std::string& text)
{
    if (!frame)
        return;
    if (message && frame->isChild(message.get()))
        frame->removeView(message.get(), true);
    auto* overlay = new CMessageOverlay(CPoint(frame->getWidth() / 2, frame->getHeight() / 2), text);
    message = SharedPointer<CMessageOverlay>(overlay);
    frame->addView(overlay);
}

} // namespace Steinberg::Vst
