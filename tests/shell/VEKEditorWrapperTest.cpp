/*
 * Tests VEKEditorWrapper, which hosts a controller's IPlugView behind the VST2 editor calls and
 * acts as that view's IPlugFrame. Each test builds the adapter over a real VEKEffectWrapper, which
 * talks to a RecordingHost, and a ViewMakingController whose createView hands out FakeViews. Each
 * FakeView logs its calls into the controller's ViewLog, which outlives the views. TearDown
 * destroys the adapter first, then checks that no view is alive and that the controller holds only
 * the test's reference. The tests cover view lifetime across getRect, open and close, resize
 * requests sent to the host, failure paths, key and wheel forwarding, and latency notices carried
 * by idle, including a race with another thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FakeEditor.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "platform/gui/EditorView.h"
#include "platform/vst3/EditController.h"
#include "platform/vst3/PlatformTypes.h"
#include "shell/VEKEditorWrapper.h"
#include "shell/VEKEffectWrapper.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using Velmarin::VEKEditorWrapper;
using Velmarin::VEKEffectWrapper;

// What the views of the fake controller did, kept beyond their lifetime.
struct ViewLog {
    // One string per view call, in order; parent pointers are printed in decimal, so 0x400001
    // appears as 4194305.
    std::vector<std::string> calls;
    // made counts every view constructed and never goes down; alive goes back to 0 once every view
    // has been destroyed.
    int made = 0;
    int alive = 0;
};

class FakeView : public EditorView {
public:
    FakeView(EditController* controller, ViewLog& log, bool supportsX11, bool attaches)
        : EditorView(controller), log(log), supportsX11(supportsX11), attaches(attaches)
    {
        // The starting 394 by 505 rect is what getRect reports before any resize request.
        ViewRect start(0, 0, 394, 505);
        setRect(start);
        ++log.made;
        ++log.alive;
    }
    ~FakeView() override { --log.alive; }

    tresult isPlatformTypeSupported(FIDString type) override
    {
        // Only the X11 embed type is accepted, and only while supportsX11 is set; every other type
        // is refused.
        return supportsX11 && std::string(type) == kPlatformTypeX11EmbedWindowID ? kResultOk : kResultFalse;
    }
    tresult attached(void* parent, FIDString type) override
    {
        log.calls.push_back("attached " + std::to_string(reinterpret_cast<uintptr_t>(parent)) + " " + type);
        // When attaches is false the base view is never attached, which stands in for finding no
        // window to open in.
        return attaches ? EditorView::attached(parent, type) : kResultFalse;
    }
    tresult removed() override
    {
        log.calls.push_back("removed");
        return EditorView::removed();
    }
    tresult setFrame(IPlugFrame* frame) override
    {
        // The adapter detaches with a null frame on close; the close test expects this entry
        // before "removed".
        log.calls.push_back(frame ? "setFrame" : "setFrame null");
        return EditorView::setFrame(frame);
    }
    tresult onKeyDown(char16_t key, int16 keyCode, int16 modifiers) override
    {
        log.calls.push_back("keyDown " + std::to_string(key) + " " + std::to_string(keyCode) + " "
                            + std::to_string(modifiers));
        return kResultOk;
    }
    tresult onKeyUp(char16_t key, int16 keyCode, int16 modifiers) override
    {
        log.calls.push_back("keyUp " + std::to_string(key) + " " + std::to_string(keyCode) + " "
                            + std::to_string(modifiers));
        return kResultOk;
    }
    tresult onWheel(float distance) override
    {
        log.calls.push_back("wheel " + std::to_string(distance));
        return kResultOk;
    }

    // From now on a window to open in is found.
    void attachesNow() { attaches = true; }

    // The editor asking its frame for a new size, as the editor does.
    tresult askForSize(int32 width, int32 height)
    {
        ViewRect size(0, 0, width, height);
        // With no frame set yet, the request fails with kResultFalse instead of reaching the
        // adapter.
        return plugFrame ? plugFrame->resizeView(this, &size) : kResultFalse;
    }

private:
    ViewLog& log;
    bool supportsX11;
    bool attaches;
};

// A controller whose "editor" is a fake view; a switch makes it refuse X11,
// find no window to attach to, or make no view at all.
class ViewMakingController : public EditController {
public:
    IPlugView* createView(FIDString name) override
    {
        // Any other view name, or makesViews switched off, yields no view at all.
        if (!makesViews || std::string(name) != "editor")
            return nullptr;
        // lastView holds no reference of its own, so tests use it only while the adapter still
        // keeps that view.
        lastView = new FakeView(this, log, supportsX11, attaches);
        return lastView;
    }

    ViewLog log;
    bool makesViews = true;
    bool supportsX11 = true;
    bool attaches = true;
    FakeView* lastView = nullptr;
};

class VEKEditorWrapperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs after configHome is built, so the effect reads and writes preferences only in the
        // temporary folder.
        effect = VEKEffectWrapper::create(RecordingHost::callback, Edition::kProductTag);
        controller = new ViewMakingController;
    }
    void TearDown() override
    {
        // Destroying the adapter first releases its view and its controller reference, so the
        // checks below see the final counts.
        adapter.reset();
        EXPECT_EQ(controller->log.alive, 0) << "every view is released";
        // A count of 1 means only the reference from new remains, so the release below frees the
        // controller.
        EXPECT_EQ(controller->getRefCount(), 1u) << "the adapter gave its reference back";
        controller->release();
        delete effect;
    }

    VEKEditorWrapper& make()
    {
        adapter = std::make_unique<VEKEditorWrapper>(effect, controller);
        return *adapter;
    }

    // Each audioMasterSizeWindow call adds two entries, width from index and height from value; a
    // 644 by 505 request gives {644, 505}.
    std::vector<VstInt32> sizeRequests()
    {
        std::vector<VstInt32> sizes;
        for (const HostCall& call : host.calls())
            if (call.opcode == audioMasterSizeWindow) {
                sizes.push_back(call.index);
                sizes.push_back(static_cast<VstInt32>(call.value));
            }
        return sizes;
    }

    // Declared first, so it is built before the effect is created and torn down after every other
    // member.
    TemporaryConfigHome configHome;
    RecordingHost host;
    VEKEffectWrapper* effect = nullptr;
    ViewMakingController* controller = nullptr;
    std::unique_ptr<VEKEditorWrapper> adapter;
};

TEST_F(VEKEditorWrapperTest, GetRectBeforeOpenMakesTheViewAndAnswersItsSize)
{
    VEKEditorWrapper& editor = make();
    ERect* rect = nullptr;
    ASSERT_TRUE(editor.getRect(&rect));
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 394);
    EXPECT_EQ(rect->bottom - rect->top, 505);
    // getRect alone already made the view, and open below must reuse it rather than build a second
    // one.
    EXPECT_EQ(controller->log.made, 1);

    EXPECT_TRUE(editor.open(reinterpret_cast<void*>(uintptr_t(0x400001))));
    EXPECT_EQ(controller->log.made, 1);
    // The frame is set before the view is attached to the parent window.
    EXPECT_EQ(controller->log.calls,
              (std::vector<std::string>{"setFrame", "attached 4194305 X11EmbedWindowID"}));
    EXPECT_EQ(editor.getSystemWindow(), reinterpret_cast<void*>(uintptr_t(0x400001)));
}

TEST_F(VEKEditorWrapperTest, CloseReleasesTheViewAndTheNextOpenBuildsAFreshOne)
{
    VEKEditorWrapper& editor = make();
    ASSERT_TRUE(editor.open(reinterpret_cast<void*>(uintptr_t(7))));
    editor.close();
    // After close no view is alive and there is no parent window.
    EXPECT_EQ(controller->log.alive, 0);
    EXPECT_EQ(editor.getSystemWindow(), nullptr);
    ASSERT_TRUE(editor.open(reinterpret_cast<void*>(uintptr_t(7))));
    EXPECT_EQ(controller->log.made, 2);
    // Close detaches the frame before removing the view; the second open repeats the first open's
    // two calls on a new view.
    EXPECT_EQ(controller->log.calls, (std::vector<std::string>{"setFrame", "attached 7 X11EmbedWindowID",
                                                                "setFrame null", "removed", "setFrame",
                                                                "attached 7 X11EmbedWindowID"}));
}

// Every host is asked for the size the editor wants, "REAPER" too; only
// "WaveLab" has its window resized by the adapter as well.
TEST_F(VEKEditorWrapperTest, ResizeRequestsFollowTheHostsRules)
{
    struct Case {
        const char* hostProduct;
        int32 width, height;
        tresult answer;
        std::vector<VstInt32> asked;
        int32 rectWidth, rectHeight;
    };
    // Rows run in order against one open editor, and a product string stays set once given, so the
    // empty-product rows run with the host's default. Asking again for the current size reaches no
    // host and answers kResultTrue. A new size is sent as audioMasterSizeWindow and, in these
    // rows, answers kResultFalse. The rect follows the requested size in every row.
    const Case cases[] = {
        {"", 644, 505, kResultFalse, {644, 505}, 644, 505},
        {"", 644, 505, kResultTrue, {}, 644, 505},
        {"REAPER", 894, 505, kResultFalse, {894, 505}, 894, 505},
        {"REAPER", 894, 505, kResultTrue, {}, 894, 505},
        {"REAPER", 644, 505, kResultFalse, {644, 505}, 644, 505},
        {"WaveLab", 394, 505, kResultFalse, {394, 505}, 394, 505},
    };
    VEKEditorWrapper& editor = make();
    ASSERT_TRUE(editor.open(nullptr));
    for (const Case& c : cases) {
        if (*c.hostProduct)
            host.setProductString(c.hostProduct);
        // Cleared after the product is set, so sizeRequests sees only the calls this request made.
        host.clear();
        EXPECT_EQ(controller->lastView->askForSize(c.width, c.height), c.answer) << c.hostProduct;
        EXPECT_EQ(sizeRequests(), c.asked) << c.hostProduct;
        ERect* rect = nullptr;
        ASSERT_TRUE(editor.getRect(&rect));
        EXPECT_EQ(rect->right, c.rectWidth);
        EXPECT_EQ(rect->bottom, c.rectHeight);
    }
    // A resize with neither a view nor a rect is refused.
    EXPECT_EQ(editor.resizeView(nullptr, nullptr), kResultFalse);
}

TEST_F(VEKEditorWrapperTest, WithoutAViewOrWithARefusedPlatformEveryCallAnswersFalse)
{
    // The first pass makes no view at all; the second makes one that refuses X11. make() replaces
    // the adapter, but the log carries over, so made is 0 after the first pass and 1 after the
    // second.
    for (bool refusesPlatform : {false, true}) {
        controller->makesViews = refusesPlatform;
        controller->supportsX11 = !refusesPlatform;
        VEKEditorWrapper& editor = make();
        // A non-null junk value, so the check below proves that getRect writes nullptr on failure.
        ERect* rect = reinterpret_cast<ERect*>(1);
        VstKeyCode key{0, VKEY_SPACE, 0};
        EXPECT_FALSE(editor.getRect(&rect));
        EXPECT_EQ(rect, nullptr);
        EXPECT_FALSE(editor.open(nullptr));
        EXPECT_FALSE(editor.onKeyDown(key));
        EXPECT_FALSE(editor.onWheel(1.0f));
        // The refused view is released at once instead of being kept.
        EXPECT_EQ(controller->log.alive, 0);
        // Without any view the knob mode still reaches the controller; after a refused platform
        // the call answers false.
        EXPECT_EQ(editor.setKnobMode(kLinearMode), !refusesPlatform);
        EXPECT_FALSE(editor.getRect(&rect));
        EXPECT_EQ(controller->log.made, refusesPlatform ? 1 : 0) << "a refused platform is never asked again";
        editor.idle();
    }
}

// A view that found no window to open in leaves the adapter without a parent;
// the host's next open tries again with the same view.
TEST_F(VEKEditorWrapperTest, AnOpenTheViewRefusesAnswersFalseAndKeepsNoParent)
{
    // Views made from here on get a parent but report that no window was found.
    controller->attaches = false;
    VEKEditorWrapper& editor = make();
    EXPECT_FALSE(editor.open(reinterpret_cast<void*>(uintptr_t(7))));
    EXPECT_EQ(editor.getSystemWindow(), nullptr);
    ERect* rect = nullptr;
    // The view made by the failed open still answers its size.
    EXPECT_TRUE(editor.getRect(&rect));
    editor.idle();

    // Only the same view changes its answer, and made staying at 1 below shows that the next open
    // reuses it.
    controller->lastView->attachesNow();
    ASSERT_TRUE(editor.open(reinterpret_cast<void*>(uintptr_t(8))));
    EXPECT_EQ(editor.getSystemWindow(), reinterpret_cast<void*>(uintptr_t(8)));
    EXPECT_EQ(controller->log.made, 1);
}

TEST_F(VEKEditorWrapperTest, KnobModesGoToTheController)
{
    VEKEditorWrapper& editor = make();
    // As tested, 2 selects kLinearMode and 0 selects kCircularMode; 3 and -1 are refused and leave
    // the mode as it was.
    EXPECT_TRUE(editor.setKnobMode(2));
    EXPECT_EQ(controller->getKnobMode(), kLinearMode);
    EXPECT_TRUE(editor.setKnobMode(0));
    EXPECT_EQ(controller->getKnobMode(), kCircularMode);
    EXPECT_FALSE(editor.setKnobMode(3));
    EXPECT_FALSE(editor.setKnobMode(-1));
    EXPECT_EQ(controller->getKnobMode(), kCircularMode);
}

TEST_F(VEKEditorWrapperTest, KeysAndTheWheelReachTheView)
{
    VEKEditorWrapper& editor = make();
    ASSERT_TRUE(editor.open(nullptr));
    // Drops the setFrame and attached entries from open, so only the input calls are compared.
    controller->log.calls.clear();
    VstKeyCode space{'x', VKEY_SPACE, MODIFIER_SHIFT};
    VstKeyCode escape{0, VKEY_ESCAPE, MODIFIER_CONTROL};
    VstKeyCode high{0, 200, 0};
    EXPECT_TRUE(editor.onKeyDown(space));
    EXPECT_TRUE(editor.onKeyUp(escape));
    EXPECT_TRUE(editor.onKeyDown(high));
    EXPECT_TRUE(editor.onWheel(-2.0f));
    // Each entry shows the key, code and modifiers as the view received them after the adapter
    // translated the VstKeyCode; the wheel distance is passed on unchanged.
    EXPECT_EQ(controller->log.calls, (std::vector<std::string>{"keyDown 32 7 1", "keyUp 0 6 8", "keyDown 120 200 0",
                                                                "wheel -2.000000"}));
}

// Once resumed, the processor reports its start-up latency nine times, then
// each change once; every report reaches the open editors as notice 59, in seconds.
TEST_F(VEKEditorWrapperTest, IdleCarriesTheLatencyReportsToTheEditors)
{
    VEKEditorWrapper& editor = make();
    FakeEditor listener(effect);
    listener.open();
    auto reportsAfter = [&](int idles) {
        listener.notices.clear();
        for (int i = 0; i < idles; ++i)
            editor.idle();
        return listener.notices;
    };
    EXPECT_TRUE(reportsAfter(3).empty()) << "nothing to report before the host resumes";
    effect->resume();
    // Milliseconds as the processor keeps them, seconds as the wrapper hands them on.
    auto seconds = [](double milliseconds) {
        // The casts repeat float rounding on the milliseconds and again on the seconds, so
        // EXPECT_EQ matches exactly. For example, 120 samples at 48000 Hz is 2.5 ms, so 0.0025 s.
        return static_cast<double>(static_cast<float>(static_cast<double>(static_cast<float>(milliseconds)) * 0.001));
    };
    const FakeEditor::Notice startUp(Edition::kIdLatency, seconds(120.0 / 44100 * 1000));
    // Twelve idles give only nine start-up reports: the ninth is the last.
    EXPECT_EQ(reportsAfter(12), std::vector<FakeEditor::Notice>(9, startUp));

    effect->setSampleRate(48000.0f);
    const FakeEditor::Notice rerated(Edition::kIdLatency, seconds(2.5));
    EXPECT_EQ(reportsAfter(3), std::vector<FakeEditor::Notice>{rerated});
    // Setting the same rate again changes nothing, so no notice follows.
    effect->setSampleRate(48000.0f);
    EXPECT_TRUE(reportsAfter(3).empty());
    listener.close();
}

// The host re-rates the effect on another thread while the GUI thread idles:
// each change, wherever it falls in an idle call, reaches the editors, so the
// last value they show is always the latest latency. After each report the
// GUI thread holds its next idle, which still finds the flag raised and polls,
// until the host starts the next change, and then a random part of the time a
// change takes, so that the poll meets the change at every point.
TEST_F(VEKEditorWrapperTest, ARateChangeOnAnotherThreadDuringAnIdleIsNeverLost)
{
    using Clock = std::chrono::steady_clock;
    // kChanging is how long the host keeps making changes; kPatience is how long it waits for one
    // change to show before counting it lost.
    constexpr auto kChanging = std::chrono::seconds(1);
    constexpr auto kPatience = std::chrono::seconds(10);
    VEKEditorWrapper& editor = make();
    FakeEditor listener(effect);
    listener.open();
    effect->setSampleRate(48000.0f);
    for (int i = 0; i < 12; ++i)
        editor.idle();
    ASSERT_FALSE(listener.notices.empty());
    // Seeded with the value the editors show now, so the first change has something to differ
    // from.
    std::atomic<double> shown{listener.notices.back().second};
    listener.notices.clear();

    // Each change moves the latency between its two values: the editors show
    // the other one soon, or the change was lost.
    std::atomic<bool> changing{true}, changeStarts{false};
    // A guess of 10 microseconds serves for the first hold, until a change has been timed.
    std::atomic<long long> changeNanoseconds{10000};
    // Stays -1 while no change is lost; otherwise it holds the number of the lost change.
    int lost = -1;
    std::thread host([&] {
        const auto end = Clock::now() + kChanging;
        for (int change = 0; Clock::now() < end && lost < 0; ++change) {
            const double before = shown.load();
            changeStarts = true;
            const auto start = Clock::now();
            // The rates alternate starting with 44100, the opposite of the 48000 set above, so
            // each change moves the latency to the other value.
            effect->setSampleRate(change % 2 ? 48000.0f : 44100.0f);
            changeNanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
            const auto deadline = Clock::now() + kPatience;
            // Spins until the GUI thread publishes a new shown value, or the deadline marks this
            // change as lost.
            while (shown.load() == before && lost < 0)
                if (Clock::now() > deadline)
                    lost = change;
        }
        changing = false;
    });
    std::minstd_rand random;
    while (changing) {
        editor.idle();
        if (listener.notices.empty())
            continue;
        shown = listener.notices.back().second;
        listener.notices.clear();
        // exchange(false) consumes the start signal, so each hold pairs with one change; the loop
        // also ends when the host stops changing.
        while (!changeStarts.exchange(false) && changing) {
        }
        // A random hold from 0 to twice the last change's duration makes the next idle fall
        // before, during or after the change.
        const auto held = Clock::now() + std::chrono::nanoseconds(random() % (2 * changeNanoseconds + 1));
        while (Clock::now() < held) {
        }
    }
    host.join();
    EXPECT_EQ(lost, -1) << "the latency of this change never reached the editors";
    listener.close();
}

TEST_F(VEKEditorWrapperTest, TheFrameAnswersOnlyForItself)
{
    VEKEditorWrapper& editor = make();
    void* face = nullptr;
    // Only IPlugFrame and FUnknown are answered; asking for IPlugView fails and clears the out
    // pointer.
    EXPECT_EQ(editor.queryInterface(IPlugFrame::iid, &face), kResultOk);
    EXPECT_EQ(face, static_cast<IPlugFrame*>(&editor));
    EXPECT_EQ(editor.queryInterface(FUnknown::iid, &face), kResultOk);
    EXPECT_EQ(editor.queryInterface(IPlugView::iid, &face), kNoInterface);
    EXPECT_EQ(face, nullptr);
    // addRef and release both answer 1 here; the adapter's lifetime stays with the fixture's
    // unique_ptr.
    EXPECT_EQ(editor.addRef(), 1u);
    EXPECT_EQ(editor.release(), 1u);
}

} // namespace
