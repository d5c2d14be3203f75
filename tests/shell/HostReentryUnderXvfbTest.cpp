// A host may call the plug-in again from inside any callback the plug-in
// makes on the GUI thread: close the editor, open it anew, idle it, set a
// chunk or a value. Each pair of a callback and such a call, through the
// built plug-in with its editor in a window of the host's.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "PluginEditorHost.h"
#include "editions/Edition.h"
#include "tests/editor/PresetBarPoints.h"

namespace {

using namespace Edition;

constexpr int kEditorHeight = kIsStereo ? 480 : 505;
// Where the main panel's buttons sit, from the editor's right edge.
constexpr int kButtonsFromRight = 89 - 27;
constexpr int kTX14Y = 104;
constexpr int kPowerY = kIsStereo ? 400 : 425;
// What a host's setParameter from inside a callback switches over.
constexpr VstInt32 kSwitchedInside = kIsStereo ? kIdPower : kId2x;

// What the host does in the editor's GUI thread that makes the plug-in
// call back.
enum class Trigger {
    kHostOpensTheEditor,
    kHostSetsTX14,
    kAnotherThreadSetsTX14,
    kUserClicksAButton,
    kUserWheelsToAnotherPreset,
    kHostSetsAChunk
};

const char* nameOf(Trigger trigger)
{
    switch (trigger) {
    case Trigger::kHostOpensTheEditor: return "the host's effEditOpen";
    case Trigger::kHostSetsTX14: return "the host's setParameter(TX14) on the GUI thread";
    case Trigger::kAnotherThreadSetsTX14: return "TX14 set on another thread, then an idle";
    case Trigger::kUserClicksAButton: return "a user's click";
    case Trigger::kUserWheelsToAnotherPreset: return "a user's wheel step over the preset name";
    case Trigger::kHostSetsAChunk: return "the host's effSetChunk";
    }
    return "";
}

// What the host calls from inside the callback.
enum class Reentry { kClose, kCloseAndOpen, kIdle, kGetRect, kSetChunk, kSetProgram, kSetParameter };

const char* nameOf(Reentry reentry)
{
    switch (reentry) {
    case Reentry::kClose: return "effEditClose";
    case Reentry::kCloseAndOpen: return "effEditClose, effEditOpen";
    case Reentry::kIdle: return "effEditIdle";
    case Reentry::kGetRect: return "effEditGetRect";
    case Reentry::kSetChunk: return "effSetChunk";
    case Reentry::kSetProgram: return "effSetProgram";
    case Reentry::kSetParameter: return "setParameter";
    }
    return "";
}

struct Pair {
    Trigger trigger;
    VstInt32 callback;
};

// Each callback with a trigger that makes it; the stereo editor has one
// layout, so it never asks for another size.
std::vector<Pair> pairs()
{
    if constexpr (kIsStereo)
        return {{Trigger::kUserClicksAButton, audioMasterBeginEdit},
                {Trigger::kUserClicksAButton, audioMasterAutomate},
                {Trigger::kUserClicksAButton, audioMasterEndEdit},
                {Trigger::kUserWheelsToAnotherPreset, audioMasterAutomate},
                {Trigger::kHostSetsAChunk, audioMasterUpdateDisplay}};
    return {{Trigger::kHostOpensTheEditor, audioMasterGetProductString},
            {Trigger::kHostOpensTheEditor, audioMasterSizeWindow},
            {Trigger::kHostSetsTX14, audioMasterGetProductString},
            {Trigger::kHostSetsTX14, audioMasterSizeWindow},
            {Trigger::kAnotherThreadSetsTX14, audioMasterGetProductString},
            {Trigger::kAnotherThreadSetsTX14, audioMasterSizeWindow},
            {Trigger::kUserClicksAButton, audioMasterBeginEdit},
            {Trigger::kUserClicksAButton, audioMasterGetProductString},
            {Trigger::kUserClicksAButton, audioMasterSizeWindow},
            {Trigger::kUserClicksAButton, audioMasterAutomate},
            {Trigger::kUserClicksAButton, audioMasterEndEdit},
            {Trigger::kUserWheelsToAnotherPreset, audioMasterBeginEdit},
            {Trigger::kUserWheelsToAnotherPreset, audioMasterAutomate},
            {Trigger::kHostSetsAChunk, audioMasterSizeWindow},
            {Trigger::kHostSetsAChunk, audioMasterUpdateDisplay}};
}

class HostReentryUnderXvfb : public PluginEditorHost {
protected:
    void SetUp() override
    {
        PluginEditorHost::SetUp();
        if (HasFatalFailure())
            return;
        // The first preset current, 2x off, TX14 off and on.
        chunkWith[0] = chunkOf(*effect);
        effect->setParameter(kIdTX14, 1.0f);
        chunkWith[1] = chunkOf(*effect);
        effect->setParameter(kIdTX14, 0.0f);
    }

