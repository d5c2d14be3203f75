// The built plug-in's editor as a Linux host drives it: get-rect, open on
// the host's window, idle calls, close; on an X server of the test's own.
#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "PluginEditorHost.h"
#include "editions/Edition.h"
#include "tests/editor/PresetBarPoints.h"
#include "tests/platform/gui/ClipboardRequest.h"
#include "tests/support/SavedEnvironmentVariable.h"
#include "tests/support/StandInDialog.h"
#include "tests/support/ThreadCount.h"

namespace {

using namespace Edition;
using namespace PresetBarPoints;

constexpr int kEditorHeight = kIsStereo ? 480 : 505;

// A host's plug-in manager, made before any plug-in loads, that closes what
// is still open when the host quits: after the plug-in's own statics went.
std::unique_ptr<HostedEffect> closedAtExit;

class PluginEditorUnderXvfb : public PluginEditorHost {
protected:
    // A host's process forked from this one: it opens an editor on the
    // host's window and idles it until quit is closed; then it closes the
    // editor, unless leftOpen, and exits with its instance left to
    // closedAtExit.
    pid_t startQuittingHost(bool leftOpen, int& quit)
    {
        int ends[2];
        if (pipe(ends) != 0)
            return -1;
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child != 0) {
            close(ends[0]);
            quit = ends[1];
            return child;
        }
        close(ends[1]);
        auto instance = std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
        if (!instance->record() || instance->dispatch(effEditOpen, 0, 0, hostWindow()) != 1)
            _exit(kHostCouldNotOpen);
        pollfd told{ends[0], POLLIN, 0};
        while (poll(&told, 1, 10) == 0)
            instance->dispatch(effEditIdle);
        if (!leftOpen)
            instance->dispatch(effEditClose);
        closedAtExit = std::move(instance);
        std::exit(0);
    }

    // Lets the host's process quit; answers how it ended.
    static std::string quitAndReap(pid_t child, int quit)
    {
        close(quit);
        int status = 0;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                return "hung at exit";
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (WIFSIGNALED(status))
            return "ended by signal " + std::to_string(WTERMSIG(status));
        return "exit status " + std::to_string(WEXITSTATUS(status));
    }

    // Copies the preset name in the editor open on the host's window, as a
    // user does, while the host idles it (step); answers whether the
    // clipboard took it and the field closed.
    template <class Step>
    bool copyTheNameInTheOpenEditor(Step step)
    {
        Window editorWindow = 0;
        if (!stepUntil([&] { return isViewable(editorWindow = onlyChild(host)); }, step))
            return false;
        sendButton(editorWindow, ButtonPress, Button1, kNameX, kNameY);
        sendButton(editorWindow, ButtonRelease, Button1, kNameX, kNameY);
        Window field = 0;
        if (!stepUntil([&] { return isViewable(field = onlyChild(editorWindow)); }, step))
            return false;
        sendKey(field, XK_c, ControlMask);
        sendKey(field, XK_Escape);
        const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
        return stepUntil([&] { return XGetSelectionOwner(display, clipboard) != None && !onlyChild(editorWindow); },
                         step);
    }

    static constexpr int kHostCouldNotOpen = 3;
};

TEST_F(PluginEditorUnderXvfb, OpensDrawsIdlesAndClosesInTheHostsWindow)
{
    ASSERT_EQ(effFlagsHasEditor, effect->record()->flags & effFlagsHasEditor);
    ERect* rect = nullptr;
    ASSERT_EQ(1, effect->dispatch(effEditGetRect, 0, 0, &rect));
    ASSERT_NE(nullptr, rect);
    EXPECT_EQ(394, rect->right - rect->left);
    EXPECT_EQ(kEditorHeight, rect->bottom - rect->top);

    ASSERT_NE(0u, openDrawnEditor()) << "the editor opened in the host's window and drew its background";

    // Whichever host it is, it is asked for the editor's whole height.
    if constexpr (!kIsStereo) {
        recorder.setProductString("REAPER");
        recorder.clear();
        effect->setParameter(kIdTX14, 1.0f);
        EXPECT_TRUE(stepUntil([&] { return !recorder.windowSizes().empty(); }, [&] { idle(1); }));
        EXPECT_EQ((std::vector<std::pair<int, int>>{{644, 505}}), recorder.windowSizes());
        ASSERT_EQ(1, effect->dispatch(effEditGetRect, 0, 0, &rect));
        EXPECT_EQ(644, rect->right - rect->left);
        EXPECT_EQ(505, rect->bottom - rect->top);
    }

    effect->dispatch(effEditClose);
    XSync(display, False);
    EXPECT_EQ(0u, onlyChild(host)) << "the editor's window went with it";
    idle(5);
}

