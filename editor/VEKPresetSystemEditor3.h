#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "editor/PresetBarControl.h"
#include "platform/gui/CColor.h"
#include "platform/gui/CControlListener.h"
#include "platform/gui/CPoint.h"
#include "platform/gui/CRect.h"
#include "platform/gui/SharedPointer.h"
#include "platform/gui/VSTGUIEditor.h"
#include "platform/system/SystemDialogs.h"
#include "shell/ParameterNoticeReceiver.h"

namespace VSTGUI {
class COptionMenu;
class CViewContainer;
} // namespace VSTGUI
class CVKRockerSwitch;
class CSaveLoadButton;
class CVEKTextEdit;
class CVKKickButton;
class CMessageOverlay;

namespace Steinberg::Vst {

class VEKPresetSystemController3;

// The editor's base: joins the view to the controller, keeps the size limits
// and owns the preset bar along the bottom, whose gestures become preset
// store calls and notices that refresh every open editor's bar. The bar is
// one table: a row per control says where it sits, what it looks like, what
// a change of it does, what its notice refreshes and whether the hover test
// lights it.
class VEKPresetSystemEditor3 : public VSTGUIEditor, public VSTGUI::CControlListener, public ParameterNoticeReceiver {
public:
    // The manual, relative to the user's home folder.
    static constexpr const char* kManualPath = "Documents/VEK K84 Manual.pdf";

    // The bar's controls by tag; each tag is also the notice its action
    // sends through the controller to every open editor.
    enum PresetBarTag : int32 {
        kTagName = 1000,
        kTagStep = 1001,
        kTagLoadBank = 1002,
        kTagSaveBank = 1003,
        kTagLoadPreset = 1004,
        kTagSavePreset = 1005,
        kTagMenu = 1012,
        kTagDefaultBank = 1013,
        kTagDefaultPreset = 1014,
        kTagStoreA = 1015,
        kTagStoreB = 1016,
        kTagRecallA = 1017,
        kTagRecallB = 1018,
        kTagManual = 1020,
    };
    static_assert(kTagName == Edition::kIdPresetBarFirst && kTagManual == Edition::kIdPresetBarLast);
    static_assert(kTagLoadBank == Edition::kIdPresetNamesChanged, "a bank load refreshes every name");

    explicit VEKPresetSystemEditor3(EditController* controller);
    ~VEKPresetSystemEditor3() override;

    tresult canResize() override { return kResultOk; }
    tresult checkSizeConstraint(ViewRect* rect) override;
    bool open(void* parent, const VSTGUI::PlatformType& platformType) override;
    void close() override;
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;

    void valueChanged(VSTGUI::CControl* control) override;
    void controlBeginEdit(VSTGUI::CControl* control) override;
    void controlEndEdit(VSTGUI::CControl* control) override;

    virtual void loadBank(bool reversed);
    virtual void saveBank();
    virtual void loadPreset(bool reversed);
    virtual void savePreset();

    void openPresetBar(VSTGUI::CViewContainer* frame);
    void closePresetBar();
    void setParameter(ParamID id, ParamValue value) override;
    bool setEditorSizeConstrains(const VSTGUI::CPoint& min, const VSTGUI::CPoint& max);
    bool requestResize(const VSTGUI::CPoint& size);
    void getEditorSizeConstrains(VSTGUI::CPoint& min, VSTGUI::CPoint& max) const;
    void init();
    void initPresetBar();

    // Tests put a fake in place of the platform's dialogs.
    void setSystemDialogs(std::unique_ptr<SystemDialogs> replacement) { dialogs = std::move(replacement); }

    // The bar's control with the tag, null while the bar is closed or for
    // another tag; and the rectangle its row gives it in the frame.
    VSTGUI::CControl* presetBarControl(int32 tag) const;
    static VSTGUI::CRect presetBarRect(int32 tag);
    // The tags the hover test lights, in the order it tries them: from left
    // to right, so that where two controls touch, the left one answers.
    static std::vector<int32> presetBarHoverOrder();

protected:
    VEKPresetSystemController3* store() const;

    VSTGUI::CColor barFontColor;
    VSTGUI::CPoint minSize;
    VSTGUI::CPoint maxSize;

private:
    // The name field, the preset menu, the previous/next rocker, a load or
    // save button, a button acting on a click or on a double click only.
    enum class Kind { Field, Menu, Rocker, File, Click, DoubleClick };
    // What the control's notice refreshes in every open bar: nothing; the
    // current entry's name, with the notice's value in the name field; the
    // current entry; which entry is chosen; every entry.
    enum class Notice { None, Name, Entry, Chosen, Bank };
    using Action = void (VEKPresetSystemEditor3::*)(VSTGUI::CControl& control);
    // From the bar's top edge, which lies at 488 in the full edition's frame
    // and at 463 in the stereo edition's.
    struct Rect {
        VSTGUI::CCoord left, top, right, bottom;
    };
    struct Row {
        int32 tag;
        Rect rect;
        int32 image;
        Kind kind;
        Action action;
        Notice notice;
        bool hinted;
    };
    static constexpr int kRowCount = 14;
    // In the order the controls are added: a later one lies on top.
    static const Row kPresetBar[kRowCount];
    static const Row* rowOf(int32 tag);
    static int rowIndexOf(int32 tag);

