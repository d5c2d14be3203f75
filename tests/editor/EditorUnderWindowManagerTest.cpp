// The built plug-in's editor in a host's top-level window that a window
// manager manages (openbox, click to focus, as on a user's desktop), driven
// through the X server's own test input as a user's mouse and keyboard drive
// it; the host is the recording test host.
#include <gtest/gtest.h>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "PluginLibrary.h"
#include "PresetBarPoints.h"
#include "RecordingHost.h"
#include "editions/Edition.h"
#include "shell/newpresetheader.h"
#include "tests/editor/NamesTheFontLacks.h"
#include "tests/platform/gui/ClipboardRequest.h"
#include "tests/platform/gui/OtherClient.h"
#include "tests/platform/gui/XvfbHost.h"
#include "tests/platform/gui/XvfbWindowManager.h"
#include "tests/support/SavedEnvironmentVariable.h"
#include "tests/support/StandInDialog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/ThreadCount.h"

namespace {

using namespace Edition;
using namespace PresetBarPoints;

// The strips' left edges with TX14 and 2x on, their top, and the knobs'
// centres in their strip.
constexpr int kStripTop = 7;
const std::vector<int> kPreampStrips = kIsStereo ? std::vector<int>{42} : std::vector<int>{42, 430};
const std::vector<int> kEqualiserStrips =
    kIsStereo ? std::vector<int>{180} : std::vector<int>{167, 292, 555, 680};
const int kPreampKnobs[][2] = {{63, 85}, {63, 184}, {63, 286}};
const int kBandKnobs[][2] = {{62, 83}, {62, 185}, {62, 287}};
constexpr int kEditorWidth = kIsStereo ? 394 : 894;
constexpr int kEditorHeight = kIsStereo ? 480 : 505;

class EditorUnderWindowManager : public XvfbHost {
protected:
    void SetUp() override
    {
        setenv("XDG_CONFIG_HOME", configHome.path.c_str(), 1);
        XvfbHost::SetUp();
        if (HasFatalFailure())
            return;
        // The window manager takes the host's window over as it is mapped.
        XUnmapWindow(display, host);
        XSync(display, False);
        manager = std::make_unique<XvfbWindowManager>(display);
        if (!manager->isRunning())
            GTEST_SKIP() << "openbox could not be started on the test's X server; scripts/setup.sh installs it";
        XResizeWindow(display, host, kEditorWidth, kEditorHeight);
        ASSERT_TRUE(mapManaged(host)) << "openbox never took the host's window";

        ASSERT_TRUE(library.isLoaded()) << library.loadError();
        effect = std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
        ASSERT_NE(nullptr, effect->record());
        if constexpr (!kIsStereo) {
            effect->setParameter(kIdTX14, 1.0f);
            effect->setParameter(kId2x, 1.0f);
        }
        ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, reinterpret_cast<void*>(static_cast<uintptr_t>(host))));
        editor = onlyChild(host);
        ASSERT_NE(0u, editor);
        idle(10);
    }
    void TearDown() override
    {
        if (effect)
            effect->dispatch(effEditClose);
        effect.reset();
        manager.reset();
        XvfbHost::TearDown();
        unsetenv("XDG_CONFIG_HOME");
    }

    template <class Condition>
    static bool waitUntil(Condition done, std::chrono::milliseconds limit = std::chrono::seconds(5))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return done();
    }
    // Maps a top-level window and waits until the window manager shows it.
    // Until openbox has set itself up it may drop the request: it is made again.
    bool mapManaged(Window window)
    {
        for (int attempt = 0; attempt < 25 && !isManaged(window); ++attempt) {
            XMapWindow(display, window);
            XSync(display, False);
            waitUntil([&] { return isManaged(window); }, std::chrono::milliseconds(200));
        }
        return isManaged(window);
    }
    bool isManaged(Window window)
    {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, window, &root, &parent, &children, &count);
        XFree(children);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        return parent != root && attributes.map_state == IsViewable;
    }

    // The host's idle calls, every 10 ms.
    void idle(int calls)
    {
        for (int i = 0; i < calls; ++i) {
            effect->dispatch(effEditIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Idles until done holds, for ten seconds at most; answers whether it did.
    template <class Condition>
    bool idleUntil(Condition done)
    {
        return stepUntil(done, [&] { idle(1); });
    }

    // The user's pointer and buttons, at points of the editor.
    void pointAt(int x, int y)
    {
        int rootX = 0, rootY = 0;
        Window child = 0;
        XTranslateCoordinates(display, editor, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
        XTestFakeMotionEvent(display, DefaultScreen(display), rootX, rootY, CurrentTime);
        XSync(display, False);
        idle(2);
    }
    void button(bool down)
    {
        XTestFakeButtonEvent(display, Button1, down ? True : False, CurrentTime);
        XSync(display, False);
        idle(3);
    }
    void click(int x, int y)
    {
        pointAt(x, y);
        button(true);
        button(false);
        idle(5);
    }
    // The key that types keysym: one the server's keyboard lacks is put on a
    // keycode that has no symbol yet.
    KeyCode keyTyping(KeySym keysym)
    {
        if (const KeyCode code = XKeysymToKeycode(display, keysym))
            return code;
        int first = 0, last = 0, perCode = 0;
        XDisplayKeycodes(display, &first, &last);
        KeySym* symbols = XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
        KeyCode spare = 0;
        for (int code = last; code >= first && !spare; --code) {
            const KeySym* of = symbols + (code - first) * perCode;
            if (std::all_of(of, of + perCode, [](KeySym symbol) { return symbol == NoSymbol; }))
                spare = static_cast<KeyCode>(code);
        }
        XFree(symbols);
        if (spare)
            XChangeKeyboardMapping(display, spare, 1, &keysym, 1);
        XSync(display, False);
        return spare;
    }
    void type(KeySym keysym)
    {
        const KeyCode code = keyTyping(keysym);
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
        idle(3);
    }
    void typeWithControl(KeySym keysym)
    {
        const KeyCode control = XKeysymToKeycode(display, XK_Control_L);
        XTestFakeKeyEvent(display, control, True, CurrentTime);
        type(keysym);
        XTestFakeKeyEvent(display, control, False, CurrentTime);
        XSync(display, False);
    }
    // Clicks the preset name; answers whether its field opened.
    bool openTheNameField()
    {
        click(kNameX, kNameY);
        return idleUntil([&] { return onlyChild(editor) != 0; });
    }
    bool clipboardIsOwned() { return XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)) != None; }
    // Copies the whole preset name in its field, as a user does, and
    // closes the field once the clipboard holds it; answers the name.
    std::string copyTheName()
    {
        EXPECT_TRUE(openTheNameField());
        typeWithControl(XK_a);
        typeWithControl(XK_c);
        type(XK_Escape);
        EXPECT_TRUE(idleUntil([&] { return clipboardIsOwned() && onlyChild(editor) == 0; }));
        return presetName();
    }
    std::optional<std::string> clipboard() { return clipboardText(display, host); }

    std::vector<float> parameters()
    {
        std::vector<float> values;
        for (int id = 0; id < kNumParams; ++id)
            values.push_back(effect->getParameter(id));
        return values;
    }
    // Puts the stand-in dialog program in zenity's place for the test's length.
    void useStandIn(const StandInDialog& standIn)
    {
        setenv("PATH", (standIn.directory() + ":" + savedPath).c_str(), 1);
    }
    static bool wasGiven(const std::vector<std::string>& arguments, const std::string& argument)
    {
        return std::find(arguments.begin(), arguments.end(), argument) != arguments.end();
    }
    std::string presetName()
    {
        char name[kVstMaxProgNameLen + 1] = {};
        effect->dispatch(effGetProgramName, 0, 0, name);
        return name;
    }
    std::vector<std::string> presetNames()
    {
        std::vector<std::string> names;
        for (int preset = 0; preset < kPresetCount; ++preset)
            names.push_back(effect->text(effGetProgramNameIndexed, preset));
        return names;
    }
    bool nameFieldIsOpen() { return onlyChild(editor) != 0; }
    // Opens the name field over the name and types "mine", which replaces it.
    void typeMineOverTheName()
    {
        ASSERT_TRUE(openTheNameField());
        for (KeySym key : {XK_m, XK_i, XK_n, XK_e})
            type(key);
    }
    // The bank as the host keeps it, with another current preset.
    std::vector<char> chunkWithCurrent(int32_t preset)
    {
        std::vector<char> chunk = chunkOf(*effect);
        std::memcpy(chunk.data() + kChunkPrefixBytes + offsetof(newpresetheader, currentPreset), &preset,
                    sizeof preset);
        return chunk;
    }
    void wheelOverTheName(unsigned button)
    {
        pointAt(kNameX, kNameY);
        XTestFakeButtonEvent(display, button, True, CurrentTime);
        XTestFakeButtonEvent(display, button, False, CurrentTime);
        XSync(display, False);
        idle(3);
    }
    TemporaryFolder configHome;
    const SavedEnvironmentVariable restoredPath{"PATH"};
    const std::string savedPath = std::getenv("PATH");
    std::unique_ptr<XvfbWindowManager> manager;
    RecordingHost recorder;
    PluginLibrary library{VEK_PLUGIN};
    std::unique_ptr<HostedEffect> effect;
    Window editor = 0;
};

} // namespace