// The host renames the preset on another thread while the GUI thread idles
// the open editor, whose name field and menu read the names at each notice:
// no data race (the ThreadSanitizer build ends at the first), and the name
// set last stands.
TEST_F(PluginEditorUnderXvfb, APresetRenamedOnAnotherThreadWhileTheEditorShowsTheNames)
{
    ASSERT_NE(0u, openDrawnEditor());
    constexpr int kIdles = 20;
    std::atomic<int> idles{0};
    char names[][kVstMaxProgNameLen] = {"Warm bus", "Bright and wide master"};
    std::thread renaming([&] {
        for (int rename = 0; idles.load() < kIdles || rename % 2 != 0; ++rename)
            effect->dispatch(effSetProgramName, 0, 0, names[rename % 2]);
    });
    for (; idles.load() < kIdles; ++idles)
        idle(1);
    renaming.join();
    idle(1);
    EXPECT_EQ(effect->text(effGetProgramName), names[1]);
    effect->dispatch(effEditClose);
}

// Host threads that switch TX14 and 2x while the GUI thread idles the open
// editor, as a host plays automation: no idle call lays out more than a few
// times, however much the host sends, nothing reaches the host as an edit,
// and once the host stops and the editor has idled, its rectangle, the size
// last asked of the host and its window all have the width of the values the
// host left.
TEST_F(PluginEditorUnderXvfb, HostThreadsSwitchingTheLayoutNeverHoldAnIdleAndTheLastValuesWin)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    const struct {
        const char* name;
        int threads;
        std::chrono::microseconds period;
        std::chrono::milliseconds length;
    } traffics[] = {
        {"8 threads every 50 us", 8, std::chrono::microseconds(50), std::chrono::milliseconds(1000)},
        {"1 thread every 0.3 ms", 1, std::chrono::microseconds(300), std::chrono::milliseconds(500)},
        {"1 thread at block rate", 1, std::chrono::microseconds(8000), std::chrono::milliseconds(500)},
    };
    ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
    const Window editorWindow = onlyChild(host);
    ASSERT_NE(0u, editorWindow);
    // The first idle calls decode the preamplifier's pictures and draw the
    // whole window: a host's first second, not what switching costs.
    effect->setParameter(kIdTX14, 1.0f);
    idle(3);
    for (const auto& traffic : traffics) {
        SCOPED_TRACE(traffic.name);
        const auto end = std::chrono::steady_clock::now() + traffic.length;
        std::vector<std::thread> threads;
        for (int t = 0; t < traffic.threads; ++t)
            threads.emplace_back([&, t] {
                for (unsigned step = t; std::chrono::steady_clock::now() < end; ++step) {
                    effect->setParameter(step % 2 ? kId2x : kIdTX14, (step / 2) % 2 ? 1.0f : 0.0f);
                    std::this_thread::sleep_for(traffic.period);
                }
            });
        size_t mostLayoutsInAnIdle = 0;
        while (std::chrono::steady_clock::now() < end) {
            const size_t layoutsBefore = recorder.windowSizes().size();
            effect->dispatch(effEditIdle);
            mostLayoutsInAnIdle = std::max(mostLayoutsInAnIdle, recorder.windowSizes().size() - layoutsBefore);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (std::thread& thread : threads)
            thread.join();
        const int width = 394 + 250 * (effect->getParameter(kIdTX14) > 0.5f) + 250 * (effect->getParameter(kId2x) > 0.5f);
        effect->dispatch(effEditIdle);

        // Each layout asks the host for its size once.
        EXPECT_LE(mostLayoutsInAnIdle, 3u) << "layouts in one idle call";
        ERect* rect = nullptr;
        ASSERT_EQ(1, effect->dispatch(effEditGetRect, 0, 0, &rect));
        EXPECT_EQ(width, rect->right - rect->left);
        EXPECT_EQ(width, recorder.windowSizes().back().first) << "the size last asked of the host";
        EXPECT_TRUE(stepUntil([&] { return windowWidth(editorWindow) == width; }, [] {}))
            << "window " << windowWidth(editorWindow);
        for (const HostCall& call : recorder.calls())
            EXPECT_TRUE(call.opcode != audioMasterAutomate && call.opcode != audioMasterBeginEdit
                        && call.opcode != audioMasterEndEdit)
                << "opcode " << call.opcode << " for " << call.index;
    }
}