    VSTGUI::CControl* makeControl(const Row& row, VSTGUI::CViewContainer* container, int32 current,
                                  const char* name);
    VSTGUI::CControl* makeNameField(const VSTGUI::CRect& rect, VSTGUI::CViewContainer* container, int32 current,
                                    const char* name);
    VSTGUI::CControl* makePresetMenu(const VSTGUI::CRect& rect, VSTGUI::CViewContainer* container, int32 current);

    // The rows' actions.
    void onName(VSTGUI::CControl& control);
    void onStep(VSTGUI::CControl& control);
    void onLoadBank(VSTGUI::CControl& control);
    void onSaveBank(VSTGUI::CControl& control);
    void onLoadPreset(VSTGUI::CControl& control);
    void onSavePreset(VSTGUI::CControl& control);
    void onMenu(VSTGUI::CControl& control);
    void onDefaultBank(VSTGUI::CControl& control);
    void onDefaultPreset(VSTGUI::CControl& control);
    void onStoreA(VSTGUI::CControl& control);
    void onStoreB(VSTGUI::CControl& control);
    void onRecallA(VSTGUI::CControl& control);
    void onRecallB(VSTGUI::CControl& control);
    void onManual(VSTGUI::CControl& control);

    void sendNotice(ParamID tag, ParamValue value = 0.0);
    void dropNameTypedForAnotherPreset();
    // Shows in the bar what the notice changed.
    void refresh(Notice notice, float value);
    void showInNameField(float value, const std::string& name);
    void showPreset(int32 preset, bool renameAll, float fieldValue);
    void chooseAndLoad(bool bank, bool reversed);
    void loadChosen(bool bank, bool reversed, const std::string& path);
    void chooseAndSave(bool bank);
    void proposeSaveTarget(FileRequest& request, bool bank);
    void saveChosen(bool bank, const std::string& chosen);
    void askToReplace(bool bank, const std::string& path);
    void saveTo(bool bank, const std::string& path);
    void keepOrRemoveDefault(bool bank, bool remove);
    // action: what was asked of the settings, as in "store memory A".
    void tellIfFailed(bool succeeded, const std::string& action);
    // reason: why it could not be opened, a line of its own under its name.
    void tellManualFailure(const std::string& reason);
    void alert(const std::string& text);
    void keepDialogsAboveTheHost();
    void showMessage(const std::string& text);

    std::unique_ptr<SystemDialogs> dialogs;
    // The message shown in the editor's window, kept while the bar is open.
    VSTGUI::SharedPointer<CMessageOverlay> message;
    // One slot per row; the frame owns the controls.
    VSTGUI::CControl* controls[kRowCount] = {};
    // The name the name field shows, and the store's count of switches when
    // it was read.
    std::string shownName;
    uint32 shownSwitches = 0;

protected:
    // The controls by name.
    PresetBarControl<CVEKTextEdit> nameField{controls[rowIndexOf(kTagName)]};
    PresetBarControl<VSTGUI::COptionMenu> presetMenu{controls[rowIndexOf(kTagMenu)]};
    PresetBarControl<CVKRockerSwitch> rocker{controls[rowIndexOf(kTagStep)]};
    PresetBarControl<CSaveLoadButton> loadBankButton{controls[rowIndexOf(kTagLoadBank)]};
    PresetBarControl<CSaveLoadButton> saveBankButton{controls[rowIndexOf(kTagSaveBank)]};
    PresetBarControl<CVKKickButton> defaultBankButton{controls[rowIndexOf(kTagDefaultBank)]};
    PresetBarControl<CSaveLoadButton> loadPresetButton{controls[rowIndexOf(kTagLoadPreset)]};
    PresetBarControl<CSaveLoadButton> savePresetButton{controls[rowIndexOf(kTagSavePreset)]};
    PresetBarControl<CVKKickButton> defaultPresetButton{controls[rowIndexOf(kTagDefaultPreset)]};
    PresetBarControl<CVKKickButton> recallAButton{controls[rowIndexOf(kTagRecallA)]};
    PresetBarControl<CVKKickButton> storeAButton{controls[rowIndexOf(kTagStoreA)]};
    PresetBarControl<CVKKickButton> recallBButton{controls[rowIndexOf(kTagRecallB)]};
    PresetBarControl<CVKKickButton> storeBButton{controls[rowIndexOf(kTagStoreB)]};
    PresetBarControl<CVKKickButton> manualButton{controls[rowIndexOf(kTagManual)]};
};

} // namespace Steinberg::Vst
