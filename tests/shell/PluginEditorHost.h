#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "HostedEffect.h"
#include "PluginLibrary.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "tests/platform/gui/XvfbHost.h"
#include "tests/support/StandInDialog.h"

// A host with an instance of the built plug-in and a window of its own on an
// X server of the test's own: it records what the plug-in calls back, opens
// the editor on its window and idles it.
class PluginEditorHost : public XvfbHost {
protected:
    void SetUp() override
    {
        XvfbHost::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(library.isLoaded()) << library.loadError();
        effect = std::make_unique<HostedEffect>(library.createEffect(RecordingHost::callback));
        ASSERT_NE(nullptr, effect->record());
    }
    void TearDown() override
    {
        effect.reset();
        XvfbHost::TearDown();
    }

    void* hostWindow() const { return reinterpret_cast<void*>(static_cast<uintptr_t>(host)); }

    // The host's idle calls, every 10 ms.
    void idle(int calls)
    {
        for (int i = 0; i < calls; ++i) {
            effect->dispatch(effEditIdle);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    int windowWidth(Window window)
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display, window, &attributes) ? attributes.width : -1;
    }

    // More than one colour in the window's top left corner.
    bool hasDrawnItsBackground(Window window)
    {
        const std::vector<uint32_t> pixels = screenshot(window, 300, 200);
        return !pixels.empty()
               && std::count(pixels.begin(), pixels.end(), pixels.front()) != static_cast<long>(pixels.size());
    }

    // Opens the editor on the host's window and idles it; answers the
    // editor's window, or 0 unless the editor opened there and drew its
    // background (more than one colour).
    Window openDrawnEditor()
    {
        if (effect->dispatch(effEditOpen, 0, 0, hostWindow()) != 1)
            return 0;
        const Window editorWindow = onlyChild(host);
        const bool drawn =
            editorWindow && stepUntil([&] { return hasDrawnItsBackground(editorWindow); }, [&] { idle(1); });
        return drawn ? editorWindow : 0;
    }

    // The width of the editor's window once the host's idle calls gave it
    // the width expected, or the width it kept.
    int editorWidthAfterIdling(Window editorWindow, int expected)
    {
        stepUntil([&] { return windowWidth(editorWindow) == expected; }, [&] { idle(1); });
        return windowWidth(editorWindow);
    }

    bool isViewable(Window window)
    {
        XWindowAttributes attributes{};
        return window && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
    }

    TemporaryConfigHome configHome;
    RecordingHost recorder;
    PluginLibrary library{VEK_PLUGIN};
    std::unique_ptr<HostedEffect> effect;
};
