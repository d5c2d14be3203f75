#pragma once

#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gui/EditorView.h"
#include "shell/ParameterNoticeReceiver.h"

// An editor view that writes down the notices it is given and on which
// thread. Attaching it to any parent lists it with its controller.
struct FakeEditor : Steinberg::Vst::EditorView, Steinberg::Vst::ParameterNoticeReceiver {
    using Notice = std::pair<Steinberg::Vst::ParamID, Steinberg::Vst::ParamValue>;

    explicit FakeEditor(Steinberg::Vst::EditController* controller) : EditorView(controller) {}

    Steinberg::tresult isPlatformTypeSupported(Steinberg::FIDString) override { return Steinberg::kResultOk; }

    void setParameter(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override
    {
        notices.emplace_back(id, value);
        threads.push_back(std::this_thread::get_id());
        if (onNotice)
            onNotice(id);
    }
    void beginNoticeBatch() override { ++batchesBegun; }
    void endNoticeBatch() override { ++batchesEnded; }

    void open() { attached(nullptr, "test"); }
    void close() { removed(); }

    std::vector<Notice> notices;
    std::vector<std::thread::id> threads;
    std::function<void(Steinberg::Vst::ParamID)> onNotice;
    int batchesBegun = 0;
    int batchesEnded = 0;
};