TEST_F(EditorUnderWindowManager, APlainClickOnAKnobLeavesEveryValueAsItWas)
{
    const std::vector<float> before = parameters();
    int clicked = 0;
    for (int strip : kPreampStrips)
        for (const auto& knob : kPreampKnobs)
            click(strip + knob[0], kStripTop + knob[1]), ++clicked;
    for (int strip : kEqualiserStrips)
        for (const auto& knob : kBandKnobs)
            click(strip + knob[0], kStripTop + knob[1]), ++clicked;
    EXPECT_EQ(kIsStereo ? 6 : 18, clicked);
    // The clicks were handled before the click that opens the name field.
    ASSERT_TRUE(openTheNameField());
    type(XK_Escape);
    EXPECT_EQ(before, parameters());
}

TEST_F(EditorUnderWindowManager, ADragOf50PixelsUpMovesAGainKnobAQuarterUp)
{
    const int x = kEqualiserStrips[0] + kBandKnobs[0][0];
    const int y = kStripTop + kBandKnobs[0][1];
    effect->setParameter(kIdHGainL, 0.5f);
    // A first click, off the controls, gives the host's window the focus.
    click(10, 10);
    pointAt(x, y);
    button(true);
    for (int up = 5; up <= 50; up += 5)
        pointAt(x, y - up);
    button(false);
    EXPECT_TRUE(idleUntil([&] { return std::abs(effect->getParameter(kIdHGainL) - 0.75f) <= 1e-6f; }))
        << effect->getParameter(kIdHGainL);
}