// A chunk the host applies, or a preset the user steps to with the wheel
// over the name, on the GUI thread while host threads switch TX14 and 2x:
// the call lays out as an idle does, a few times at most.
TEST_F(PluginEditorUnderXvfb, AChunkOrAPresetAppliedOnTheGuiThreadLaysOutAsAnIdleDoes)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    std::vector<char> chunks[2] = {chunkOf(*effect), {}};
    effect->setParameter(kIdTX14, 1.0f);
    chunks[1] = chunkOf(*effect);
    ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
    const Window editorWindow = onlyChild(host);
    ASSERT_NE(0u, editorWindow);
    idle(3);
    // The wheel steps through the presets where the pointer is over the name.
    XWarpPointer(display, None, editorWindow, 0, 0, 0, 0, kNameX, kNameY);
    XSync(display, False);

    int step = 0;
    struct GuiCall {
        const char* name;
        std::function<void()> make;
        size_t mostLayouts;
    } calls[] = {
        {"effSetChunk", [&] { setChunk(*effect, chunks[step % 2]); }, 0},
        {"a wheel step over the preset name",
         [&] {
             effect->dispatch(effVendorSpecific, kVendorSpecificWheelIndex, kVendorSpecificWheelValue, nullptr,
                              step % 2 ? -1.0f : 1.0f);
         },
         0},
    };
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
            for (unsigned flip = t; !stop; ++flip) {
                effect->setParameter(flip % 2 ? kId2x : kIdTX14, (flip / 2) % 2 ? 1.0f : 0.0f);
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            }
        });
    // A second of traffic, and on a busy machine at least a wheel step up
    // and one back, each of which switches the preset.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (; step < 2 || std::chrono::steady_clock::now() < end; ++step)
        for (GuiCall& call : calls) {
            const size_t layoutsBefore = recorder.windowSizes().size();
            call.make();
            call.mostLayouts = std::max(call.mostLayouts, recorder.windowSizes().size() - layoutsBefore);
            idle(1);
        }
    stop = true;
    for (std::thread& thread : threads)
        thread.join();

    for (const GuiCall& call : calls)
        EXPECT_LE(call.mostLayouts, 3u) << "layouts in one " << call.name;
    const std::vector<HostCall> heard = recorder.calls();
    EXPECT_TRUE(std::any_of(heard.begin(), heard.end(),
                            [](const HostCall& c) { return c.opcode == audioMasterBeginEdit && c.index == 0; }))
        << "the wheel switched presets";
    effect->dispatch(effEditClose);
}

// Pixels of the host's window, width x the editor's height, that differ
// from what the window shows once the editor has idled until nothing changes.
class FirstPictureAtANewWidth : public PluginEditorUnderXvfb {
protected:
    // How the host grows or shrinks its window when the editor asks: inside
    // the size-window callback, after it, before its next idle (as Qt does),
    // or not at all, its window wide enough for every layout.
    enum class Growth { insideTheCallback, afterTheCallback, never };

    void SetUp() override
    {
        PluginEditorUnderXvfb::SetUp();
        if (HasFatalFailure())
            return;
        XResizeWindow(display, host, 394, kEditorHeight);
        // The pointer away from the editor: its hint speaks for what lies
        // under the pointer, at the timer's next tick.
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, 1000, 700);
        XSync(display, False);
    }

    // The bank as it stands with TX14 and 2x so.
    std::vector<char> chunkWith(float tx14, float twoX)
    {
        effect->setParameter(kIdTX14, tx14);
        effect->setParameter(kId2x, twoX);
        return chunkOf(*effect);
    }

    void resizeHostWindow(const std::pair<int, int>& size)
    {
        XResizeWindow(display, host, static_cast<unsigned>(size.first), static_cast<unsigned>(size.second));
        XSync(display, False);
    }

    // The window once two idle calls in a row leave it alike.
    std::vector<uint32_t> settledPicture(int width)
    {
        std::vector<uint32_t> previous, now = screenshot(host, width, kEditorHeight);
        stepUntil([&] { return !previous.empty() && previous == now; },
                  [&] {
                      idle(1);
                      previous = std::exchange(now, screenshot(host, width, kEditorHeight));
                  });
        return now;
    }

    static long differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b)
    {
        if (a.size() != b.size())
            return -1;
        long count = 0;
        for (size_t i = 0; i < a.size(); ++i)
            count += a[i] != b[i];
        return count;
    }
};

