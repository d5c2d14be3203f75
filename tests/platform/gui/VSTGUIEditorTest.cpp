/*
 * Drives a VSTGUIEditor subclass through the calls a host makes on a plug-in view. The fake
 * controller, the editor and its one key view all log into one shared list, so each test can
 * compare the exact order of what each of them heard. The fixture creates a controller and an
 * editor for each test and releases both at tear-down; it skips the editor if the test has already
 * released it and set it to null. Attaching opens a frame and starts the idle timer, whose
 * notification the editor logs; removing closes the frame and tells the controller.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/gui/CFrame.h"
#include "platform/gui/CVSTGUITimer.h"
#include "platform/gui/RunLoop.h"
#include "platform/gui/VSTGUIEditor.h"
#include "platform/vst3/EditController.h"
#include "platform/vst3/PlatformTypes.h"

using namespace VSTGUI;
using namespace Steinberg;
using namespace Steinberg::Vst;
using Log = std::vector<std::string>;

namespace {

// Logs the three editor lifecycle callbacks, so a test can see when the controller hears of the
// view relative to the frame's opening and closing.
struct FakeController : EditController {
    explicit FakeController(Log* log) : log(log) {}
    void editorAttached(EditorView*) override { log->push_back("controller attached"); }
    void editorRemoved(EditorView*) override { log->push_back("controller removed"); }
    void editorDestroyed(EditorView*) override { log->push_back("controller destroyed"); }
    Log* log;
};

// Takes keys while it has the focus and the wheel under the pointer.
class KeyView : public CView {
public:
    KeyView(const CRect& size, Log* log) : CView(size), log(log) {}
    int32_t onKeyDown(VstKeyCode& key) override
    {
        log->push_back("key " + std::to_string(key.character) + " " + std::to_string(key.virt) + " "
                       + std::to_string(key.modifier));
        return 1;
    }
    bool onWheel(const CPoint& where, const float& distance, const CButtonState&) override
    {
        log->push_back("wheel " + std::to_string(static_cast<int>(where.x)) + " " + std::to_string(distance));
        return true;
    }
    Log* log;
};

class TestEditor : public VSTGUIEditor {
public:
    // With an idle rate of 100, a pump 150 ms ahead logs "timer fired" exactly once, as the attach
    // test expects.
    TestEditor(EditController* controller, Log* log) : VSTGUIEditor(controller), log(log) { setIdleRate(100); }
    bool open(void* parent, const PlatformType& type) override
    {
        // Logged before the frame tries to open, so a failed open still shows which platform type
        // was asked for.
        log->push_back(type == PlatformType::kOffscreen ? "open offscreen" : "open x11");
        frame = new CFrame(CRect(0, 0, 120, 80), this);
        if (!frame->open(parent, type)) {
            // The failure path goes through close(), which logs "close", closes the frame and
            // nulls it, so getFrame() returns null afterwards.
            close();
            return false;
        }
        auto* view = new KeyView(CRect(0, 0, 120, 80), log);
        frame->addView(view);
        // The key view takes the focus here, so editor onKeyDown calls reach it without any click
        // first.
        frame->setFocusView(view);
        return true;
    }
    void close() override
    {
        log->push_back("close");
        frame->close();
        frame = nullptr;
    }
    CMessageResult notify(CBaseObject* sender, IdStringPtr message) override
    {
        // Every notification the editor receives, the idle timer's included, is logged before the
        // base class handles it.
        log->push_back(message);
        return VSTGUIEditor::notify(sender, message);
    }
    Log* log;
};

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller = new FakeController(&log);
        editor = new TestEditor(controller, &log);
    }
    void TearDown() override
    {
        if (editor)
            editor->release();
        controller->release();
    }
    // Returns everything logged so far and empties the log, so each expectation sees only what
    // happened since the last take.
    Log take() { return std::exchange(log, {}); }

    Log log;
    FakeController* controller = nullptr;
    TestEditor* editor = nullptr;
};

} // namespace

TEST_F(EditorFixture, AttachingOpensTheFrameAndStartsTheIdleTimerUntilRemoved)
{
    ASSERT_EQ(kResultOk, editor->attached(nullptr, kPlatformTypeOffscreen));
    ViewRect size;
    editor->getSize(&size);
    EXPECT_EQ(120, size.getWidth());
    EXPECT_EQ(80, size.getHeight());
    const auto start = RunLoop::Clock::now();
    RunLoop::instance().pump(start + std::chrono::milliseconds(150));
    EXPECT_EQ(kResultOk, editor->removed());
    // This pump reaches many periods past removal; the absence of a second "timer fired" in the
    // log shows that removing stopped the timer.
    RunLoop::instance().pump(start + std::chrono::milliseconds(1000));
    EXPECT_EQ((Log{"open offscreen", "controller attached", "timer fired", "close", "controller removed"}), take());
}

// A null parent is no window to open a frame in: the controller never hears
// of the editor and no timer runs for it, until it opens where it can.
TEST_F(EditorFixture, AFrameThatCannotOpenLeavesTheEditorDetached)
{
    EXPECT_EQ(kResultFalse, editor->attached(nullptr, kPlatformTypeX11EmbedWindowID));
    EXPECT_EQ(nullptr, editor->getFrame());
    const auto start = RunLoop::Clock::now();
    RunLoop::instance().pump(start + std::chrono::milliseconds(1000));
    EXPECT_EQ((Log{"open x11", "close"}), take());

    // The same editor can still attach offscreen after the failure, and only now does the
    // controller hear of it.
    ASSERT_EQ(kResultOk, editor->attached(nullptr, kPlatformTypeOffscreen));
    EXPECT_EQ((Log{"open offscreen", "controller attached"}), take());
    editor->removed();
}

TEST_F(EditorFixture, APlatformTypeOtherThanAnX11WindowIsRefused)
{
    EXPECT_EQ(kResultOk, editor->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID));
    EXPECT_EQ(kResultFalse, editor->isPlatformTypeSupported("NSView"));
    EXPECT_EQ(kResultFalse, editor->isPlatformTypeSupported(nullptr));
    // A refused type is rejected before open runs, so nothing at all reaches the log.
    EXPECT_EQ(kResultFalse, editor->attached(nullptr, "NSView"));
    EXPECT_TRUE(take().empty());
}

TEST_F(EditorFixture, KeysAndTheWheelReachTheFrameOnlyWhileOpen)
{
    // With no frame open, a key is not taken and the result is kResultFalse.
    EXPECT_EQ(kResultFalse, editor->onKeyDown(u'a', 0, 1));
    editor->attached(nullptr, kPlatformTypeOffscreen);
    take();
    EXPECT_EQ(kResultOk, editor->onKeyDown(u'a', 0, 1));
    EXPECT_EQ(kResultOk, editor->onKeyDown(0, 7, 0));
    CPoint where(30, 10);
    // Moving the pointer to x = 30 gives the wheel a position; the view logs that 30 along with
    // the distance -1.
    editor->getFrame()->platformOnMouseMoved(where, 0);
    EXPECT_EQ(kResultOk, editor->onWheel(-1.f));
    EXPECT_EQ((Log{"key 97 0 1", "key 0 7 0", "wheel 30 -1.000000"}), take());

    // As the window's own: while a text field is open, it takes the keys
    // and the wheel steps nothing.
    ASSERT_TRUE(editor->getFrame()->openTextField(CRect(0, 0, 120, 20), "Old", TextFieldStyle(), nullptr, nullptr));
    EXPECT_EQ(kResultOk, editor->onKeyDown(u'a', 0, 0));
    EXPECT_EQ(kResultOk, editor->onWheel(-1.f));
    EXPECT_TRUE(take().empty());
    // The field holds "a" rather than "Olda" after the key.
    EXPECT_EQ("a", editor->getFrame()->getTextField()->getText());
    editor->removed();
}

TEST_F(EditorFixture, TheLastReleaseDestroysTheViewWhichKeptTheControllerAlive)
{
    const uint32 before = controller->getRefCount();
    editor->addRef();
    editor->remember();
    // addRef and remember each add one reference, so the first release still leaves two.
    EXPECT_EQ(2u, editor->release());
    editor->forget();
    EXPECT_EQ(before, controller->getRefCount());
    // This last release destroys the view, which calls editorDestroyed and lets go of the one
    // controller reference it held, hence before - 1. The editor pointer is nulled so TearDown
    // does not release it again.
    editor->release();
    editor = nullptr;
    EXPECT_EQ((Log{"controller destroyed"}), take());
    EXPECT_EQ(before - 1, controller->getRefCount());
}

TEST_F(EditorFixture, TheFramesKnobModeIsTheControllers)
{
    // Set through the Steinberg enum and read back from the editor as the VSTGUI value of the same
    // name.
    controller->setKnobMode(Steinberg::Vst::kLinearMode);
    EXPECT_EQ(VSTGUI::kLinearMode, editor->getKnobMode());
}
