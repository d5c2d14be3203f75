#pragma once

#include <atomic>
#include <thread>
#include <vector>

#include "shell/NoticeQueue.h"
#include "shell/ParameterNoticeReceiver.h"

namespace Steinberg::Vst {

// The controller's list of open editors and the road notices take to them.
// The list is only touched on the GUI thread, the thread that attaches the
// editors: a notice raised there goes straight to every editor, one raised on
// any other thread waits in the queue, in order, for the GUI thread to pick
// it up. The queue belongs to the controller, so it outlives every editor.
class EditorNotices {
public:
    EditorNotices() { editors.reserve(10); }

    // GUI thread.
    void attach(ParameterNoticeReceiver* editor);
    void detach(ParameterNoticeReceiver* editor);
    void detachAll();
    // Delivers what other threads raised, as one batch, at most a queue's
    // worth per call whatever the other threads go on raising meanwhile.
    // When the queue overflowed, the editors are told every current value
    // instead, by resend(deliver).
    template <class Resend>
    void deliverPending(Resend&& resend);

    // Any thread; never blocks or allocates.
    void raise(ParamID id, ParamValue value);

    // While one lives on the GUI thread, what is raised there reaches the
    // editors as one batch, as at an idle: what only the last notice needs
    // (a layout) is done once, as it ends, from the values as they are then.
    // Elsewhere, or inside another batch, it does nothing.
    class Batch {
    public:
        explicit Batch(EditorNotices& notices);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        EditorNotices* const batched;
    };

private:
    bool onGuiThread() const { return std::this_thread::get_id() == guiThread.load(std::memory_order_acquire); }
    void deliverQueued();
    void discardQueued();
    void deliver(ParamID id, ParamValue value);
    void beginBatch();
    void endBatch();

    std::vector<ParameterNoticeReceiver*> editors;
    NoticeQueue queue;
    std::atomic<int> openEditors{0};
    std::atomic<std::thread::id> guiThread{};
    std::atomic<bool> overflowed{false};
    // GUI thread: a notice delivered in a batch may raise another there.
    bool inBatch = false;

    static_assert(std::atomic<std::thread::id>::is_always_lock_free, "raise runs on the audio thread");
    static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);
};

template <class Resend>
void EditorNotices::deliverPending(Resend&& resend)
{
    // A host may idle the editor from a callback made while a batch is delivered.
    if (inBatch)
        return;
    beginBatch();
    deliverQueued();
    if (overflowed.exchange(false, std::memory_order_acq_rel))
        resend([this](ParamID id, ParamValue value) { deliver(id, value); });
    endBatch();
}

} // namespace Steinberg::Vst
