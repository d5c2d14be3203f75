#include "editor/VEKPresetSystemEditor3.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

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
#include "platform/system/HomeFolder.h"
#include "platform/system/ReadableFile.h"
#include "platform/system/SpawnedDialogs.h"
#include "platform/vst3/IPlugFrame.h"
#include "shell/FileHelpers.h"
#include "shell/VEKPresetSystemController3.h"

using namespace VSTGUI;

namespace Steinberg::Vst {

namespace {

// The stereo edition's window is shorter: its bar sits 25 pixels higher.
constexpr CCoord kBarTop = Edition::kIsStereo ? 463 : 488;
constexpr int kLastPreset = Edition::kPresetCount - 1;
constexpr char kNoOpener[] = "No program could open it.";
constexpr char kNoDialogProgram[] = "No dialog program could be started.\n"
                                   "Install zenity (or kdialog) to load and save files.";

// The bar's embedded images, frames of equal height stacked top to bottom;
// the name field and the menu show the frame's background instead.
constexpr int32 kNoImage = 0;
constexpr int32 kManualImage = 989;
constexpr int32 kLoadImage = 990;
constexpr int32 kSaveImage = 991;
constexpr int32 kBankImage = 992;
constexpr int32 kPresetImage = 993;
constexpr int32 kRockerImage = 995;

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
    char name[Edition::kPresetNameBytes];
    readRecordName(record, name);
    return std::string(name, strnlen(name, sizeof name));
}

// What the user reads under a file's name, or an entry's, to learn why it
// could not be loaded or saved; empty when there is nothing more to say.
std::string reasonOf(const FileFailure& failure, bool bank, bool reversed)
{
    switch (failure.kind) {
    case FileFailure::Kind::NotOurs:
        return std::string("It is not a ") + (bank ? "bank" : "preset") + " file of " + Edition::kProductName + ".";
    case FileFailure::Kind::OtherEdition:
        return std::string("It is a file of ") + Edition::kOtherProductName + ", not of " + Edition::kProductName
               + ".";
    case FileFailure::Kind::OtherKind:
        return bank ? "It is a preset file, not a bank file." : "It is a bank file, not a preset file.";
    case FileFailure::Kind::Damaged:
        return reversed ? "It is damaged, or its bytes are not in the reversed order." : "It is damaged or incomplete.";
    case FileFailure::Kind::System:
        return failure.error ? std::strerror(failure.error) : "";
    // Under the settings folder's name, the entry tells which file to look at.
    case FileFailure::Kind::NotRegularFile:
        return failure.entry ? std::string("Its entry \"") + failure.entry + "\" is not a regular file."
                             : "It is not a regular file.";
    // Two lines, each short enough for the editor's own message box.
    case FileFailure::Kind::NoPreferencesFolder:
        return std::string(Edition::kProductName)
               + " has no folder for its settings:\nneither XDG_CONFIG_HOME nor HOME names one.";
    case FileFailure::Kind::None:
        break;
    }
    return {};
}

// Why the file at path cannot be handed to an opener, found without opening
// it (a FIFO would hold whoever opens it); empty when it can.
std::string whyNotADocument(const std::string& path)
{
    switch (readableKindAt(path)) {
    case ReadableFile::Kind::Unopened:
        return errno == ENOENT || errno == ENOTDIR ? "The file is missing." : std::strerror(errno);
    case ReadableFile::Kind::Folder:
        return std::strerror(EISDIR);
    case ReadableFile::Kind::Special:
        return "It is a FIFO, a device or a socket, not a document.";
    case ReadableFile::Kind::Regular:
        break;
    }
    return {};
}

// Whatever stands at path, a dangling link included: a save there replaces it.
bool somethingIsAt(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

std::string withReason(const std::string& headline, const std::string& reason)
{
    return reason.empty() ? headline : headline + "\n" + reason;
}

std::string fileAlert(const char* verb, bool bank, const std::string& path, const std::string& reason)
{
    return withReason(std::string("Could not ") + verb + (bank ? " bank" : " preset") + " file:\n\"" + path + "\"",
                      reason);
}

// The first lines of the alert for a default or a memory that could not be
// stored or removed: with the settings folder, so that the user knows where
// to look for a full disk or a missing permission.
std::string settingsAlert(const std::string& action, const std::string& folder)
{
    return "Could not " + action + (folder.empty() ? "." : " in the settings folder:\n\"" + folder + "\"");
}

char asciiLowerCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The name ending in exactly one "." and the extension, of whatever length.
// An ending typed in another case is the extension, and stays as typed; a
// name that ends in a dot lacks only the extension.
std::string withExtension(const std::string& name, const std::string& extension)
{
    std::string typed = name;
    if (!typed.empty() && typed.back() == '.')
        typed.pop_back();
    // The ending is looked for in a lower-case copy, as long as the name:
    // a result no longer than the name means it had the ending, and is the
    // name up to its first one.
    std::vector<char> buffer(typed.size() + extension.size() + 2, 0);
    std::transform(typed.begin(), typed.end(), buffer.begin(), asciiLowerCase);
    forceExtension(buffer.data(), buffer.size(), extension.c_str());
    const size_t forcedLength = std::strlen(buffer.data());
    return forcedLength <= typed.size() ? typed.substr(0, forcedLength) : typed + "." + extension;
}

// A preset's name as a file name the user sees: a slash or a control
// character becomes "-", and leading dots and spaces go.
std::string visibleFileName(const std::string& name)
{
    std::string visible;
    for (const char c : name)
        visible += c == '/' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '-' : c;
    visible.erase(0, visible.find_first_not_of(". "));
    visible.erase(visible.find_last_not_of(' ') + 1);
    return visible;
}

// Where a file dialog opens: the folder of the last file used while it is
// one (it may have been removed, or a drive taken away, since), else the
// user's home rather than whatever folder the host was started from.
std::string startFolder(const char* remembered)
{
    return remembered[0] && readableKindAt(remembered) == ReadableFile::Kind::Folder ? remembered : homeFolder();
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
    if (frame->open(parent, platformType))
        return true;
    close();
    return false;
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

// The preset bar.
using E = VEKPresetSystemEditor3;
const E::Row E::kPresetBar[kRowCount] = {
    // tag              rectangle          image         kind               action               its notice      hinted
    {kTagName,          {139, 0, 255, 14}, kNoImage,     Kind::Field,       &E::onName,          Notice::Name,   false},
    {kTagMenu,          {258, 0, 270, 12}, kNoImage,     Kind::Menu,        &E::onMenu,          Notice::Chosen, false},
    {kTagStep,          {271, 1, 302, 15}, kRockerImage, Kind::Rocker,      &E::onStep,          Notice::Chosen, true},
    {kTagLoadBank,      {53, 1, 65, 15},   kLoadImage,   Kind::File,        &E::onLoadBank,      Notice::Bank,   true},
    {kTagSaveBank,      {2, 1, 14, 15},    kSaveImage,   Kind::File,        &E::onSaveBank,      Notice::None,   true},
    {kTagDefaultBank,   {15, 0, 51, 15},   kBankImage,   Kind::DoubleClick, &E::onDefaultBank,   Notice::Bank,   true},
    {kTagLoadPreset,    {120, 1, 132, 15}, kLoadImage,   Kind::File,        &E::onLoadPreset,    Notice::Entry,  true},
    {kTagSavePreset,    {68, 1, 80, 15},   kSaveImage,   Kind::File,        &E::onSavePreset,    Notice::None,   true},
    {kTagDefaultPreset, {79, 0, 121, 15},  kPresetImage, Kind::DoubleClick, &E::onDefaultPreset, Notice::Bank,   true},
    {kTagRecallA,       {327, 1, 339, 15}, kLoadImage,   Kind::Click,       &E::onRecallA,       Notice::Entry,  true},
    {kTagStoreA,        {304, 1, 316, 15}, kSaveImage,   Kind::Click,       &E::onStoreA,        Notice::None,   true},
    {kTagRecallB,       {366, 1, 378, 15}, kLoadImage,   Kind::Click,       &E::onRecallB,       Notice::Entry,  true},
    {kTagStoreB,        {344, 1, 356, 15}, kSaveImage,   Kind::Click,       &E::onStoreB,        Notice::None,   true},
    {kTagManual,        {378, 0, 390, 15}, kManualImage, Kind::Click,       &E::onManual,        Notice::None,   true},
};

int VEKPresetSystemEditor3::rowIndexOf(int32 tag)
{
    for (int i = 0; i < kRowCount; ++i)
        if (kPresetBar[i].tag == tag)
            return i;
    return -1;
}

const VEKPresetSystemEditor3::Row* VEKPresetSystemEditor3::rowOf(int32 tag)
{
    const int index = rowIndexOf(tag);
    return index < 0 ? nullptr : &kPresetBar[index];
}

CControl* VEKPresetSystemEditor3::presetBarControl(int32 tag) const
{
    const int index = rowIndexOf(tag);
    return index < 0 ? nullptr : controls[index];
}

CRect VEKPresetSystemEditor3::presetBarRect(int32 tag)
{
    const Row* row = rowOf(tag);
    return row ? CRect(row->rect.left, kBarTop + row->rect.top, row->rect.right, kBarTop + row->rect.bottom) : CRect();
}

std::vector<int32> VEKPresetSystemEditor3::presetBarHoverOrder()
{
    std::vector<const Row*> hinted;
    for (const Row& row : kPresetBar)
        if (row.hinted)
            hinted.push_back(&row);
    std::sort(hinted.begin(), hinted.end(), [](const Row* a, const Row* b) {
        return a->rect.left < b->rect.left || (a->rect.left == b->rect.left && a < b);
    });
    std::vector<int32> order;
    for (const Row* row : hinted)
        order.push_back(row->tag);
    return order;
}

void VEKPresetSystemEditor3::openPresetBar(CViewContainer* container)
{
    VEKPresetSystemController3* presets = store();
    if (!container || !presets)
        return;
    shownSwitches = presets->getPresetSwitches();
    const int32 current = presets->getPresetNo();
    char name[Edition::kPresetNameBytes + 1] = {};
    presets->getPresetName(name);
    shownName = name;
    for (int i = 0; i < kRowCount; ++i) {
        controls[i] = makeControl(kPresetBar[i], container, current, name);
        container->addView(controls[i]);
    }
}

// The controls take their own references to their images.
CControl* VEKPresetSystemEditor3::makeControl(const Row& row, CViewContainer* container, int32 current,
                                               const char* name)
{
    const CRect rect = presetBarRect(row.tag);
    if (row.kind == Kind::Field)
        return makeNameField(rect, container, current, name);
    if (row.kind == Kind::Menu)
        return makePresetMenu(rect, container, current);
    CBitmap* image = new CVEKBitmap(row.image);
    const CPoint origin(0, 0);
    const long frames = row.kind == Kind::Rocker ? 5 : 3;
    const long frameHeight = static_cast<long>(image->getHeight()) / frames;
    CControl* control = nullptr;
    if (row.kind == Kind::Rocker)
        control = new CVKRockerSwitch(rect, this, row.tag, frameHeight, image, origin, kHorizontal);
    else if (row.kind == Kind::File)
        control = new CSaveLoadButton(rect, this, row.tag, frameHeight, image, origin);
    else
        control = new CVKKickButton(rect, this, row.tag, frameHeight, image, origin,
                                    row.kind == Kind::DoubleClick);
    image->forget();
    return control;
}

// Centred on its row's middle line, one line of the bar's font high.
CControl* VEKPresetSystemEditor3::makeNameField(const CRect& rect, CViewContainer* container, int32 current,
                                                 const char* name)
{
    const CCoord halfHeight = kNormalFontSmall->getSize() / 2 + 2;
    const CCoord centre = (rect.top + rect.bottom) / 2;
    auto* field = new CVEKTextEdit(CRect(rect.left, centre - halfHeight, rect.right, centre + halfHeight), this,
                                   kTagName, name, container->getBackground(), 0, false);
    field->setBackOffset(field->getViewSize().getTopLeft());
    field->setBackColor(CColor(209, 227, 238, 255));
    field->setFont(kNormalFontSmall);
    field->setFontColor(barFontColor);
    field->setFrameColor(barFontColor);
    field->setHoriAlign(kCenterText);
    field->setWheelSteps(Edition::kPresetCount);
    field->setValue(fieldValue(current));
    field->setText(name);
    return field;
}

// Draws nothing of its own: a click on it opens the list of presets.
CControl* VEKPresetSystemEditor3::makePresetMenu(const CRect& rect, CViewContainer* container, int32 current)
{
    auto* menu = new COptionMenu(rect, this, kTagMenu, container->getBackground(), nullptr, 0);
    menu->setBackOffset(rect.getTopLeft());
    menu->setNbItemsPerColumn(12);
    menu->setStyle(kPopupStyle | kCheckStyle | kNoTextStyle | kNoDrawStyle);
    char title[Edition::kPresetNameBytes + 1] = {};
    for (int32 i = 0; i < Edition::kPresetCount; ++i) {
        store()->getPresetName(title, i);
        menu->addEntry(title);
    }
    menu->setCurrent(current);
    return menu;
}

// Closing ends whatever the bar started: a dialog answered later would act
// on an editor that is gone.
void VEKPresetSystemEditor3::closePresetBar()
{
    if (dialogs)
        dialogs->endAll();
    message = SharedPointer<CMessageOverlay>();
    std::fill(std::begin(controls), std::end(controls), nullptr);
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
    const Row* row = rowOf(control->getTag());
    if (!store() || !row)
        return;
    // Whatever the action does to the bar, the control lives until we return.
    SharedPointer<CControl> keep(control);
    (this->*row->action)(*control);
}

// A value off the current preset's comes from the wheel and switches; else
// the field holds a name, of which the store keeps what fits. A name left as
// it was shown, by Escape or unchanged, renames nothing: the host may have
// renamed the preset meanwhile.
void VEKPresetSystemEditor3::onName(CControl& control)
{
    VEKPresetSystemController3* presets = store();
    // The preset shown was switched, or its bank replaced, on another thread,
    // and the notice is still on its way: the value and the text stand for
    // a preset that is gone.
    if (presets->getPresetSwitches() != shownSwitches) {
        refresh(Notice::Bank, 0.f);
        return;
    }
    const int32 preset = presetOfFieldValue(control.getValue());
    if (preset != presets->getPresetNo()) {
        presets->setPresetNo(preset);
    } else if (auto* field = dynamic_cast<CVEKTextEdit*>(&control)) {
        if (shownName != field->getText())
            presets->setPresetName(field->getText());
    }
    sendNotice(kTagName, control.getValue());
}

// A step beyond either end applies the end preset again.
void VEKPresetSystemEditor3::onStep(CControl& control)
{
    VEKPresetSystemController3* presets = store();
    const float value = control.getValue();
    if (value != 0.5f) {
        const int32 current = presets->getPresetNo();
        const int32 preset = value > 0.5f ? std::min(current + 1, kLastPreset) : std::max(current - 1, 0);
        if (presetMenu)
            presetMenu->setCurrent(preset);
        char name[Edition::kPresetNameBytes + 1] = {};
        presets->getPresetName(name, preset);
        if (nameField)
            nameField->setText(name);
        presets->setPresetNo(preset);
    }
    sendNotice(kTagStep);
}

// A plain right click loads with the byte order reversed.
void VEKPresetSystemEditor3::onLoadBank(CControl& control)
{
    loadBank(control.getValue() == 0.5f);
}

void VEKPresetSystemEditor3::onSaveBank(CControl&)
{
    saveBank();
}

void VEKPresetSystemEditor3::onLoadPreset(CControl& control)
{
    loadPreset(control.getValue() == 0.5f);
}

void VEKPresetSystemEditor3::onSavePreset(CControl&)
{
    savePreset();
}

void VEKPresetSystemEditor3::onMenu(CControl&)
{
    if (presetMenu) {
        const auto chosen = static_cast<int32>(presetMenu->getValue() + 0.5f);
        presetMenu->setCurrent(chosen);
        const std::string title = presetMenu->getEntry(chosen);
        store()->setPresetNo(chosen);
        store()->setPresetName(title.c_str());
        if (nameField)
            nameField->setText(title.c_str());
    }
    sendNotice(kTagMenu);
}

void VEKPresetSystemEditor3::onDefaultBank(CControl& control)
{
    keepOrRemoveDefault(true, control.getValue() < 0.75f);
}

void VEKPresetSystemEditor3::onDefaultPreset(CControl& control)
{
    keepOrRemoveDefault(false, control.getValue() < 0.75f);
}

// The default buttons store the current bank or preset; with Command they
// remove it.
void VEKPresetSystemEditor3::keepOrRemoveDefault(bool bank, bool remove)
{
    VEKPresetSystemController3* presets = store();
    bool done = false;
    if (remove)
        done = bank ? presets->resetDefaultBank() : presets->resetDefaultPreset();
    else
        done = bank ? presets->saveDefaultBank() : presets->saveDefaultPreset();
    tellIfFailed(done, std::string(remove ? "remove" : "store") + " the default " + (bank ? "bank" : "preset"));
    sendNotice(bank ? kTagDefaultBank : kTagDefaultPreset);
}

void VEKPresetSystemEditor3::onStoreA(CControl&)
{
    tellIfFailed(store()->storeA(), "store memory A");
}

void VEKPresetSystemEditor3::onStoreB(CControl&)
{
    tellIfFailed(store()->storeB(), "store memory B");
}

void VEKPresetSystemEditor3::onRecallA(CControl&)
{
    store()->recallA();
    sendNotice(kTagRecallA);
}

void VEKPresetSystemEditor3::onRecallB(CControl&)
{
    store()->recallB();
    sendNotice(kTagRecallB);
}

void VEKPresetSystemEditor3::showInNameField(float value, const std::string& name)
{
    if (!nameField)
        return;
    nameField->setValue(value);
    nameField->setText(name.c_str());
    shownName = name;
}

void VEKPresetSystemEditor3::setParameter(ParamID id, ParamValue value)
{
    if (!store())
        return;
    dropNameTypedForAnotherPreset();
    if (const Row* row = rowOf(static_cast<int32>(id)))
        refresh(row->notice, static_cast<float>(value));
}

// A name is typed for the preset the field showed when it opened. Every
// switch, those of a loaded bank or chunk included, is followed by notices:
// at the first, what was typed for the preset before it goes, as with Escape.
void VEKPresetSystemEditor3::dropNameTypedForAnotherPreset()
{
    if (nameField && nameField->isBeingEdited() && store()->getPresetSwitches() != shownSwitches)
        nameField->dropEdit();
}

void VEKPresetSystemEditor3::refresh(Notice notice, float value)
{
    VEKPresetSystemController3* presets = store();
    if (!presetMenu)
        return;
    // Counted before the names are read: a switch made while they are read
    // is caught at its own notice.
    const uint32 switches = presets->getPresetSwitches();
    const int32 current = presets->getPresetNo();
    switch (notice) {
    case Notice::Name: showPreset(current, false, value); break;
    case Notice::Entry: showPreset(current, false, fieldValue(current)); break;
    case Notice::Chosen:
        presetMenu->setCurrent(current);
        showInNameField(fieldValue(current), presetMenu->getEntry(current));
        break;
    case Notice::Bank: showPreset(current, true, fieldValue(current)); break;
    case Notice::None: return;
    }
    shownSwitches = switches;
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
    request.directory = startFolder(presets->getSzDir());
    request.description = bank ? "VEK Bank" : "VEK Preset";
    request.extension = bank ? "vkb" : "vek";
    keepDialogsAboveTheHost();
    if (!dialogs->chooseFile(request,
                             [this, bank, reversed](const std::string& path) { loadChosen(bank, reversed, path); }))
        showMessage(kNoDialogProgram);
}

// A refused file changes nothing, and the user is told why.
void VEKPresetSystemEditor3::loadChosen(bool bank, bool reversed, const std::string& path)
{
    VEKPresetSystemController3* presets = store();
    if (!presets)
        return;
    if (bank ? presets->loadBank(path.c_str(), reversed) : presets->loadPreset(path.c_str(), reversed))
        sendNotice(bank ? kTagLoadBank : kTagLoadPreset);
    else
        alert(fileAlert("load", bank, path, reasonOf(presets->lastFailure(), bank, reversed)));
}

void VEKPresetSystemEditor3::chooseAndSave(bool bank)
{
    VEKPresetSystemController3* presets = store();
    if (!frame || !dialogs || !presets || dialogs->isDialogOpen())
        return;
    FileRequest request;
    request.mode = FileRequest::Mode::Save;
    request.title = bank ? "Save bank" : "Save preset";
    request.description = bank ? "VEK Bank" : "VEK Preset";
    request.extension = bank ? "vkb" : "vek";
    proposeSaveTarget(request, bank);
    keepDialogsAboveTheHost();
    if (!dialogs->chooseFile(request, [this, bank](const std::string& path) { saveChosen(bank, path); }))
        showMessage(kNoDialogProgram);
}

// The folder and name of the last file used, as the store remembers them;
// before there are any, a visible name in the user's home folder, so that
// a user who just confirms finds the file again.
void VEKPresetSystemEditor3::proposeSaveTarget(FileRequest& request, bool bank)
{
    VEKPresetSystemController3* presets = store();
    const char* folder = presets->getSzDir();
    const char* lastName = bank ? presets->getSzBankFile() : presets->getSzPresetFile();
    // An earlier version remembered a bare extension after a dialog with no name.
    const bool namesAFile = lastName[0] && lastName != "." + request.extension;
    if (folder[0] && namesAFile) {
        request.directory = startFolder(folder);
        request.defaultName = withExtension(lastName, request.extension);
        return;
    }
    // A bank is named after the edition whose files it is for, a preset after itself.
    char name[kPathBytes] = {};
    presets->getPresetName(name);
    std::string first = bank ? "" : visibleFileName(name);
    if (first.empty())
        first = std::string(Edition::kProductName) + (bank ? " bank" : " preset");
    request.directory = startFolder(folder);
    request.defaultName = withExtension(first, request.extension);
}

// The dialog asked before replacing the file it named; a file that only the
// forced extension leads to is asked about here, so that a name typed
// without it never overwrites a bank unasked.
void VEKPresetSystemEditor3::saveChosen(bool bank, const std::string& chosen)
{
    // Only the system limits the path's length.
    const std::string path = withExtension(chosen, bank ? "vkb" : "vek");
    if (path != chosen && somethingIsAt(path))
        askToReplace(bank, path);
    else
        saveTo(bank, path);
}

void VEKPresetSystemEditor3::askToReplace(bool bank, const std::string& path)
{
    keepDialogsAboveTheHost();
    const std::string question = std::string("The ") + (bank ? "bank" : "preset") + " file\n\"" + path
                                 + "\"\nalready exists. Do you want to replace it?";
    if (!dialogs->askToConfirm(Edition::kProductName, question, "Replace", [this, bank, path] { saveTo(bank, path); }))
        showMessage(kNoDialogProgram);
}

// A failed save leaves the folder and file name the store remembers as they
// were: the next dialog starts where the last good save went.
void VEKPresetSystemEditor3::saveTo(bool bank, const std::string& path)
{
    VEKPresetSystemController3* presets = store();
    if (!presets)
        return;
    if (!(bank ? presets->saveBank(path.c_str()) : presets->savePreset(path.c_str())))
        alert(fileAlert("save", bank, path, reasonOf(presets->lastFailure(), bank, false)));
}

void VEKPresetSystemEditor3::tellIfFailed(bool succeeded, const std::string& action)
{
    if (!succeeded)
        alert(withReason(settingsAlert(action, store()->getPreferencesFolder()),
                         reasonOf(store()->lastFailure(), false, false)));
}

// One opener at a time; a manual that is not there to be read is told at
// once, an opener's failure once it has ended.
void VEKPresetSystemEditor3::onManual(CControl& control)
{
    if (dialogs && !dialogs->isDialogOpen() && !dialogs->isOpening()) {
        const std::string path = homeFolder() + "/" + kManualPath;
        const std::string unreadable = whyNotADocument(path);
        if (!unreadable.empty())
            tellManualFailure(unreadable);
        else if (!dialogs->openDocument(path, [this](bool opened) {
                     if (!opened)
                         tellManualFailure(kNoOpener);
                 }))
            tellManualFailure(kNoOpener);
    }
    // A window that opens while the button is held may take its release.
    if (auto* button = dynamic_cast<CVKKickButton*>(&control)) {
        button->clearPressed();
        button->setDirty(true);
    }
}

void VEKPresetSystemEditor3::tellManualFailure(const std::string& reason)
{
    alert(withReason(std::string("Could not open manual file:\n~/\"") + kManualPath + "\"", reason));
}

// A file dialog opened meanwhile is not taken away for an alert; that alert,
// like one no program can show, appears in the editor's own window.
void VEKPresetSystemEditor3::alert(const std::string& text)
{
    if (dialogs && !dialogs->isDialogOpen()) {
        keepDialogsAboveTheHost();
        if (dialogs->showMessageAlert(Edition::kProductName, text))
            return;
    }
    showMessage(text);
}

// Asked at each dialog: the host may have moved the editor into another
// window since the last one.
void VEKPresetSystemEditor3::keepDialogsAboveTheHost()
{
    dialogs->attachTo(frame ? frame->getTopLevelWindow() : 0);
}

void VEKPresetSystemEditor3::showMessage(const std::string& text)
{
    if (!frame)
        return;
    if (message && frame->isChild(message.get()))
        frame->removeView(message.get(), true);
    auto* overlay = new CMessageOverlay(CRect(0, 0, frame->getWidth(), frame->getHeight()), text);
    message = SharedPointer<CMessageOverlay>(overlay);
    frame->addView(overlay);
}

} // namespace Steinberg::Vst