// The host's main window takes the keyboard focus and rises while the name
// is being typed, as a host may when its plug-in window is clicked.
TEST_F(EditorUnderWindowManager, TheNameFieldKeepsTheKeyboardWhenTheHostTakesTheFocus)
{
    const Window mainWindow = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    ASSERT_TRUE(mapManaged(mainWindow));
    // Clear of the editor, so that the click on the name reaches it.
    XMoveWindow(display, mainWindow, 910, 640);
    const std::string before = presetName();

    ASSERT_TRUE(openTheNameField());
    XRaiseWindow(display, mainWindow);
    XSetInputFocus(display, mainWindow, RevertToParent, CurrentTime);
    XSync(display, False);
    idle(10);
    for (KeySym key : {XK_n, XK_e, XK_w})
        type(key);
    type(XK_Return);
    EXPECT_TRUE(idleUntil([&] { return onlyChild(editor) == 0; })) << "the field closed";

    EXPECT_EQ("new", presetName()) << "before: " << before;
    EXPECT_FALSE(keyboardIsGrabbed());
    EXPECT_FALSE(pointerIsGrabbed());
    XDestroyWindow(display, mainWindow);
}

// A new user, whose home is a fresh folder, clicks "Save bank": the dialog
// offers a visible file in the home folder, not a hidden one wherever the
// host was started, and stays above the host's window.
TEST_F(EditorUnderWindowManager, ANewUsersFirstSaveOffersAVisibleFileInTheHomeFolder)
{
    StandInDialog standIn;
    useStandIn(standIn);
    const SavedEnvironmentVariable savedHome("HOME");
    TemporaryFolder home;
    setenv("HOME", home.path.c_str(), 1);
    click(kSaveBankX, kBankButtonY);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [&] { idle(1); }));
    EXPECT_TRUE(wasGiven(standIn.lastArguments(), "--filename=" + home.path + "/" + kProductName + " bank.vkb"));
    EXPECT_TRUE(wasGiven(standIn.lastArguments(), "--attach=" + std::to_string(host)));
}

