/*
 * Drives the editor's preset bar offscreen through gtest and checks what each user action leaves
 * behind. A fixture builds a BarStore (a VEKPresetSystemController3 whose preferences live in a
 * temporary folder) and opens a BarEditor on it. It gives the editor a FakeDialogs, then points
 * the store back at the editor so each preset-bar notice the store sends reaches the bar. Tests
 * press controls, or feed mouse and key events to the frame, and then read four things: the
 * presets the store switched to, the parameter ids it sent, what FakeDialogs recorded, and the
 * files on disk. Tests that need real child processes swap in SpawnedDialogs run with the
 * StandInDialog program, and call idle until that program starts or answers. The store is
 * initialized before the editor is built, and its pointer to the editor is cleared before the
 * editor is released.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/CMessageOverlay.h"
#include "editor/CSaveLoadButton.h"
#include "editor/CVKKickButton.h"
#include "editor/CVKRockerSwitch.h"
#include "editor/CVEKTextEdit.h"
#include "editor/VEKPresetSystemEditor3.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/COptionMenu.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/OptionMenuPopup.h"
#include "platform/system/FilePreferences.h"
#include "platform/system/SpawnedDialogs.h"
#include "shell/FactoryPresets.h"
#include "shell/VEKPresetSystemController3.h"
#include "shell/newpresetheader.h"
#include "tests/platform/gui/Keys.h"
#include "tests/support/SavedEnvironmentVariable.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/FifoOrDevice.h"
#include "tests/support/StandInDialog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/UnprivilegedUser.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Answers with the next chosen path, at once or at the next poll, and
// records what was asked.
class FakeDialogs : public SystemDialogs {
public:
    // Does nothing: the offscreen editor has no window to attach a dialog to.
    void attachTo(unsigned long) override {}
    // Records the request. With answersAtNextPoll set, it keeps the callback for poll(), so the
    // answer comes during a later idle call, as it would from a running dialog. Otherwise it
    // answers at once with answer, and never calls back when answer is empty, which the tests use
    // as a cancel. Returning true tells the editor the dialog started.
    bool chooseFile(const FileRequest& request, FileChosen chosen) override
    {
        requests.push_back(request);
        if (answersAtNextPoll)
            waiting = std::move(chosen);
        else if (answer)
            chosen(*answer);
        return true;
    }
    // Only records the alert; its title also goes to titles, so tests can check titles across
    // alerts and questions in the order they came.
    bool showMessageAlert(const std::string& title, const std::string& text) override
    {
        titles.push_back(title);
        alerts.push_back(text);
        return true;
    }
    // Stores the question as text plus " [label]", so one string checks both the wording and the
    // confirm button. The callback runs only when confirms is true; false acts as a cancel and
    // leaves the editor waiting for nothing.
    bool askToConfirm(const std::string& title, const std::string& text, const std::string& confirmLabel,
                      Confirmed confirmed) override
    {
        titles.push_back(title);
        questions.push_back(text + " [" + confirmLabel + "]");
        if (confirms)
            confirmed();
        return true;
    }
    // Records the path and reports the result set in opens at once, before returning.
    bool openDocument(const std::string& path, DocumentOpened done) override
    {
        opened.push_back(path);
        done(opens);
        return true;
    }
    // Both report false, so with this fake the editor never finds a dialog busy; the test that
    // buttons do nothing while a dialog runs uses SpawnedDialogs instead.
    bool isDialogOpen() const override { return false; }
    bool isOpening() const override { return false; }
    // std::exchange empties waiting before the callback runs, so each kept callback runs at most
    // once, and a callback that starts another dialog can store its own without it being wiped.
    // With no answer, the kept callback is dropped, as a cancel.
    void poll() override
    {
        if (FileChosen chosen = std::exchange(waiting, nullptr); chosen && answer)
            chosen(*answer);
    }
    // Drops the kept callback, so nothing answers after the editor has ended its dialogs.
    void endAll() override { waiting = nullptr; }

    // Set per test to delay the answer until the next poll instead of giving it inside chooseFile.
    bool answersAtNextPoll = false;
    FileChosen waiting;
    // The path handed to every dialog; empty means each dialog is cancelled.
    std::optional<std::string> answer;
    // Result handed to openDocument's callback; false makes every opener fail.
    bool opens = true;
    bool confirms = true;
    // Every file request in the order asked; tests read back() for the latest one.
    std::vector<FileRequest> requests;
    std::vector<std::string> questions;
    std::vector<std::string> alerts;
    // Of the alerts and questions, in the order they were started.
    std::vector<std::string> titles;
    std::vector<std::string> opened;
};

// The store with the factory bank that, like the controller, hands every
// notice back to the open editor.
class BarStore : public VEKPresetSystemController3 {
public:
    // The preferences are rooted at root; the fixture passes an empty root to model a host with no
    // folder for them.
    explicit BarStore(const std::string& root)
        : VEKPresetSystemController3(std::make_unique<FilePreferences>(root, Edition::kPreferencesApplicationId))
    {
    }
    // Fills the bank with the factory presets, so each test starts from the same names.
    void initPresets() override { writeFactoryPresets(getPrograms()); }
    // Records every preset number asked for, even a repeat of the current one, before the base
    // class applies it.
    void setPresetNo(int32 preset) override
    {
        switches.push_back(preset);
        VEKPresetSystemController3::setPresetNo(preset);
    }
    // Ids at or above kIdPresetBarFirst are recorded and, when an editor is connected, handed to
    // it first. The base call runs in every case, so the store's state changes even when editor is
    // null. The typed-name test uses that to model a notice that is still on its way to the
    // editor.
    tresult setParamNormalized(ParamID id, ParamValue value) override
    {
        if (id >= static_cast<ParamID>(Edition::kIdPresetBarFirst)) {
            notices.push_back(id);
            if (editor)
                editor->setParameter(id, value);
        }
        return VEKPresetSystemController3::setParamNormalized(id, value);
    }

    // Set only after the bar is open and cleared in the fixture's destructor before the editor is
    // released, so no notice reaches an editor that is gone.
    ParameterNoticeReceiver* editor = nullptr;
    std::vector<int32> switches;
    std::vector<ParamID> notices;
};

// Makes the editor's protected controls public, so tests can press them directly or find where
// they are drawn.
class BarEditor : public VEKPresetSystemEditor3 {
public:
    using VEKPresetSystemEditor3::VEKPresetSystemEditor3;
    using VEKPresetSystemEditor3::defaultBankButton;
    using VEKPresetSystemEditor3::defaultPresetButton;
    using VEKPresetSystemEditor3::loadBankButton;
    using VEKPresetSystemEditor3::loadPresetButton;
    using VEKPresetSystemEditor3::manualButton;
    using VEKPresetSystemEditor3::nameField;
    using VEKPresetSystemEditor3::presetMenu;
    using VEKPresetSystemEditor3::recallAButton;
    using VEKPresetSystemEditor3::rocker;
    using VEKPresetSystemEditor3::saveBankButton;
    using VEKPresetSystemEditor3::savePresetButton;
    using VEKPresetSystemEditor3::storeAButton;
    using VEKPresetSystemEditor3::storeBButton;
};

// The store is built from the already constructed folder, which its member order ensures. The
// editor is built on the store, then given the fake dialogs, then opened, and only then connected
// to the store's notices.
class PresetBarEditor : public ::testing::Test {
protected:
    // Without a root, as when no folder for the preferences can be found.
    explicit PresetBarEditor(bool hasPreferencesRoot = true)
        : store(hasPreferencesRoot ? folder / "preferences" : std::string())
    {
        // Initialized before the editor exists, so the editor is built on a store that is already
        // set up.
        store.initialize(nullptr);
        editor = new BarEditor(&store);
        // The editor takes ownership of the fake; dialogs keeps a plain pointer to it, valid while
        // the editor holds the fake and until a test hands the editor other dialogs.
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        editor->setSystemDialogs(std::move(fake));
        // Opened with no parent window on the offscreen platform; the frame that openPresetBar
        // needs exists only after this call.
        editor->open(nullptr, VSTGUI::PlatformType::kOffscreen);
        editor->openPresetBar(editor->getFrame());
        // Connected last, so notices sent while the bar is still being built are not forwarded.
        store.editor = editor;
    }
    // Undoes the constructor in reverse. Notices are cut off first, the bar is closed before the
    // editor, and the editor is released rather than deleted. The store is terminated last, since
    // the editor still refers to it while it closes.
    ~PresetBarEditor() override
    {
        store.editor = nullptr;
        editor->closePresetBar();
        editor->close();
        editor->release();
        store.terminate();
    }

    // A click that sends value on control, as the control itself does.
    void press(VSTGUI::CControl* control, float value)
    {
        // The same pair of calls a control makes on a click. In these tests 1.f is the plain
        // action and 0.5f the other one: the reversed-order bank load, or the removal of a
        // default.
        control->setValue(value);
        editor->valueChanged(control);
    }
    // The text the preset menu shows for that preset number.
    std::string entry(int32 preset) const { return editor->presetMenu->getEntry(preset); }
    std::string currentName()
    {
        // One byte larger than a name and zero-filled, so the text stays terminated even when the
        // store writes kPresetNameBytes characters.
        char name[Edition::kPresetNameBytes + 1] = {};
        store.getPresetName(name);
        return name;
    }
    // Runs one tick of the editor's timer at once, in the test's own thread, where dialog answers
    // and deferred work are picked up.
    void idle() { editor->notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer); }
    // The name field opened by a click, as the user opens it, and its keys.
    void clickTheName()
    {
        // The field's centre in its own coordinates, converted to frame coordinates because the
        // frame's platform handlers take frame points. Both down and up are sent, as a full click
        // opens the field.
        VSTGUI::CPoint where = editor->nameField->getViewSize().getCenter();
        editor->nameField->localToFrame(where);
        editor->getFrame()->platformOnMouseDown(where, VSTGUI::kLButton);
        editor->getFrame()->platformOnMouseUp(where, VSTGUI::kLButton);
    }
    void key(const VSTGUI::VstKeyCode& pressed)
    {
        // A copy, since platformOnKeyDown takes a non-const reference.
        VSTGUI::VstKeyCode copy = pressed;
        editor->getFrame()->platformOnKeyDown(copy);
    }
    void typeInTheName(const std::string& text)
    {
        // Each byte goes through unsigned char, so bytes above 127 do not turn into negative key
        // codes.
        for (const char c : text)
            key(characterKey(static_cast<unsigned char>(c)));
    }
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        // Every preset's name, in bank order, read from the store rather than from the menu.
        for (int32 preset = 0; preset < Edition::kPresetCount; ++preset) {
            char name[Edition::kPresetNameBytes + 1] = {};
            store.getPresetName(name, preset);
            all.push_back(name);
        }
        return all;
    }
    // The store's chunk, as a host keeps it, with another current preset.
    std::vector<char> chunkWithCurrent(int32 preset)
    {
        void* data = nullptr;
        // Copies the store's chunk out of the buffer that getVEKChunk points to.
        const int32 size = store.getVEKChunk(&data, false);
        std::vector<char> chunk(static_cast<char*>(data), static_cast<char*>(data) + size);
        // Writes the preset number over the currentPreset field of the newpresetheader, which
        // starts kChunkPrefixBytes into the chunk. Applying the result brings back the bank as it
        // was when the chunk was taken, with another preset current.
        std::memcpy(chunk.data() + Edition::kChunkPrefixBytes + offsetof(newpresetheader, currentPreset), &preset,
                    sizeof preset);
        return chunk;
    }
    // The open menu, or null.
    VSTGUI::OptionMenuPopup* clickPresetMenu()
    {
        // Clicks the menu's centre as a user would, with frame coordinates for the frame's
        // handlers.
        VSTGUI::CFrame* frame = editor->getFrame();
        VSTGUI::CPoint where = editor->presetMenu->getViewSize().getCenter();
        editor->presetMenu->localToFrame(where);
        frame->platformOnMouseDown(where, VSTGUI::kLButton);
        frame->platformOnMouseUp(where, VSTGUI::kLButton);
        // Null when the click opened no OptionMenuPopup.
        return dynamic_cast<VSTGUI::OptionMenuPopup*>(frame->getPopup());
    }

    // Each store or removal of an entry of the preferences: its button, the
    // value it sends and what it asks of the preferences.
    struct EntryChange {
        // The control pressed, with the value that picks a store or a removal.
        VSTGUI::CControl* button;
        float value;
        std::string action;
    };
    std::vector<EntryChange> entryChanges() const
    {
        // Tests index this list: 0 stores the default bank, 2 the default preset, 4 memory A and 5
        // memory B, while 1 and 3 are the two removals.
        return {
            {editor->defaultBankButton, 1.f, "store the default bank"},
            {editor->defaultBankButton, 0.5f, "remove the default bank"},
            {editor->defaultPresetButton, 1.f, "store the default preset"},
            {editor->defaultPresetButton, 0.5f, "remove the default preset"},
            {editor->storeAButton, 1.f, "store memory A"},
            {editor->storeBButton, 1.f, "store memory B"},
        };
    }
    // The first lines of the alert when it fails: they name the folder to look in.
    std::string entryAlertHeadline(const EntryChange& change) const
    {
        // For example, with the temporary folder at /t and the action "store memory A", this gives
        // Could not store memory A in the settings folder, a line break, and then /t/preferences/
        // and the application id in quotes.
        return "Could not " + change.action + " in the settings folder:\n\""
               + folder / ("preferences/" + std::string(Edition::kPreferencesApplicationId)) + "\"";
    }

    // Declared before store so it exists when the store's root is taken from it, and is removed
    // only after the store is gone.
    TemporaryFolder folder;
    BarStore store;
    BarEditor* editor;
    FakeDialogs* dialogs;
};

// A host started with neither $XDG_CONFIG_HOME nor a home folder.
class PresetBarEditorWithoutPreferencesFolder : public PresetBarEditor {
protected:
    // Passes false, so the store gets an empty preferences root.
    PresetBarEditorWithoutPreferencesFolder() : PresetBarEditor(false) {}
};

// A home folder of the test's own, with its Documents folder, where the
// manual belongs.
class PresetBarManual : public PresetBarEditor {
protected:
    // HOME is changed after the base fixture has built the store and the editor. savedHome is
    // declared before home, so HOME is restored only after the temporary home folder is removed.
    PresetBarManual()
    {
        ::setenv("HOME", home.path.c_str(), 1);
        std::filesystem::create_directory(home / "Documents");
    }

    // The manual's place under the test's home folder.
    std::string manual() const { return home / VEKPresetSystemEditor3::kManualPath; }
    // Writes a small file that starts like a PDF; its contents only need to exist and be readable.
    void writeManual() const { std::ofstream(manual()) << "%PDF-1.4\n"; }
    // The expected alert: the manual's path shown under ~/ in quotes, then the reason on a line of
    // its own.
    static std::string alertSaying(const std::string& reason)
    {
        return std::string("Could not open manual file:\n~/\"") + VEKPresetSystemEditor3::kManualPath + "\"\n"
               + reason;
    }

    const SavedEnvironmentVariable savedHome{"HOME"};
    TemporaryFolder home;
};

// The menu holds the whole bank, each entry showing the store's name for that preset, with the
// store's current preset chosen.
TEST_F(PresetBarEditor, MenuShowsTheBankWithTheCurrentPresetChecked)
{
    char name[Edition::kPresetNameBytes + 1];
    store.getPresetName(name, 5);
    EXPECT_EQ(editor->presetMenu->getNbEntries(), Edition::kPresetCount);
    EXPECT_EQ(entry(5), name);
    EXPECT_EQ(editor->presetMenu->getCurrentIndex(), store.getPresetNo());
}

// After the switch, the editor is handed notice 1001, the one the rocker test sees after a switch,
// so the bar shows preset 3 before the new name is confirmed.
TEST_F(PresetBarEditor, ConfirmedNameIsCutToWhatTheStoreKeeps)
{
    store.setPresetNo(3);
    editor->setParameter(1001, 0.0);
    editor->nameField->setText("abcdefghijklmnopqrstuvwxyz0123");
    editor->valueChanged(editor->nameField);
    // A 30-character name comes back as its first 23 characters, both in the menu and in the
    // field.
    EXPECT_EQ(entry(3), "abcdefghijklmnopqrstuvw");
    EXPECT_STREQ(editor->nameField->getText(), "abcdefghijklmnopqrstuvw");
    // The rename sends exactly one notice, with id 1000.
    EXPECT_EQ(store.notices, std::vector<ParamID>{1000});
}

// The name is typed over preset 3. What may happen before Return or Escape:
// a switch, or a bank replaced, ends the field as Escape does and renames
// nothing; a rename or a value from the host is no switch. A notice still on
// its way (the host worked on another thread, and the next idle brings it)
// changes none of that.
TEST_F(PresetBarEditor, ATypedNameGoesToThePresetItWasTypedForOrNowhere)
{
    // Preset 0 is named for each file before it is saved. The bank file keeps preset 0 current
    // with its name, and the preset file keeps its own name. Preset 0 is then renamed Default.
    store.setPresetNo(0);
    store.setPresetName("From the bank file");
    ASSERT_TRUE(store.saveBank((folder / "bank.vkb").c_str()));
    store.setPresetName("From the preset file");
    ASSERT_TRUE(store.savePreset((folder / "preset.vek").c_str()));
    store.setPresetName("Default");
    // Taken after those renames, so factory[0] is Default; the two chunks below carry the same
    // names.
    const std::vector<std::string> factory = names();
    const std::vector<char> onFive = chunkWithCurrent(5);
    const std::vector<char> onThree = chunkWithCurrent(3);
    // Renames whatever preset is current and sends the names-changed notice, as a host's rename
    // would.
    auto hostRenames = [&] {
        store.setPresetName("The host's");
        store.setParamNormalized(Edition::kIdPresetNamesChanged, 0.0);
    };
    // The answer is kept for the next poll, so the file loads during idle() while the name field
    // is still open, as with a running dialog.
    auto loadFromDialog = [&](VSTGUI::CControl* button, const char* file) {
        dialogs->answersAtNextPoll = true;
        dialogs->answer = folder / file;
        press(button, 1.f);
        idle();
    };
    // delivered false keeps the notice from the editor while meanwhile runs; fieldEnded says
    // whether that alone ended the field; current and currentName are what the store holds after
    // the end key.
    const struct {
        const char* what;
        std::function<void()> meanwhile;
        bool delivered;
        VSTGUI::VstKeyCode end;
        bool fieldEnded;
        int32 current;
        std::string currentName;
    } cases[] = {
        {"the host applies a chunk on preset 5", [&] { store.setVEKChunk(onFive.data(), onFive.size(), false); },
         true, virtualKey(VKEY_RETURN), true, 5, factory[5]},
        {"the host applies a chunk on preset 3", [&] { store.setVEKChunk(onThree.data(), onThree.size(), false); },
         true, virtualKey(VKEY_RETURN), true, 3, factory[3]},
        {"a bank file's dialog answers", [&] { loadFromDialog(editor->loadBankButton, "bank.vkb"); }, true,
         virtualKey(VKEY_RETURN), true, 0, "From the bank file"},
        {"a preset file's dialog answers", [&] { loadFromDialog(editor->loadPresetButton, "preset.vek"); }, true,
         virtualKey(VKEY_RETURN), true, 3, "From the preset file"},
        {"the host renames preset 3", hostRenames, true, virtualKey(VKEY_RETURN), false, 3, "Typed"},
        {"the host renames preset 3, then Escape", hostRenames, true, virtualKey(VKEY_ESCAPE), false, 3,
         "The host's"},
        {"the host sets a value", [&] { editor->setParameter(0, 1.0); }, true, virtualKey(VKEY_RETURN), false, 3,
         "Typed"},
        {"the host applies a chunk on preset 5, unheard yet",
         [&] { store.setVEKChunk(onFive.data(), onFive.size(), false); }, false, virtualKey(VKEY_RETURN), false, 5,
         factory[5]},
        {"the host renames preset 3, unheard yet, then Escape", hostRenames, false, virtualKey(VKEY_ESCAPE), false,
         3, "The host's"},
    };
    // Each case starts again from the chunk on preset 3, so every case types over preset 3 with
    // the same bank.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store.setVEKChunk(onThree.data(), onThree.size(), false);
        dialogs->answersAtNextPoll = false;
        clickTheName();
        typeInTheName("Typed");
        ASSERT_TRUE(editor->nameField->isBeingEdited());
        // With the editor disconnected, the store changes but the bar hears nothing until the
        // notice sent at the end of the loop.
        store.editor = c.delivered ? editor : nullptr;
        c.meanwhile();
        store.editor = editor;
        // An ended field is no longer being edited, and the frame holds no open text field.
        EXPECT_EQ(editor->nameField->isBeingEdited(), !c.fieldEnded);
        EXPECT_EQ(editor->getFrame()->getTextField() == nullptr, c.fieldEnded);
        key(c.end);
        EXPECT_FALSE(editor->nameField->isBeingEdited());
        EXPECT_EQ(store.getPresetNo(), c.current);
        EXPECT_EQ(currentName(), c.currentName);
        const std::vector<std::string> after = names();
        // Typed appears in exactly one preset when the rename went through and in none otherwise.
        // For example, when a chunk moves the store to preset 5, the Return that follows renames
        // neither 3 nor 5.
        EXPECT_EQ(std::count(after.begin(), after.end(), "Typed"), c.currentName == "Typed" ? 1 : 0);
        // Once the notice has come, the bar shows the preset that stands.
        store.setParamNormalized(Edition::kIdPresetNamesChanged, 0.0);
        EXPECT_EQ(editor->nameField->getText(), c.currentName);
        EXPECT_EQ(editor->presetMenu->getCurrentIndex(), c.current);
    }
}

// The field's value maps the bank onto 0 to 1 as preset / (count − 1). Pressing 1.f switches to
// 23, pressing 0.f to 0, and one rocker step up from 0 gives preset 1, so the value reads 1/23.
TEST_F(PresetBarEditor, NameFieldValueEncodesThePresetAndTheWheelSwitches)
{
    store.setPresetNo(5);
    editor->setParameter(1001, 0.0);
    store.switches.clear();
    press(editor->nameField, 1.f);
    EXPECT_EQ(store.switches, std::vector<int32>{23});
    EXPECT_EQ(editor->nameField->getValue(), 1.f);
    EXPECT_EQ(editor->nameField->getText(), entry(23));

    store.switches.clear();
    press(editor->nameField, 0.f);
    EXPECT_EQ(store.switches, std::vector<int32>{0});
    press(editor->rocker, 1.f);
    EXPECT_EQ(editor->nameField->getValue(), 1.f / 23.f);
    EXPECT_EQ(editor->nameField->getText(), entry(1));
}

// From every preset, however it was reached, and along a walk of notches
// from one end to the other and back: each notch is one preset, the ends hold.
TEST_F(PresetBarEditor, EveryWheelNotchOverTheNameStepsOnePreset)
{
    // One wheel notch over the field's centre; returns the preset the store holds after it.
    const VSTGUI::CPoint where = editor->nameField->getViewSize().getCenter();
    auto notch = [&](float distance) {
        editor->nameField->onWheel(where, distance, VSTGUI::CButtonState());
        return store.getPresetNo();
    };
    for (int32 preset = 0; preset < Edition::kPresetCount; ++preset) {
        for (int32 step : {1, -1}) {
            // Each start is reached through the menu, so the wheel is checked after a menu choice,
            // not only after earlier notches.
            press(editor->presetMenu, static_cast<float>(preset));
            // At the ends the notch leaves the preset as it is: from 0 by −1 stays 0, and from the
            // last by +1 stays last.
            const int32 neighbour = std::clamp(preset + step, 0, Edition::kPresetCount - 1);
            EXPECT_EQ(notch(static_cast<float>(step)), neighbour) << "from " << preset << " by " << step;
            EXPECT_EQ(editor->nameField->getText(), entry(neighbour));
        }
    }

    // The walk starts on 0. With N presets, N notches up give 1 to N−1 and then N−1 again, and N
    // notches down give N−2 to 0 and then 0 again.
    press(editor->presetMenu, 0.f);
    std::vector<int32> walk;
    for (int32 i = 0; i < Edition::kPresetCount; ++i)
        walk.push_back(notch(1.f));
    for (int32 i = 0; i < Edition::kPresetCount; ++i)
        walk.push_back(notch(-1.f));
    std::vector<int32> expected;
    for (int32 preset = 1; preset < Edition::kPresetCount; ++preset)
        expected.push_back(preset);
    expected.push_back(Edition::kPresetCount - 1);
    for (int32 preset = Edition::kPresetCount - 2; preset >= 0; --preset)
        expected.push_back(preset);
    expected.push_back(0);
    EXPECT_EQ(walk, expected);
}

TEST_F(PresetBarEditor, RockerStepsAndStopsAtBothEnds)
{
    struct Case {
        int32 from;
        float value;
        int32 to;
    };
    // Pressing 1.f steps up and 0.f steps down. At preset 23 going up, or preset 0 going down, the
    // store is still asked for the same preset, so a switch and notice 1001 are recorded even with
    // no move.
    for (const Case& step : {Case{23, 1.f, 23}, Case{0, 0.f, 0}, Case{5, 1.f, 6}, Case{5, 0.f, 4}}) {
        store.setPresetNo(step.from);
        store.switches.clear();
        store.notices.clear();
        press(editor->rocker, step.value);
        EXPECT_EQ(store.switches, std::vector<int32>{step.to}) << step.from;
        EXPECT_EQ(editor->presetMenu->getCurrentIndex(), step.to);
        EXPECT_EQ(store.notices, std::vector<ParamID>{1001});
    }
}

TEST_F(PresetBarEditor, ChoosingTheCurrentMenuEntryAppliesItAgain)
{
    store.setPresetNo(7);
    store.switches.clear();
    // Choosing the entry that is already current still asks the store to switch, and the last
    // notice is 1012, not the rocker's 1001.
    press(editor->presetMenu, 7.f);
    EXPECT_EQ(store.switches, std::vector<int32>{7});
    EXPECT_EQ(store.notices.back(), 1012u);
}

TEST_F(PresetBarEditor, AClickOnTheMenuListsThePresetsAndChoosingEntryFiveMakesItCurrent)
{
    VSTGUI::OptionMenuPopup* popup = clickPresetMenu();
    ASSERT_NE(popup, nullptr);
    // The menu's popup lays the bank out in two columns.
    EXPECT_EQ(popup->getNbColumns(), 2);
    store.switches.clear();

    VSTGUI::CPoint onFive = popup->getEntryRect(5).getCenter();
    // A mouse-down alone on entry 5 chooses it and closes the popup; no mouse-up is sent.
    editor->getFrame()->platformOnMouseDown(onFive, VSTGUI::kLButton);
    EXPECT_EQ(editor->getFrame()->getPopup(), nullptr);
    EXPECT_EQ(store.switches, std::vector<int32>{5});
    EXPECT_EQ(store.getPresetNo(), 5);
    EXPECT_EQ(editor->presetMenu->getCurrentIndex(), 5);
    EXPECT_EQ(editor->nameField->getText(), entry(5));
    EXPECT_EQ(store.notices.back(), 1012u);
}

// The editor closes while its popup is still open; no switch or notice may come from the popup
// being torn down.
TEST_F(PresetBarEditor, ClosingTheEditorWhileTheMenuIsOpenChoosesNothing)
{
    ASSERT_NE(clickPresetMenu(), nullptr);
    store.switches.clear();
    store.notices.clear();
    editor->closePresetBar();
    editor->close();
    EXPECT_TRUE(store.switches.empty());
    EXPECT_TRUE(store.notices.empty());
}

TEST_F(PresetBarEditor, LoadBankAsksForBankFilesAndRightClickReversesTheOrder)
{
    store.setPresetName("Renamed");
    ASSERT_TRUE(store.saveBank((folder / "bank.vkb").c_str()));
    store.setPresetName("Other");

    // With no answer set, this dialog is cancelled; only the request's title and extension are
    // checked.
    press(editor->loadBankButton, 0.5f);
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].title, "Load bank (endian-reversed)");
    EXPECT_EQ(dialogs->requests[0].extension, "vkb");

    // The second press answers with the saved bank, so preset 0's name becomes Renamed again and
    // notice 1002 follows the load.
    dialogs->answer = folder / "bank.vkb";
    press(editor->loadBankButton, 1.f);
    EXPECT_EQ(dialogs->requests[1].title, "Load bank");
    EXPECT_EQ(entry(store.getPresetNo()), "Renamed");
    EXPECT_EQ(store.notices.back(), 1002u);
}

// A refused file is told with the reason in a user's words, changes nothing
// and leaves the folder and file names offered next as they were.
TEST_F(PresetBarEditor, AFailedLoadIsToldWithItsReasonAndChangesNothing)
{
    // The bank's bytes, and a copy whose first four bytes carry the other product's tag in place
    // of this edition's.
    const std::vector<char> bank = store.BankToBuffer();
    std::vector<char> otherEdition = bank;
    const int32_t otherTag = Edition::kOtherProductTag;
    std::memcpy(otherEdition.data(), &otherTag, sizeof otherTag);
    const std::string files = folder / "files/";
    // Files of the bank's extension that are not banks: a folder, a FIFO, random bytes the size of
    // a bank, the first 100 bytes of a bank, the other edition's bank. A good bank and a preset
    // are kept as well to load with the wrong button or order.
    std::filesystem::create_directories(files + "folder.vkb");
    ASSERT_EQ(::mkfifo((files + "fifo.vkb").c_str(), 0600), 0);
    writeWholeFile(files + "random.vkb", std::vector<char>(bank.size(), '\x5a'));
    writeWholeFile(files + "truncated.vkb", std::vector<char>(bank.begin(), bank.begin() + 100));
    writeWholeFile(files + "other.vkb", otherEdition);
    writeWholeFile(files + "bank.vkb", bank);
    writeWholeFile(files + "preset.vek", store.PresetToBuffer());
    // Saving kept.vkb and kept.vek sets the remembered folder and both file names that each case
    // checks are left alone.
    ASSERT_TRUE(store.saveBank((folder / "kept.vkb").c_str()));
    ASSERT_TRUE(store.savePreset((folder / "kept.vek").c_str()));
    const std::string edition = Edition::kProductName;
    const struct {
        const char* name;
        VSTGUI::CControl* button;
        float value;
        std::string reason;
    } cases[] = {
        {"random.vkb", editor->loadBankButton, 1.f, "It is not a bank file of " + edition + "."},
        {"truncated.vkb", editor->loadBankButton, 1.f, "It is damaged or incomplete."},
        {"bank.vkb", editor->loadBankButton, 0.5f, "It is damaged, or its bytes are not in the reversed order."},
        {"preset.vek", editor->loadBankButton, 1.f, "It is a preset file, not a bank file."},
        {"other.vkb", editor->loadBankButton, 1.f,
         std::string("It is a file of ") + Edition::kOtherProductName + ", not of " + edition + "."},
        {"folder.vkb", editor->loadBankButton, 1.f, "Is a directory"},
        {"fifo.vkb", editor->loadPresetButton, 1.f, "It is not a regular file."},
        {"missing.vkb", editor->loadBankButton, 1.f, "No such file or directory"},
        {"bank.vkb", editor->loadPresetButton, 1.f, "It is a bank file, not a preset file."},
        {"random.vkb", editor->loadPresetButton, 1.f, "It is not a preset file of " + edition + "."},
    };
    store.switches.clear();
    store.notices.clear();
    // The reasons are of two kinds: system error texts such as No such file or directory, and the
    // editor's own sentences. A good bank loaded in reversed byte order counts as damaged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool asBank = c.button == editor->loadBankButton;
        dialogs->alerts.clear();
        dialogs->answer = files + c.name;
        press(c.button, c.value);
        EXPECT_EQ(dialogs->alerts, std::vector<std::string>{std::string("Could not load ") +
                                                            (asBank ? "bank" : "preset") + " file:\n\"" + files +
                                                            c.name + "\"\n" + c.reason});
        EXPECT_TRUE(store.switches.empty());
        EXPECT_TRUE(store.notices.empty());
        // The remembered folder keeps its trailing slash, as the store stored it.
        EXPECT_EQ(store.getSzDir(), folder.path + "/");
        EXPECT_STREQ(store.getSzBankFile(), "kept.vkb");
        EXPECT_STREQ(store.getSzPresetFile(), "kept.vek");
    }
}

// Before any file was used, a save offers a name the user sees, in the home
// folder: the edition's for a bank, the current preset's for a preset. Once
// a file was used, its folder and name are offered.
TEST_F(PresetBarEditor, TheFirstSaveOffersAVisibleNameInTheHomeFolder)
{
    // HOME points to a fresh folder for this test only; savedHome restores it when the test ends.
    const SavedEnvironmentVariable savedHome("HOME");
    TemporaryFolder home;
    ::setenv("HOME", home.path.c_str(), 1);
    const std::string edition = Edition::kProductName;
    // Presses with no answer, so the save is cancelled and only what the dialog offered is read
    // back.
    auto offered = [&](VSTGUI::CControl* button) {
        press(button, 1.f);
        return std::pair{dialogs->requests.back().directory, dialogs->requests.back().defaultName};
    };
    using Offer = std::pair<std::string, std::string>;
    EXPECT_EQ(offered(editor->saveBankButton), (Offer{home.path, edition + " bank.vkb"}));
    const struct {
        const char* presetName;
        std::string fileName;
    } presets[] = {
        {"Vox", "Vox.vek"},
        {"Bass/Kick", "Bass-Kick.vek"},
        {".hidden ", "hidden.vek"},
        {" . ", edition + " preset.vek"},
        {"Kept.vek", "Kept.vek"},
    };
    for (const auto& preset : presets) {
        store.setPresetName(preset.presetName);
        EXPECT_EQ(offered(editor->savePresetButton), (Offer{home.path, preset.fileName})) << preset.presetName;
    }
    // Cancelled dialogs leave the remembered preset file name empty.
    EXPECT_STREQ(store.getSzPresetFile(), "") << "nothing is remembered before a file is used";

    // Saved as mine, with no extension, in the temporary folder: later offers name that folder and
    // add .vkb.
    ASSERT_TRUE(store.saveBank((folder / "mine").c_str()));
    EXPECT_EQ(offered(editor->saveBankButton), (Offer{folder.path + "/", "mine.vkb"}));
    store.setPresetName("Vox");
    // After a bank save, the preset dialog also opens in that folder and offers the current
    // preset's name.
    EXPECT_EQ(offered(editor->savePresetButton), (Offer{folder.path + "/", "Vox.vek"}));

    // An earlier version left names without their folder, and a bare
    // extension after any dialog that had no name: neither is offered.
    const std::string mine = folder.path + "/";
    const struct {
        std::string folder;
        const char* bankFile;
        const char* presetFile;
        Offer bank;
        Offer preset;
    } upgrades[] = {
        {"", "old.vkb", "old.vek", {home.path, edition + " bank.vkb"}, {home.path, "Vox.vek"}},
        {"", ".vkb", ".vek", {home.path, edition + " bank.vkb"}, {home.path, "Vox.vek"}},
        {mine, ".vkb", ".vek", {mine, edition + " bank.vkb"}, {mine, "Vox.vek"}},
    };
    for (const auto& upgrade : upgrades) {
        SCOPED_TRACE("\"" + upgrade.folder + "\" " + upgrade.bankFile);
        // Writes straight into the store's buffers to set values an earlier version could have
        // left. An empty folder falls back to home, and a bare extension to the edition's or the
        // preset's name.
        std::strcpy(store.getSzDir(), upgrade.folder.c_str());
        std::strcpy(store.getSzBankFile(), upgrade.bankFile);
        std::strcpy(store.getSzPresetFile(), upgrade.presetFile);
        EXPECT_EQ(offered(editor->saveBankButton), upgrade.bank);
        EXPECT_EQ(offered(editor->savePresetButton), upgrade.preset);
    }
}

// A load dialog opens where the last file was, and before any was used in
// the home folder, not in whatever folder the host was started from.
TEST_F(PresetBarEditor, ALoadDialogOpensInTheHomeFolderBeforeAnyFileWasUsed)
{
    const SavedEnvironmentVariable savedHome("HOME");
    TemporaryFolder home;
    ::setenv("HOME", home.path.c_str(), 1);
    auto openedIn = [&](VSTGUI::CControl* button) {
        press(button, 1.f);
        return dialogs->requests.back().directory;
    };
    EXPECT_EQ(openedIn(editor->loadBankButton), home.path);
    EXPECT_EQ(openedIn(editor->loadPresetButton), home.path);
    // Saving only a preset sets the folder that both load dialogs open in.
    ASSERT_TRUE(store.savePreset((folder / "mine.vek").c_str()));
    EXPECT_EQ(openedIn(editor->loadBankButton), folder.path + "/");
    EXPECT_EQ(openedIn(editor->loadPresetButton), folder.path + "/");
}

// A remembered folder that is no longer one: the dialogs open in the home
// folder, and a save still offers the remembered name.
TEST_F(PresetBarEditor, ADialogWhoseRememberedFolderIsNoLongerAFolderOpensInTheHomeFolder)
{
    const SavedEnvironmentVariable savedHome("HOME");
    TemporaryFolder home;
    ::setenv("HOME", home.path.c_str(), 1);
    const struct {
        const char* what;
        void (*put)(const std::string& path);
    } cases[] = {
        {"removed", [](const std::string& path) { std::filesystem::remove_all(path); }},
        {"a file", [](const std::string& path) { writeWholeFile(path, {'x'}); }},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }},
    };
    // Each case saves into this folder and then removes it, or puts a file or a FIFO in its place.
    const std::string remembered = folder / "remembered";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directory(remembered);
        ASSERT_TRUE(store.saveBank((remembered + "/mine.vkb").c_str()));
        std::filesystem::remove_all(remembered);
        c.put(remembered);
        // Both the load and the save dialogs open in the home folder, while the save still offers
        // the remembered mine.vkb.
        press(editor->loadBankButton, 1.f);
        EXPECT_EQ(dialogs->requests.back().directory, home.path);
        press(editor->saveBankButton, 1.f);
        EXPECT_EQ(dialogs->requests.back().directory, home.path);
        EXPECT_EQ(dialogs->requests.back().defaultName, "mine.vkb");
        // Clears the path so the next case can make the folder again.
        std::filesystem::remove_all(remembered);
    }
}

// The real dialogs with the stand-in in place of zenity, and no kdialog or opener.
std::unique_ptr<SpawnedDialogs> standInDialogs(const StandInDialog& standIn)
{
    // The file dialogs run the given program; the two other programs are names that cannot be
    // found, so they never run.
    return std::make_unique<SpawnedDialogs>(standIn.program(), "no-such-kdialog-here", "no-such-opener-here");
}

TEST_F(PresetBarEditor, AFileDialogRunsBesideTheIdleCallsAndTheBankLoadsOnItsAnswer)
{
    store.setPresetName("Renamed");
    ASSERT_TRUE(store.saveBank((folder / "bank.vkb").c_str()));
    store.setPresetName("Other");
    StandInDialog standIn;
    editor->setSystemDialogs(standInDialogs(standIn));

    // The press starts the dialog program and returns while it runs; stepUntil waits until the
    // program has started once.
    press(editor->loadBankButton, 1.f);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
    // Signal 0 only checks that the process still exists.
    EXPECT_EQ(kill(standIn.lastPid(), 0), 0) << "the click returned while the dialog runs";
    // Pressed while the dialog runs: these must start nothing more.
    press(editor->loadBankButton, 1.f);
    press(editor->savePresetButton, 1.f);
    press(editor->manualButton, 1.f);
    // Ten idle calls, each timed; none may take 500 ms or more, so no idle call waits for the
    // dialog's answer.
    auto slowest = std::chrono::steady_clock::duration::zero();
    for (int i = 0; i < 10; ++i) {
        const auto start = std::chrono::steady_clock::now();
        idle();
        slowest = std::max(slowest, std::chrono::steady_clock::now() - start);
    }
    EXPECT_LT(slowest, std::chrono::milliseconds(500)) << "no idle call waits for the dialog";
    EXPECT_EQ(standIn.starts(), 1) << "the file and manual buttons do nothing while a dialog is open";
    EXPECT_EQ(currentName(), "Other");

    // Once the program answers, later idle calls pick up the answer and load the bank, ending with
    // notice 1002.
    standIn.answer(folder / "bank.vkb");
    EXPECT_TRUE(stepUntil([&] { return entry(store.getPresetNo()) == "Renamed"; }, [&] { idle(); }));
    EXPECT_EQ(store.notices.back(), 1002u);
}

// Also when the program answered just before the editor closed.
TEST_F(PresetBarEditor, ClosingTheEditorEndsTheOpenDialogAndActsOnNoAnswer)
{
    store.setPresetName("Renamed");
    ASSERT_TRUE(store.saveBank((folder / "bank.vkb").c_str()));
    store.setPresetName("Other");
    // First with the program still waiting, then with it having answered and exited before the
    // editor closes.
    for (bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "answered" : "waiting");
        StandInDialog standIn;
        editor->setSystemDialogs(standInDialogs(standIn));
        press(editor->loadBankButton, 1.f);
        ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
        if (answered) {
            standIn.answer(folder / "bank.vkb");
            ASSERT_TRUE(stepUntil([&] { return standIn.lastHasEnded(); }, [] {}));
        }
        editor->closePresetBar();
        editor->close();
        // kill with signal 0 fails once the process has been ended and reaped.
        EXPECT_NE(kill(standIn.lastPid(), 0), 0) << "the dialog program was ended and reaped";

        // Reopening and calling idle five times must not apply an answer given before the close:
        // the preset keeps the name Other.
        editor->open(nullptr, VSTGUI::PlatformType::kOffscreen);
        editor->openPresetBar(editor->getFrame());
        for (int i = 0; i < 5; ++i)
            idle();
        EXPECT_EQ(currentName(), "Other");
    }
}

// The opener fails after a file dialog was opened: its alert does not take
// the dialog away but appears in the editor's own window.
TEST_F(PresetBarManual, AnAlertWhileAFileDialogIsOpenAppearsInTheEditorsWindow)
{
    writeManual();
    StandInDialog standIn;
    // The opener is false, which fails at once, so opening the manual gives an alert.
    editor->setSystemDialogs(std::make_unique<SpawnedDialogs>(standIn.program(), "no-such-kdialog-here", "false"));
    // The manual is asked for first and the file dialog then runs; the opener's alert comes while
    // that dialog is open.
    press(editor->manualButton, 1.f);
    press(editor->loadBankButton, 1.f);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [] {}));
    // Looks among the frame's views for a CMessageOverlay and returns its text, or an empty string
    // when there is none.
    auto shownMessage = [this] {
        VSTGUI::CFrame* frame = editor->getFrame();
        for (int32_t i = 0; i < frame->getNbViews(); ++i)
            if (auto* message = dynamic_cast<CMessageOverlay*>(frame->getView(i)))
                return message->getText();
        return std::string();
    };
    EXPECT_TRUE(stepUntil([&] { return !shownMessage().empty(); }, [&] { idle(); }));
    EXPECT_EQ(shownMessage(), alertSaying("No program could open it."));
    // The dialog program still ran only once: the alert did not end it or start another.
    EXPECT_EQ(standIn.starts(), 1);
}

// Only the system limits a path: one of over a thousand bytes through
// folders of allowed names is saved, a name over the system's limit is not.
TEST_F(PresetBarEditor, SavedPresetFilesEndInTheirExtensionAndOnlyTheSystemLimitsTheirPaths)
{
    // Five folders of 200 characters each make a path over 1024 bytes while every name stays
    // within the usual per-name limit.
    const std::string deep = folder / (std::string(200, 'd') + "/" + std::string(200, 'e') + "/" + std::string(200, 'f')
                                       + "/" + std::string(200, 'g') + "/" + std::string(200, 'h'));
    std::filesystem::create_directories(deep);
    struct Case {
        std::string chosen;
        std::string written;
    };
    // An extension in other letters is the extension; a final dot is not doubled.
    for (const Case& save : {Case{folder / "plain", folder / "plain.vek"}, Case{folder / "kept.vek", folder / "kept.vek"},
                             Case{folder / "up.VEK", folder / "up.VEK"}, Case{folder / "dot.", folder / "dot.vek"},
                             Case{deep + "/deep", deep + "/deep.vek"}}) {
        dialogs->answer = save.chosen;
        // The file written is the chosen one with .vek added, unless the name already ends in it
        // in any letter case. A name ending in a dot gets vek, not another dot.
        press(editor->savePresetButton, 1.f);
        EXPECT_TRUE(std::filesystem::exists(save.written)) << save.chosen;
    }
    ASSERT_GT(deep.size(), 1024u);
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_EQ(dialogs->requests.back().title, "Save preset");
    EXPECT_FALSE(std::filesystem::exists(folder / "plain"));

    // A single name of 1100 characters is over the system's limit for one name, so this save fails
    // with one alert.
    dialogs->answer = folder / std::string(1100, 'x');
    press(editor->savePresetButton, 1.f);
    // Five entries: plain.vek, kept.vek, up.VEK, dot.vek and the first deep folder, with no file
    // from the failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 5) << "only the saved files";
    EXPECT_EQ(dialogs->alerts.size(), 1u);
}

// The dialog asks before replacing the file it names. A name typed without
// the extension leads to another file: replacing that one is asked here, and
// a cancel leaves it, and the name the store remembers, as they were. An
// extension in capitals is the extension: the dialog asked about it.
TEST_F(PresetBarEditor, ANameTypedWithoutItsExtensionAsksBeforeReplacingTheFileItLeadsTo)
{
    // Typed indexes typedEnding: nothing, a final dot, the extension, or the extension in
    // capitals.
    enum class Typed { Bare, FinalDot, Whole, Capitals };
    const struct {
        const char* what;
        const char* name;
        Typed typed;
        bool fileThere;
        bool confirms;
        bool asked;
    } cases[] = {
        {"cancelled", "mine", Typed::Bare, true, false, true},
        {"confirmed", "mine", Typed::Bare, true, true, true},
        {"typed with a final dot", "mine", Typed::FinalDot, true, false, true},
        {"typed whole, so the dialog asked", "mine", Typed::Whole, true, false, false},
        {"typed in capitals, so the dialog asked", "mine", Typed::Capitals, true, false, false},
        {"no file there", "new", Typed::Bare, false, false, false},
    };
    for (bool bank : {true, false}) {
        VSTGUI::CControl* button = bank ? editor->saveBankButton : editor->savePresetButton;
        const std::string extension = bank ? ".vkb" : ".vek";
        const std::string capitals = bank ? ".VKB" : ".VEK";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what + extension);
            // The file the save actually writes to; in the capitals case it is the capitalised
            // name the user typed.
            const std::string target = folder / (c.name + (c.typed == Typed::Capitals ? capitals : extension));
            std::filesystem::remove(target);
            if (c.fileThere)
                writeWholeFile(target, {'o', 'l', 'd'});
            // The name the store remembers before this save, checked again when nothing was
            // written.
            const std::string rememberedBefore = bank ? store.getSzBankFile() : store.getSzPresetFile();
            dialogs->questions.clear();
            dialogs->confirms = c.confirms;
            const std::string typedEnding[] = {"", ".", extension, capitals};
            // The editor asks only when the typed name lacked the extension and the file it leads
            // to exists. A whole name, in any letter case, is one the dialog has already asked
            // about.
            dialogs->answer = folder / (c.name + typedEnding[static_cast<int>(c.typed)]);
            press(button, 1.f);
            const std::vector<std::string> question{std::string("The ") + (bank ? "bank" : "preset") + " file\n\""
                                                    + target + "\"\nalready exists. Do you want to replace it? [Replace]"};
            EXPECT_EQ(dialogs->questions, c.asked ? question : std::vector<std::string>{});
            // The old file holds 3 bytes, so a larger file means the save replaced it.
            const bool written = std::filesystem::file_size(target) > 3;
            EXPECT_EQ(written, !c.asked || c.confirms);
            if (!written) {
                EXPECT_EQ(bank ? store.getSzBankFile() : store.getSzPresetFile(), rememberedBefore);
            }
            EXPECT_TRUE(dialogs->alerts.empty());
        }
    }
}

// Like the file dialogs, the alert and the replace question bear a title:
// the edition's name.
TEST_F(PresetBarEditor, TheAlertAndTheReplaceQuestionBearTheEditionsName)
{
    // Each title must be the edition's name, one of two depending on kIsStereo.
    const std::string edition = Edition::kIsStereo ? "VEK K84se" : "VEK K84";
    dialogs->answer = folder / "missing.vkb";
    // The load fails, giving one alert; the bank save then finds mine.vkb there and asks, and the
    // question is cancelled.
    press(editor->loadBankButton, 1.f);
    writeWholeFile(folder / "mine.vkb", {'o', 'l', 'd'});
    dialogs->answer = folder / "mine";
    dialogs->confirms = false;
    press(editor->saveBankButton, 1.f);
    ASSERT_EQ(dialogs->alerts.size(), 1u);
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(dialogs->titles, (std::vector<std::string>{edition, edition}));
}

// Offering a remembered name with its extension leaves the name the store
// keeps as it was, even when the dialog is cancelled.
TEST_F(PresetBarEditor, ASaveDialogLeavesTheRememberedNameAsItWas)
{
    // The store remembers mine, not mine.vkb; the dialog offers the name with its extension, and
    // cancelling it leaves mine.
    ASSERT_TRUE(store.saveBank((folder / "mine").c_str()));
    press(editor->saveBankButton, 1.f);
    EXPECT_EQ(dialogs->requests.back().defaultName, "mine.vkb");
    EXPECT_STREQ(store.getSzBankFile(), "mine");
}

// Targets not even root may write: a missing folder, a folder that is a
// plain file, a folder in the file's place, a name over the system's limit.
// The alert says the system's reason under the file's name.
TEST_F(PresetBarEditor, AFailedSaveIsToldWithItsReasonAndTheRememberedFolderAndNameStay)
{
    // Folders named taken.vkb and taken.vek, so saving as taken with its extension meets a folder;
    // plain is a file standing where a folder is needed.
    std::filesystem::create_directory(folder / "taken.vkb");
    std::filesystem::create_directory(folder / "taken.vek");
    writeWholeFile(folder / "plain", {'x'});
    const struct {
        std::string target;
        const char* reason;
    } cases[] = {
        {folder / "missing/x", "No such file or directory"},
        {folder / "plain/x", "Not a directory"},
        {folder / "taken", "Is a directory"},
        {folder / std::string(300, 'n'), "File name too long"},
    };
    for (bool bank : {true, false}) {
        VSTGUI::CControl* button = bank ? editor->saveBankButton : editor->savePresetButton;
        const std::string extension = bank ? ".vkb" : ".vek";
        // A successful first save sets the remembered folder and name that every failed save below
        // must leave alone.
        dialogs->answer = folder / "kept";
        press(button, 1.f);
        ASSERT_TRUE(std::filesystem::exists(folder / ("kept" + extension)));
        const std::string keptFolder = store.getSzDir();
        const std::string keptName = bank ? store.getSzBankFile() : store.getSzPresetFile();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.target + extension);
            dialogs->alerts.clear();
            dialogs->answer = c.target;
            press(button, 1.f);
            // The alert names the target with the extension added, then the system's reason.
            EXPECT_EQ(dialogs->alerts, std::vector<std::string>{std::string("Could not save ") +
                                                                (bank ? "bank" : "preset") + " file:\n\"" +
                                                                c.target + extension + "\"\n" + c.reason});
            EXPECT_EQ(store.getSzDir(), keptFolder);
            EXPECT_EQ(bank ? store.getSzBankFile() : store.getSzPresetFile(), keptName);
        }
    }
}

// Every save of the bar, to files and to the preferences, on a full disk and
// on a read-only medium: each alert ends in the system's reason.
TEST_F(PresetBarEditor, OnAFullOrReadOnlyDiskEverySaveSaysWhyItFailed)
{
    const struct {
        SmallFileSystem::State state;
        const char* reason;
    } disks[] = {
        {SmallFileSystem::State::Full, "No space left on device"},
        {SmallFileSystem::State::ReadOnly, "Read-only file system"},
    };
    for (const auto& disk : disks) {
        SCOPED_TRACE(disk.reason);
        // The preferences live on the disk too.
        const SmallFileSystem mounted(folder / "preferences", disk.state);
        if (!mounted.isMounted())
            GTEST_SKIP() << mounted.whyNot();
        // The answer lies inside the mounted file system, so the bank and preset saves fail there.
        dialogs->answer = folder / "preferences/mine";
        const struct {
            VSTGUI::CControl* button;
            std::string headline;
        } saves[] = {
            {editor->saveBankButton, "Could not save bank file:\n\"" + folder / "preferences/mine.vkb\""},
            {editor->savePresetButton, "Could not save preset file:\n\"" + folder / "preferences/mine.vek\""},
            {editor->defaultBankButton, entryAlertHeadline(entryChanges()[0])},
            {editor->defaultPresetButton, entryAlertHeadline(entryChanges()[2])},
            {editor->storeAButton, entryAlertHeadline(entryChanges()[4])},
            {editor->storeBButton, entryAlertHeadline(entryChanges()[5])},
        };
        for (const auto& save : saves) {
            dialogs->alerts.clear();
            press(save.button, 1.f);
            EXPECT_EQ(dialogs->alerts, std::vector<std::string>{save.headline + "\n" + disk.reason});
        }
    }
}

// Every save of the bar through a link to a FIFO: the alert names the file,
// or the settings folder and the entry, and says that it is not a regular
// file; the FIFO stays as it was.
TEST_F(PresetBarEditor, ASaveOverAFifoIsToldThatTheTargetIsNotARegularFile)
{
    // The application's settings folder, where each entry is a link to the FIFO.
    const std::string settings = folder / "preferences/" + Edition::kPreferencesApplicationId;
    std::filesystem::create_directories(settings);
    const FifoOrDevice fifo(folder / "fifo", FifoOrDevice::Kind::Fifo);
    ASSERT_TRUE(fifo.isMade()) << fifo.whyNot();
    // Every target, files and entries alike, is a symbolic link to one FIFO, so the code must look
    // through the link before writing.
    for (const std::string& link : {folder / "mine.vkb", folder / "mine.vek", settings + "/DefaultBank",
                                    settings + "/DefaultPreset", settings + "/MemoAPreset", settings + "/MemoBPreset"})
        std::filesystem::create_symlink(fifo.path, link);
    dialogs->answer = folder / "mine";
    const std::string notRegular = "\nIt is not a regular file.";
    // For entries, the reason names the entry in quotes.
    const auto entryNotRegular = [](const char* entry) {
        return std::string("\nIts entry \"") + entry + "\" is not a regular file.";
    };
    const struct {
        VSTGUI::CControl* button;
        std::string alert;
    } saves[] = {
        {editor->saveBankButton, "Could not save bank file:\n\"" + folder / "mine.vkb\"" + notRegular},
        {editor->savePresetButton, "Could not save preset file:\n\"" + folder / "mine.vek\"" + notRegular},
        {editor->defaultBankButton, entryAlertHeadline(entryChanges()[0]) + entryNotRegular("DefaultBank")},
        {editor->defaultPresetButton, entryAlertHeadline(entryChanges()[2]) + entryNotRegular("DefaultPreset")},
        {editor->storeAButton, entryAlertHeadline(entryChanges()[4]) + entryNotRegular("MemoAPreset")},
        {editor->storeBButton, entryAlertHeadline(entryChanges()[5]) + entryNotRegular("MemoBPreset")},
    };
    for (const auto& save : saves) {
        dialogs->alerts.clear();
        press(save.button, 1.f);
        EXPECT_EQ(dialogs->alerts, std::vector<std::string>{save.alert});
        // The FIFO is neither replaced nor written to by any of the saves.
        EXPECT_TRUE(fifo.isUntouched());
    }
}

// A folder with a file inside stands where each entry's file belongs: it can
// be neither replaced nor removed.
TEST_F(PresetBarEditor, AFailedStoreOrRemovalOfADefaultOrAMemoryIsTold)
{
    // A folder holding a file stands where each entry file belongs, so neither a store nor a
    // removal can succeed.
    const std::string preferences = folder / "preferences/" + Edition::kPreferencesApplicationId;
    for (const char* entry : {"DefaultBank", "DefaultPreset", "MemoAPreset", "MemoBPreset"})
        std::filesystem::create_directories(preferences + "/" + entry + "/inside");
    for (const EntryChange& change : entryChanges()) {
        dialogs->alerts.clear();
        press(change.button, change.value);
        EXPECT_EQ(dialogs->alerts, std::vector<std::string>{entryAlertHeadline(change) + "\nIs a directory"});
    }
}

TEST_F(PresetBarEditorWithoutPreferencesFolder, EveryStoreOrRemovalOfADefaultOrAMemorySaysThereIsNoFolder)
{
    // With no preferences root, every store and removal gives the same reason, after the action.
    const std::string reason = std::string(Edition::kProductName)
                               + " has no folder for its settings:\nneither XDG_CONFIG_HOME nor HOME names one.";
    for (const EntryChange& change : entryChanges()) {
        dialogs->alerts.clear();
        press(change.button, change.value);
        EXPECT_EQ(dialogs->alerts, std::vector<std::string>{"Could not " + change.action + ".\n" + reason});
    }
}

TEST_F(PresetBarEditor, CancelledDialogChangesNothing)
{
    // With no answer, both dialogs are cancelled: no switch, and the temporary folder stays empty,
    // without even a preferences folder.
    press(editor->loadBankButton, 1.f);
    press(editor->savePresetButton, 1.f);
    EXPECT_EQ(dialogs->requests.size(), 2u);
    EXPECT_TRUE(store.switches.empty());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path));
}

TEST_F(PresetBarEditor, DefaultPresetIsStoredByDoubleClickAndRemovedWithCommand)
{
    // 1.f stores the default preset and 0.5f removes it; loadDefaultPreset reports whether one is
    // there to load. Two notices with id 1014 are recorded in all.
    press(editor->defaultPresetButton, 1.f);
    EXPECT_TRUE(store.loadDefaultPreset());
    press(editor->defaultPresetButton, 0.5f);
    EXPECT_FALSE(store.loadDefaultPreset());
    EXPECT_EQ(store.notices, (std::vector<ParamID>{1014, 1014}));
}

TEST_F(PresetBarEditor, RecallFromSlotAShowsTheRecalledName)
{
    store.setPresetName("Alpha");
    // Storing into memory A sends no notice; recalling it brings back Alpha and sends exactly
    // notice 1017.
    press(editor->storeAButton, 1.f);
    store.setPresetName("Beta");
    press(editor->recallAButton, 1.f);
    EXPECT_EQ(entry(store.getPresetNo()), "Alpha");
    EXPECT_EQ(store.notices, std::vector<ParamID>{1017});
}

TEST_F(PresetBarManual, TheManualOpensFromTheHomeFolderAndTheButtonIsDrawnReleased)
{
    writeManual();
    VSTGUI::CPoint where(380, 490);
    // Only a mouse-down reaches the button; opening happens on it, and the button is drawn
    // released without waiting for a mouse-up.
    editor->manualButton->onMouseDown(where, VSTGUI::CButtonState(VSTGUI::kLButton));
    EXPECT_EQ(dialogs->opened, std::vector<std::string>{manual()});
    EXPECT_TRUE(dialogs->alerts.empty());
    EXPECT_FALSE(editor->manualButton->isPressed()) << "drawn released without its mouse-up";
    EXPECT_TRUE(store.notices.empty());
}

// Whatever stands in the manual's place is looked at, never opened, before
// an opener is given it: only a file that can be read is.
TEST_F(PresetBarManual, AManualThatCannotBeOpenedIsToldWithTheReasonOnALineOfItsOwn)
{
    const struct {
        const char* what;
        void (*put)(const std::string& path);
        bool handedToTheOpener;
        const char* reason;
    } cases[] = {
        {"no program opens it", [](const std::string& path) { std::ofstream(path) << "%PDF"; }, true,
         "No program could open it."},
        {"missing", [](const std::string&) {}, false, "The file is missing."},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, false,
         "Is a directory"},
        {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, false,
         "It is a FIFO, a device or a socket, not a document."},
    };
    // Every opener fails in these cases, so a readable manual also ends in an alert.
    dialogs->opens = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the last case left before putting this one's object in the manual's
        // place.
        std::filesystem::remove_all(manual());
        c.put(manual());
        dialogs->opened.clear();
        dialogs->alerts.clear();
        press(editor->manualButton, 1.f);
        EXPECT_EQ(dialogs->alerts, std::vector<std::string>{alertSaying(c.reason)});
        // Only the readable file is handed to the opener; the missing file, the folder and the
        // FIFO are refused before any opener is tried.
        EXPECT_EQ(dialogs->opened.size(), c.handedToTheOpener ? 1u : 0u);
    }
}

TEST_F(PresetBarManual, AManualTheUserMayNotReadIsToldWithTheSystemsReason)
{
    writeManual();
    ::chmod(manual().c_str(), 0);
    // The check runs as a user without privileges, since root could read the file despite mode 0;
    // the home folder is handed to that user first.
    UnprivilegedUser::handOver(home.path);
    UnprivilegedUser::expectNothingWrong([&] {
        UnprivilegedUser::Findings findings;
        press(editor->manualButton, 1.f);
        // Each finding is collected as text and returned, so a failure seen as the other user can
        // be reported.
        findings.expect(dialogs->alerts == std::vector<std::string>{alertSaying("Permission denied")},
                        "alerts: " + ::testing::PrintToString(dialogs->alerts));
        findings.expect(dialogs->opened.empty(), "handed to the opener");
        return findings.text;
    });
}

TEST_F(PresetBarEditor, SizeLimitsHoldRequestsAndRefuseMaxBelowMin)
{
    // A maximum narrower than the minimum is refused.
    EXPECT_FALSE(editor->setEditorSizeConstrains(VSTGUI::CPoint(400, 500), VSTGUI::CPoint(300, 500)));
    ASSERT_TRUE(editor->setEditorSizeConstrains(VSTGUI::CPoint(394, 505), VSTGUI::CPoint(894, 505)));
    struct Case {
        int32 width, height, heldWidth, heldHeight;
    };
    // Sizes are held within 394 to 894 wide and at 505 high: 100×100 becomes 394×505, 1000×600
    // becomes 894×505, and 644×505 is left as it is.
    for (const Case& size : {Case{100, 100, 394, 505}, Case{1000, 600, 894, 505}, Case{644, 505, 644, 505}}) {
        ViewRect rect(10, 20, 10 + size.width, 20 + size.height);
        EXPECT_EQ(editor->checkSizeConstraint(&rect), kResultOk);
        EXPECT_EQ(rect.getWidth(), size.heldWidth);
        EXPECT_EQ(rect.getHeight(), size.heldHeight);
    }
    // A request wider than the maximum of 894 is refused.
    EXPECT_FALSE(editor->requestResize(VSTGUI::CPoint(1000, 505)));
}

} // namespace