// Whichever call switches TX14 or 2x, the first picture the host can show at
// the new width is the new layout: its window read back right after the
// call, grown inside the size-window callback, just after it, or not at all.
TEST_F(FirstPictureAtANewWidth, IsTheNewLayoutWhicheverCallSwitchedIt)
{
    if constexpr (kIsStereo)
        GTEST_SKIP() << "the stereo editor has one layout";
    // Widening and narrowing, by each button: 394, 644, 894, 644, 394.
    const struct {
        int id;
        float value;
        int width;
    } steps[] = {{kIdTX14, 1, 644}, {kId2x, 1, 894}, {kIdTX14, 0, 644}, {kId2x, 0, 394}};
    const std::vector<char> chunks[2][2] = {{chunkWith(0, 0), chunkWith(0, 1)}, {chunkWith(1, 0), chunkWith(1, 1)}};
    effect->setParameter(kIdTX14, 0);
    effect->setParameter(kId2x, 0);
    const Window editorWindow = openDrawnEditor();
    ASSERT_NE(0u, editorWindow);
    settledPicture(394);

    const auto clickThenIdle = [&](int id, float) {
        const int x = windowWidth(editorWindow) - 89 + 27, y = id == kIdTX14 ? 104 : 67;
        const size_t sizesBefore = recorder.windowSizes().size();
        sendButton(editorWindow, ButtonPress, Button1, x, y);
        sendButton(editorWindow, ButtonRelease, Button1, x, y);
        stepUntil([&] { return recorder.windowSizes().size() > sizesBefore; },
                  [&] { effect->dispatch(effEditIdle); });
    };
    const struct {
        const char* name;
        std::function<void(int id, float value)> switchTo;
    } calls[] = {
        {"the host's setParameter on the GUI thread", [&](int id, float value) { effect->setParameter(id, value); }},
        {"effSetChunk",
         [&](int id, float value) {
             const bool tx14 = (id == kIdTX14 ? value : effect->getParameter(kIdTX14)) > 0.5f;
             const bool twoX = (id == kId2x ? value : effect->getParameter(kId2x)) > 0.5f;
             setChunk(*effect, chunks[tx14][twoX]);
         }},
        {"another thread's set, then one idle",
         [&](int id, float value) {
             std::thread([&] { effect->setParameter(id, value); }).join();
             effect->dispatch(effEditIdle);
         }},
        {"a user's click, then the idle that takes it", clickThenIdle},
    };
    const struct {
        Growth growth;
        const char* name;
    } hosts[] = {{Growth::insideTheCallback, "grown inside the callback"},
                 {Growth::afterTheCallback, "grown after the callback"},
                 {Growth::never, "wide enough already"}};
    for (const auto& hostKind : hosts) {
        const Growth growth = hostKind.growth;
        resizeHostWindow({growth == Growth::never ? 894 : 394, kEditorHeight});
        recorder.onCall(audioMasterSizeWindow, [&, growth] {
            if (growth == Growth::insideTheCallback)
                resizeHostWindow(recorder.windowSizes().back());
        });
        for (const auto& call : calls)
            for (const auto& step : steps) {
                SCOPED_TRACE(std::string(hostKind.name) + ", " + call.name + ", to " + std::to_string(step.width));
                recorder.clear();
                call.switchTo(step.id, step.value);
                ASSERT_FALSE(recorder.windowSizes().empty());
                ASSERT_EQ(std::make_pair(step.width, kEditorHeight), recorder.windowSizes().back());
                if (growth == Growth::afterTheCallback)
                    resizeHostWindow(recorder.windowSizes().back());
                const std::vector<uint32_t> first = screenshot(host, step.width, kEditorHeight);
                EXPECT_EQ(0, differing(first, settledPicture(step.width))) << "pixels not yet the new picture";
            }
    }
    recorder.onCall(audioMasterSizeWindow, nullptr);
    effect->dispatch(effEditClose);
}

