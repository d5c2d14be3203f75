#pragma once

#include <memory>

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
// store calls and notices that refresh every open editor's bar.
class VEKPresetSystemEditor3 : public VSTGUIEditor, public VSTGUI::CControlListener, public ParameterNoticeReceiver {
public:
    // The manual, relative to the user's home folder.
    static constexpr const char* kManualPath = "Documents/VEK K84 Manual.pdf";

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

protected:
    VEKPresetSystemController3* store() const;

    VSTGUI::CColor barFontColor;
    VSTGUI::CPoint minSize;
    VSTGUI::CPoint maxSize;

    CVEKTextEdit* nameField = nullptr;
    VSTGUI::COptionMenu* presetMenu = nullptr;
    CVKRockerSwitch* rocker = nullptr;
    CSaveLoadButton* loadBankButton = nullptr;
    CSaveLoadButton* saveBankButton = nullptr;
    CVKKickButton* defaultBankButton = nullptr;
    CSaveLoadButton* loadPresetButton = nullptr;
    CSaveLoadButton* savePresetButton = nullptr;
    CVKKickButton* defaultPresetButton = nullptr;
    CVKKickButton* recallAButton = nullptr;
    CVKKickButton* storeAButton = nullptr;
    CVKKickButton* recallBButton = nullptr;
    CVKKickButton* storeBButton = nullptr;
    CVKKickButton* manualButton = nullptr;

private:
    void sendNotice(ParamID tag, ParamValue value = 0.0);
    void stepPreset(float rockerValue);
    void choosePresetFromMenu();
    void renameOrSwitch(const CVEKTextEdit& field);
    void showInNameField(float value, const std::string& name);
    void openManual();
    void showPreset(int32 preset, bool renameAll, float fieldValue);
    void chooseAndLoad(bool bank, bool reversed);
    void loadChosen(bool bank, bool reversed, const std::string& path);
    void chooseAndSave(bool bank);
    void saveChosen(bool bank, const std::string& chosen);
    void storeOrRemoveDefault(bool bank, bool remove);
    void tellIfFailed(bool succeeded, const char* failure);
    void tellManualMissing();
    void alert(const std::string& text);
    void showMessage(const std::string& text);

    std::unique_ptr<SystemDialogs> dialogs;
    // The message shown in the editor's window, kept while the bar is open.
    VSTGUI::SharedPointer<CMessageOverlay> message;
};

} // namespace Steinberg::Vst