// The user chooses a file of random bytes as a bank: an alert, above the
// host's window, names the file and says what is wrong, and the presets stay
// as they were.
TEST_F(EditorUnderWindowManager, AFileThatIsNoBankIsToldInAnAlert)
{
    StandInDialog standIn;
    useStandIn(standIn);
    TemporaryFolder files;
    const std::string path = files / "random.vkb";
    writeWholeFile(path, std::vector<char>(kBankBufferBytes, 'Z'));
    const std::string before = presetName();
    standIn.answer(path);
    click(kLoadBankX, kBankButtonY);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 2; }, [&] { idle(1); })) << "no alert was shown";
    EXPECT_TRUE(wasGiven(standIn.lastArguments(), "--text=Could not load bank file:\n\"" + path
                                                      + "\"\nIt is not a bank file of " + kProductName + "."));
    EXPECT_TRUE(wasGiven(standIn.lastArguments(), "--attach=" + std::to_string(host)));
    EXPECT_EQ(presetName(), before);
}

// A user copies the preset name to paste it into a track name once the
// editor is closed: it stays on the clipboard while an instance of the
// plug-in is loaded. The clipboard's thread ends with the last instance,
// before the host may unload the library.
TEST_F(EditorUnderWindowManager, ACopiedNameOutlivesTheEditorUntilTheLastInstanceCloses)
{
    HostedEffect second(library.createEffect(RecordingHost::callback));
    const long threadsBefore = threadCount();
    const std::string name = copyTheName();
    EXPECT_EQ(threadsBefore + 1, threadCount()) << "the clipboard's thread";
    effect->dispatch(effEditClose);
    idle(5);
    EXPECT_EQ(name, clipboard()) << "after the editor closed";
    effect.reset();
    EXPECT_EQ(name, clipboard()) << "after the first instance closed";

    second.close();
    EXPECT_EQ(threadsBefore, threadCount()) << "the clipboard's thread ended with the last instance";
    XSync(display, False);
    EXPECT_EQ(static_cast<Window>(None), XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)));
}

TEST_F(EditorUnderWindowManager, AnotherProgramsCopyTakesTheClipboardOverForGood)
{
    const std::string name = copyTheName();
    effect->dispatch(effEditClose);
    ASSERT_EQ(name, clipboard());
    const Atom clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
    XSetSelectionOwner(display, clipboardAtom, host, CurrentTime);
    XSync(display, False);
    effect.reset();
    XSync(display, False);
    EXPECT_EQ(host, XGetSelectionOwner(display, clipboardAtom));
}

// The host names the preset in characters the editor's font lacks: drawn as
// that font's box, the names of each pair would look alike on the screen.
TEST_F(EditorUnderWindowManager, ANameInCharactersTheFontLacksShowsEachOfThem)
{
    auto nameRows = [&] {
        const std::vector<uint32_t> shot = screenshot(editor, kEditorWidth, kNameY + 8);
        return std::vector<uint32_t>(shot.end() - 16 * kEditorWidth, shot.end());
    };
    // Answers what the window shows once it no longer shows before.
    auto shownAfterNaming = [&](const char* name, const std::vector<uint32_t>& before) {
        effect->dispatch(effSetProgramName, 0, 0, const_cast<char*>(name));
        std::vector<uint32_t> shown = before;
        EXPECT_TRUE(idleUntil([&] { return (shown = nameRows()) != before; }))
            << name << " looks as the name before it";
        return shown;
    };
    for (const auto& pair : NamesTheFontLacks::kPairs) {
        const std::vector<uint32_t> one = shownAfterNaming(pair.one, nameRows());
        shownAfterNaming(pair.other, one);
        EXPECT_EQ(pair.other, presetName());
    }
}

// zenity complains on its standard error on a desktop without a session
// bus, and a host shows its standard error to the user (Qtractor as red
// lines in its messages): the dialog's goes nowhere. Nor does the dialog
// hold any other descriptor, the plug-in's (its X connections, the
// clipboard's or the dialog's own pipe) or the host's: only its standard
// input, output and error.
TEST_F(EditorUnderWindowManager, TheDialogProgramNeitherSpeaksToTheHostsErrorsNorHoldsOtherDescriptors)
{
    copyTheName();
    StandInDialog standIn;
    useStandIn(standIn);
    click(kLoadBankX, kBankButtonY);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [&] { idle(1); }));

    EXPECT_EQ("/dev/null", standIn.descriptors()[STDERR_FILENO]);
    EXPECT_TRUE(stepUntil([&] { return standIn.descriptorNumbers() == std::vector<int>{0, 1, 2}; }, [] {}))
        << ::testing::PrintToString(standIn.descriptors());
}