// The host's own handler of X errors, which the plug-in must neither take
// the place of nor hand its own connection's errors to.
int hostErrors = 0;
int countHostError(Display*, XErrorEvent*)
{
    ++hostErrors;
    return 0;
}

// Where no editor window can be made, opening answers that there is no
// editor, and what a host calls next does no harm; an open on the host's
// window afterwards gives an editor that draws and resizes.
TEST_F(PluginEditorUnderXvfb, OpenAnswersNoEditorWhereNoWindowCanBeMadeAndAGoodParentWorksAfter)
{
    const std::string noServer = ":59999";
    ASSERT_EQ(nullptr, XOpenDisplay(noServer.c_str())) << "a server runs on " << noServer;
    const std::string goodServer = server.getDisplay();
    // An id of the test's own connection that no window was ever made with.
    void* const neverMade = reinterpret_cast<void*>(static_cast<uintptr_t>(XAllocID(display)));
    const struct {
        const char* name;
        const char* displayName; // null: DISPLAY unset
        void* parent;
    } cases[] = {
        {"DISPLAY unset", nullptr, hostWindow()},
        {"DISPLAY naming no server", noServer.c_str(), hostWindow()},
        {"null parent", goodServer.c_str(), nullptr},
        {"parent that does not exist", goodServer.c_str(), neverMade},
    };
    hostErrors = 0;
    const XErrorHandler previous = XSetErrorHandler(countHostError);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SavedEnvironmentVariable savedDisplay("DISPLAY");
            if (c.displayName)
                setenv("DISPLAY", c.displayName, 1);
            else
                unsetenv("DISPLAY");
            EXPECT_EQ(0, effect->dispatch(effEditOpen, 0, 0, c.parent));
            ERect* rect = nullptr;
            EXPECT_EQ(1, effect->dispatch(effEditGetRect, 0, 0, &rect));
            ASSERT_NE(nullptr, rect);
            EXPECT_EQ(394, rect->right - rect->left);
            idle(3);
            effect->dispatch(effEditClose);
            idle(3);
        }
        XSync(display, False);
        EXPECT_EQ(0u, onlyChild(host)) << "no window was left in the host's";

        const Window editorWindow = openDrawnEditor();
        ASSERT_NE(0u, editorWindow) << "the editor opened in the host's window and drew its background";
        if constexpr (!kIsStereo) {
            effect->setParameter(kIdTX14, 1.0f);
            EXPECT_EQ(644, editorWidthAfterIdling(editorWindow, 644));
            effect->setParameter(kIdTX14, 0.0f);
            EXPECT_EQ(394, editorWidthAfterIdling(editorWindow, 394));
        }
        effect->dispatch(effEditClose);
    }
    EXPECT_EQ(countHostError, XSetErrorHandler(previous)) << "the host's error handler stayed in place";
    EXPECT_EQ(0, hostErrors) << "the plug-in's X errors never reached the host";
}

TEST_F(PluginEditorUnderXvfb, ReopensAndSurvivesTheEffectClosingWhileOpen)
{
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
        effect->setParameter(kIdPower, round % 2 ? 1.0f : 0.0f);
        idle(3);
        effect->dispatch(effEditClose);
    }
    ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
    idle(3);
    effect.reset();
    XSync(display, False);
    EXPECT_EQ(0u, onlyChild(host));
}

// The stand-in dialog program takes zenity's place on the path; a click on
// the load-bank button starts it, and the plug-in closing ends it.
TEST_F(PluginEditorUnderXvfb, ClosingTheEffectEndsTheDialogItsEditorOpened)
{
    StandInDialog standIn;
    const std::string path = std::getenv("PATH");
    setenv("PATH", (standIn.directory() + ":" + path).c_str(), 1);
    ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
    const Window editorWindow = onlyChild(host);
    idle(3);
    sendButton(editorWindow, ButtonPress, Button1, kLoadBankX, kBankButtonY);
    sendButton(editorWindow, ButtonRelease, Button1, kLoadBankX, kBankButtonY);
    const bool started = stepUntil([&] { return standIn.starts() == 1; }, [&] { idle(1); });
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(started);

    effect.reset();
    EXPECT_NE(kill(standIn.lastPid(), 0), 0) << "the dialog program was ended and reaped";
}

