#include "shell/EditorNotices.h"

#include <algorithm>

namespace Steinberg::Vst {

void EditorNotices::attach(ParameterNoticeReceiver* editor)
{
    if (!editor)
        return;
    guiThread.store(std::this_thread::get_id(), std::memory_order_release);
    editors.push_back(editor);
    openEditors.store(static_cast<int>(editors.size()), std::memory_order_release);
}

void EditorNotices::detach(ParameterNoticeReceiver* editor)
{
    auto found = std::find(editors.begin(), editors.end(), editor);
    if (found != editors.end())
        editors.erase(found);
    openEditors.store(static_cast<int>(editors.size()), std::memory_order_release);
    if (editors.empty())
        discardQueued();
}

void EditorNotices::detachAll()
{
    editors.clear();
    openEditors.store(0, std::memory_order_release);
    discardQueued();
}

// What waits when the last editor goes is stale for the next one, which
// reads the current values when it opens.
void EditorNotices::discardQueued()
{
    NoticeQueue::Notice notice{};
    while (queue.pop(notice)) {
    }
    overflowed.store(false, std::memory_order_release);
}

EditorNotices::Batch::Batch(EditorNotices& notices)
    : batched(notices.onGuiThread() && !notices.inBatch ? &notices : nullptr)
{
    if (batched)
        batched->beginBatch();
}

EditorNotices::Batch::~Batch()
{
    if (batched)
        batched->endBatch();
}

void EditorNotices::raise(ParamID id, ParamValue value)
{
    // Without an open editor there is nobody to tell: an editor reads the
    // current values when it opens, and once more once it is listed. That a
    // value stored as it is listed is raised or read is the wrapper's to
    // order (VEKEffectWrapper::editorAttached).
    if (openEditors.load(std::memory_order_acquire) == 0)
        return;
    // What other threads raised waits for the next idle: the editors show
    // the values that stand, whichever notice comes first, and a GUI-thread
    // call does not lay out for what those threads go on switching.
    if (onGuiThread())
        deliver(id, value);
    else if (!queue.push({static_cast<int32_t>(id), value}))
        overflowed.store(true, std::memory_order_release);
}

// What arrives while these are delivered waits for the next call, so that
// threads that never stop raising cannot hold the GUI thread here.
void EditorNotices::deliverQueued()
{
    NoticeQueue::Notice notice{};
    for (size_t delivered = 0; delivered < NoticeQueue::kCapacity && queue.pop(notice); ++delivered)
        deliver(static_cast<ParamID>(notice.id), notice.value);
}

void EditorNotices::beginBatch()
{
    inBatch = true;
    for (size_t i = 0; i < editors.size(); ++i)
        editors[i]->beginNoticeBatch();
}

void EditorNotices::endBatch()
{
    inBatch = false;
    for (size_t i = 0; i < editors.size(); ++i)
        editors[i]->endNoticeBatch();
}

// By index: an editor may leave the list while it handles a notice.
void EditorNotices::deliver(ParamID id, ParamValue value)
{
    for (size_t i = 0; i < editors.size(); ++i)
        editors[i]->setParameter(id, value);
}

} // namespace Steinberg::Vst