    bool tx14On() { return effect->getParameter(kIdTX14) > 0.5f; }

    int widthOfTheValues()
    {
        if constexpr (kIsStereo)
            return 394;
        return 394 + 250 * tx14On() + 250 * (effect->getParameter(kId2x) > 0.5f);
    }

    void reenter(Reentry reentry)
    {
        switch (reentry) {
        case Reentry::kClose:
            effect->dispatch(effEditClose);
            break;
        case Reentry::kCloseAndOpen:
            effect->dispatch(effEditClose);
            reopened = effect->dispatch(effEditOpen, 0, 0, hostWindow());
            break;
        case Reentry::kIdle:
            effect->dispatch(effEditIdle);
            break;
        case Reentry::kGetRect: {
            ERect* rect = nullptr;
            effect->dispatch(effEditGetRect, 0, 0, &rect);
            break;
        }
        case Reentry::kSetChunk:
            setChunk(*effect, chunkWith[!tx14On()]);
            break;
        case Reentry::kSetProgram:
            effect->dispatch(effSetProgram, 0, 0);
            break;
        case Reentry::kSetParameter:
            effect->setParameter(kSwitchedInside, effect->getParameter(kSwitchedInside) < 0.5f);
            break;
        }
    }

    // Runs the trigger until the plug-in has made the callback and the
    // GUI-thread call that made it has returned.
    void run(Trigger trigger, VstInt32 callback, const bool& calledBack)
    {
        switch (trigger) {
        case Trigger::kHostOpensTheEditor:
            effect->dispatch(effEditClose);
            effect->setParameter(kIdTX14, !tx14On());
            opened = effect->dispatch(effEditOpen, 0, 0, hostWindow());
            break;
        case Trigger::kHostSetsTX14:
            effect->setParameter(kIdTX14, !tx14On());
            break;
        case Trigger::kAnotherThreadSetsTX14:
            std::thread([&, on = !tx14On()] { effect->setParameter(kIdTX14, on); }).join();
            effect->dispatch(effEditIdle);
            break;
        case Trigger::kUserClicksAButton: {
            const int x = widthOfTheValues() - kButtonsFromRight, y = kIsStereo ? kPowerY : kTX14Y;
            sendButton(editorWindow, ButtonPress, Button1, x, y);
            sendButton(editorWindow, ButtonRelease, Button1, x, y);
            EXPECT_TRUE(stepUntil([&] { return calledBack && hostHeard(audioMasterEndEdit); },
                                  [&] { effect->dispatch(effEditIdle); }))
                << "the click reached the editor; the host heard " << heard();
            break;
        }
        case Trigger::kUserWheelsToAnotherPreset:
            // From the first preset, which the chunk makes current, to the
            // second: the wheel steps through the presets where the pointer
            // is over the name.
            setChunk(*effect, chunkWith[tx14On()]);
            XWarpPointer(display, None, editorWindow, 0, 0, 0, 0, PresetBarPoints::kNameX, PresetBarPoints::kNameY);
            XSync(display, False);
            effect->dispatch(effVendorSpecific, kVendorSpecificWheelIndex, kVendorSpecificWheelValue, nullptr, 1.0f);
            break;
        case Trigger::kHostSetsAChunk:
            // One whose layout has another width.
            setChunk(*effect, chunkWith[widthOfTheValues() == 394]);
            break;
        }
        EXPECT_TRUE(calledBack) << "the plug-in made callback " << callback << "; the host heard " << heard();
    }