// Two instances, in one host's process and in two hosts': the other one
// saves a bank through its editor and closes, then the first, started
// before that save and using no file, closes. The folder and name of the
// save are what the next instance finds.
TEST_F(PluginEditorUnderXvfb, AnInstanceThatUsedNoFileLeavesTheFolderOfAnothersSave)
{
    const SavedEnvironmentVariable savedPath("PATH");
    const std::string path = std::getenv("PATH");
    const std::string settings = configHome.path() + "/" + kPreferencesApplicationId + "/";
    TemporaryFolder saves;
    for (bool inAnotherProcess : {false, true}) {
        SCOPED_TRACE(inAnotherProcess ? "in another process" : "in the same process");
        if (!effect)
            effect = std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
        StandInDialog standIn;
        setenv("PATH", (standIn.directory() + ":" + path).c_str(), 1);
        std::unique_ptr<HostedEffect> other;
        int quit = -1;
        pid_t otherHost = 0;
        if (inAnotherProcess) {
            otherHost = startQuittingHost(false, quit);
            ASSERT_GT(otherHost, 0);
        } else {
            other = std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
            ASSERT_EQ(1, other->dispatch(effEditOpen, 0, 0, hostWindow()));
        }
        auto step = [&] {
            if (other)
                other->dispatch(effEditIdle);
        };
        Window editorWindow = 0;
        ASSERT_TRUE(stepUntil([&] { return isViewable(editorWindow = onlyChild(host)); }, step));
        sendButton(editorWindow, ButtonPress, Button1, kSaveBankX, kBankButtonY);
        sendButton(editorWindow, ButtonRelease, Button1, kSaveBankX, kBankButtonY);
        ASSERT_TRUE(stepUntil([&] { return standIn.starts() == 1; }, step));
        const std::string bankFile = inAnotherProcess ? "two.vkb" : "one.vkb";
        standIn.answer(saves / bankFile);
        EXPECT_TRUE(stepUntil([&] { return std::filesystem::exists(saves / bankFile); }, step));
        if (inAnotherProcess) {
            EXPECT_EQ(quitAndReap(otherHost, quit), "exit status 0");
        }
        other.reset();
        effect.reset();

        const std::string folder = saves.path + "/";
        EXPECT_EQ(readWholeFile(settings + "CurrDir"), std::vector<char>(folder.begin(), folder.end()));
        EXPECT_EQ(readWholeFile(settings + "CurrBank"), std::vector<char>(bankFile.begin(), bankFile.end()));
    }
}

// A host may close its last instance on a thread other than its GUI
// thread; the clipboard's thread ends all the same, before the close returns.
TEST_F(PluginEditorUnderXvfb, TheLastInstanceClosedOnAnotherThreadTakesTheCopiedNameWithIt)
{
    ASSERT_EQ(1, effect->dispatch(effEditOpen, 0, 0, hostWindow()));
    idle(3);
    const long threadsBefore = threadCount();
    ASSERT_TRUE(copyTheNameInTheOpenEditor([&] { idle(1); }));
    effect->dispatch(effEditClose);
    ASSERT_EQ(threadsBefore + 1, threadCount());
    EXPECT_EQ(effect->text(effGetProgramName), clipboardText(display, host)) << "after the editor closed";

    std::thread([&] { effect.reset(); }).join();
    EXPECT_EQ(threadsBefore, threadCount());
    XSync(display, False);
    EXPECT_EQ(static_cast<Window>(None), XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False)));
}

// A host whose plug-in manager, made before any plug-in loads, closes what
// is still open as the host quits, once the user copied the name: with the
// editor closed before, and with the editor still open.
TEST_F(PluginEditorUnderXvfb, AHostThatClosesItsInstanceAsItQuitsEndsCleanly)
{
    // The host's instance is its process's only one, as in a host that quits.
    effect.reset();
    for (bool leftOpen : {false, true}) {
        SCOPED_TRACE(leftOpen ? "editor left open" : "editor closed");
        int quit = -1;
        const pid_t quitting = startQuittingHost(leftOpen, quit);
        ASSERT_GT(quitting, 0);
        const bool copied = copyTheNameInTheOpenEditor([] {});
        EXPECT_EQ(quitAndReap(quitting, quit), "exit status 0");
        EXPECT_TRUE(copied);
    }
}

} // namespace