// openbox keeps a log under its home's cache folder: the tests give it a home
// of their own, so that a run leaves nothing in the user's.
TEST(TheTestsWindowManager, LeavesNothingInTheUsersHome)
{
    const SavedEnvironmentVariable savedHome("HOME");
    const SavedEnvironmentVariable savedCache("XDG_CACHE_HOME");
    const SavedEnvironmentVariable savedDisplay("DISPLAY");
    TemporaryFolder usersHome;
    setenv("HOME", usersHome.path.c_str(), 1);
    setenv("XDG_CACHE_HOME", (usersHome / ".cache").c_str(), 1);
    XvfbServer server;
    ASSERT_TRUE(server.isRunning()) << "Xvfb could not be started; scripts/setup.sh installs it";
    setenv("DISPLAY", server.getDisplay().c_str(), 1);
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(nullptr, display);
    bool managed = false;
    {
        XvfbWindowManager manager(display);
        managed = manager.isRunning();
    }
    XCloseDisplay(display);
    if (!managed)
        GTEST_SKIP() << "openbox could not be started on the test's X server; scripts/setup.sh installs it";
    EXPECT_EQ(std::set<std::string>{}, namesIn(usersHome.path));
}

// The user types a name over preset 0 while the host restores a session
// whose current preset is 5 (or undoes to it), on its GUI thread or another:
// the field ends as with Escape, and no preset is renamed. A Return the host
// passes on before the next idle, while the notice of a restore made on
// another thread still waits, renames nothing either, nor goes back to 0.
TEST_F(EditorUnderWindowManager, ANameTypedWhileTheHostRestoresASessionRenamesNoPreset)
{
    const std::vector<char> onZero = chunkWithCurrent(0);
    const std::vector<char> onFive = chunkWithCurrent(5);
    const std::vector<std::string> before = presetNames();
    auto restoreOnAnotherThread = [&] { std::thread([&] { setChunk(*effect, onFive); }).join(); };
    const struct {
        const char* what;
        std::function<void()> restore;
        bool returnFromTheHost;
    } ways[] = {
        {"on the GUI thread", [&] { setChunk(*effect, onFive); }, false},
        {"on another thread", restoreOnAnotherThread, false},
        {"on another thread, and the host passes Return on at once", restoreOnAnotherThread, true},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        ASSERT_EQ(setChunk(*effect, onZero), 0);
        typeMineOverTheName();
        way.restore();
        if (way.returnFromTheHost)
            effect->dispatch(effEditKeyDown, 0, VKEY_RETURN);
        EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); })) << "the field ended";
        EXPECT_FALSE(pointerIsGrabbed());
        EXPECT_FALSE(keyboardIsGrabbed());
        type(XK_Return);
        EXPECT_EQ(presetName(), before[5]);
        EXPECT_EQ(presetNames(), before);
    }
}

// The user steps to preset 3 and starts loading a bank; while its dialog is
// open, the name is typed. Once the bank has loaded, the field has ended and
// every preset has the name the file gave it.
TEST_F(EditorUnderWindowManager, ANameTypedWhileABankLoadsRenamesNoPreset)
{
    const std::vector<char> original = chunkOf(*effect);
    char fileName[] = "From the file";
    effect->dispatch(effSetProgramName, 0, 0, fileName);
    const std::vector<std::string> inTheFile = presetNames();
    const std::vector<char> chunk = chunkOf(*effect);
    TemporaryFolder files;
    writeWholeFile(files / "bank.vkb", std::vector<char>(chunk.begin() + kChunkPrefixBytes, chunk.end()));
    ASSERT_EQ(setChunk(*effect, original), 0);
    for (int notch = 0; notch < 3; ++notch)
        wheelOverTheName(Button4);
    ASSERT_TRUE(idleUntil([&] { return presetName() == inTheFile[3]; }));

    StandInDialog standIn;
    useStandIn(standIn);
    click(kLoadBankX, kBankButtonY);
    ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, [&] { idle(1); }));
    typeMineOverTheName();
    standIn.answer(files / "bank.vkb");
    EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); })) << "the field ended";
    EXPECT_TRUE(idleUntil([&] { return presetName() == fileName; })) << "the bank loaded";
    type(XK_Return);
    EXPECT_EQ(presetNames(), inTheFile);
}