    // The opcodes the host heard, in order.
    std::string heard()
    {
        std::string opcodes;
        for (const HostCall& call : recorder.calls())
            opcodes += std::to_string(call.opcode) + "(" + std::to_string(call.index) + "," + std::to_string(call.opt) + ") ";
        return opcodes;
    }

    bool hostHeard(VstInt32 opcode)
    {
        for (const HostCall& call : recorder.calls())
            if (call.opcode == opcode)
                return true;
        return false;
    }

    std::vector<char> chunkWith[2];
    Window editorWindow = 0;
    VstIntPtr opened = -1;
    VstIntPtr reopened = -1;
};

// Whatever the host calls from inside the callback, nothing the running
// call uses is gone (the AddressSanitizer build stops at the first use of
// freed memory); an editor the host closed there draws and reports nothing
// once the call has returned, and an editor opened there, or afterwards,
// works at the size of the values. Each trigger switches TX14 over.
TEST_F(HostReentryUnderXvfb, EveryCallbackTakesEveryHostCallFromInside)
{
    editorWindow = openDrawnEditor();
    ASSERT_NE(0u, editorWindow);
    for (const Pair& pair : pairs())
        for (Reentry reentry : {Reentry::kClose, Reentry::kCloseAndOpen, Reentry::kIdle, Reentry::kGetRect,
                                Reentry::kSetChunk, Reentry::kSetProgram, Reentry::kSetParameter}) {
            SCOPED_TRACE(std::string(nameOf(reentry)) + " inside callback " + std::to_string(pair.callback)
                         + " of " + nameOf(pair.trigger));
            recorder.clear();
            opened = reopened = -1;
            bool calledBack = false;
            recorder.onCall(pair.callback, [&] {
                if (!calledBack) {
                    calledBack = true;
                    reenter(reentry);
                }
            });
            run(pair.trigger, pair.callback, calledBack);
            recorder.onCall(pair.callback, nullptr);
            XSync(display, False);
            if (pair.trigger == Trigger::kHostOpensTheEditor) {
                EXPECT_EQ(reentry == Reentry::kClose ? 0 : 1, opened) << "whether an editor is open";
            }

            if (reentry == Reentry::kClose) {
                EXPECT_EQ(0u, onlyChild(host)) << "the editor's window went";
                const size_t heard = recorder.calls().size();
                idle(3);
                EXPECT_EQ(heard, recorder.calls().size()) << "the closed editor told the host nothing more";
                // Opened later, the editor takes the size of the values.
                editorWindow = openDrawnEditor();
                ASSERT_NE(0u, editorWindow) << "the editor opened again afterwards";
                ERect* rect = nullptr;
                ASSERT_EQ(1, effect->dispatch(effEditGetRect, 0, 0, &rect));
                EXPECT_EQ(widthOfTheValues(), rect->right - rect->left);
                EXPECT_EQ(kEditorHeight, rect->bottom - rect->top);
            } else {
                if (reentry == Reentry::kCloseAndOpen) {
                    EXPECT_EQ(1, reopened) << "the editor opened inside the callback";
                }
                editorWindow = onlyChild(host);
                ASSERT_NE(0u, editorWindow) << "one editor window in the host's";
                EXPECT_TRUE(stepUntil([&] { return hasDrawnItsBackground(editorWindow); }, [&] { idle(1); }));
            }
            EXPECT_EQ(widthOfTheValues(), editorWidthAfterIdling(editorWindow, widthOfTheValues()));
        }
    effect->dispatch(effEditClose);
}

} // namespace