// While the field is open it holds the pointer, and a wheel over the editor
// steps no preset: neither the wheel the server sends to the field nor one
// the host passes on. The name typed goes to the preset it was typed for.
TEST_F(EditorUnderWindowManager, TheWheelStepsNoPresetWhileANameIsTyped)
{
    const std::vector<std::string> before = presetNames();
    const struct {
        const char* what;
        std::function<void()> wheel;
    } wheels[] = {
        {"the server's", [&] { wheelOverTheName(Button4); }},
        {"the host's", [&] { effect->dispatch(effVendorSpecific, kVendorSpecificWheelIndex,
                                              kVendorSpecificWheelValue, nullptr, 1.0f); }},
    };
    for (const auto& wheel : wheels) {
        SCOPED_TRACE(wheel.what);
        pointAt(kNameX, kNameY);
        typeMineOverTheName();
        wheel.wheel();
        type(XK_Return);
        EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); }));
        EXPECT_EQ(presetName(), "mine");
        EXPECT_EQ(presetNames()[1], before[1]);
        char original[kVstMaxProgNameLen + 1] = {};
        before[0].copy(original, before[0].size());
        effect->dispatch(effSetProgramName, 0, 0, original);
    }
}

// The host renames the preset while the user types its name: a rename is no
// switch. Return gives the preset the typed name, Escape leaves the host's,
// whether the host renamed on its GUI thread or on another.
TEST_F(EditorUnderWindowManager, AHostsRenameWhileANameIsTypedLeavesTheChoiceToTheUser)
{
    char hostsName[] = "The host's";
    auto rename = [&] { effect->dispatch(effSetProgramName, 0, 0, hostsName); };
    const struct {
        const char* what;
        std::function<void()> rename;
        KeySym end;
        std::string kept;
    } cases[] = {
        {"on the GUI thread, Return", rename, XK_Return, "mine"},
        {"on the GUI thread, Escape", rename, XK_Escape, hostsName},
        {"on another thread, Return", [&] { std::thread(rename).join(); }, XK_Return, "mine"},
        {"on another thread, Escape", [&] { std::thread(rename).join(); }, XK_Escape, hostsName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        typeMineOverTheName();
        c.rename();
        type(c.end);
        EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); }));
        EXPECT_EQ(presetName(), c.kept);
    }
}

namespace {

// Fourteen two-byte letters, eight three-byte signs, six four-byte ones:
// each longer than the 23 bytes a name keeps, typed or pasted. The name kept
// ends at the last whole character.
const struct LongName {
    const char* what;
    KeySym key;
    std::string character;
    int typed;
    int kept;
} kLongNames[] = {
    // A Russian layout and a euro key send keysyms older than Unicode; the
    // keysyms from 0x1000100 on are 0x1000000 plus a Unicode character.
    {"two-byte", XK_eacute, "\xC3\xA9", 14, 11},
    {"two-byte, from a Russian layout", XK_Cyrillic_ya, "\xD1\x8F", 14, 11},
    {"three-byte, from a euro key", XK_EuroSign, "\xE2\x82\xAC", 8, 7},
    {"four-byte", 0x101F3B8, "\xF0\x9F\x8E\xB8", 6, 5},
};

std::string repeated(const std::string& text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

} // namespace

TEST_F(EditorUnderWindowManager, ALongNameTypedIsCutAtTheLastWholeCharacter)
{
    for (const LongName& name : kLongNames) {
        SCOPED_TRACE(name.what);
        ASSERT_TRUE(openTheNameField());
        for (int i = 0; i < name.typed; ++i)
            type(name.key);
        type(XK_Return);
        EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); }));
        EXPECT_EQ(presetName(), repeated(name.character, name.kept));
    }
}

TEST_F(EditorUnderWindowManager, ALongNamePastedIsCutAtTheLastWholeCharacter)
{
    for (const LongName& name : kLongNames) {
        SCOPED_TRACE(name.what);
        OtherClient copiedElsewhere(server.getDisplay(), repeated(name.character, name.typed));
        ASSERT_TRUE(openTheNameField());
        typeWithControl(XK_v);
        EXPECT_TRUE(idleUntil([&] { return copiedElsewhere.requestsSeen() > 0; })) << "the paste asked";
        type(XK_Return);
        EXPECT_TRUE(idleUntil([&] { return !nameFieldIsOpen(); }));
        EXPECT_EQ(presetName(), repeated(name.character, name.kept));
    }
}
