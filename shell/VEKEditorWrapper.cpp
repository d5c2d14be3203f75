#include "shell/VEKEditorWrapper.h"

#include <cstring>

#include "editions/Edition.h"
#include "platform/gui/EditorView.h"
#include "platform/gui/RunLoop.h"
#include "platform/vst3/IEditController2.h"
#include "platform/vst3/PlatformTypes.h"
#include "shell/ResizeNativeView.h"
#include "shell/RunningHostCall.h"
#include "shell/VEKEffectWrapper.h"

namespace Velmarin {

using namespace Steinberg;

namespace {

constexpr unsigned char kVstSpaceKey = 7;

} // namespace

VEKEditorWrapper::VEKEditorWrapper(VEKEffectWrapper* effect, Vst::IEditController* controller)
    : AEffEditor(effect), wrapper(effect), controller(controller)
{
    if (controller)
        controller->addRef();
}

VEKEditorWrapper::~VEKEditorWrapper()
{
    releaseView();
    if (controller)
        controller->release();
}

void VEKEditorWrapper::createView()
{
    if (view || !controller)
        return;
    view = controller->createView("editor");
    if (!view)
        return;
    view->setFrame(this);
    ViewRect size;
    if ((cachedWidth <= 0 || cachedHeight <= 0) && view->getSize(&size) == kResultOk) {
        cachedWidth = size.getWidth();
        cachedHeight = size.getHeight();
    }
    if (view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID) != kResultOk) {
        view->release();
        view = nullptr;
        controller->release();
        controller = nullptr;
    }
}

void VEKEditorWrapper::releaseView()
{
    parent = nullptr;
    if (view) {
        view->setFrame(nullptr);
        view->removed();
        view->release();
        view = nullptr;
    }
    systemWindow = nullptr;
}

bool VEKEditorWrapper::getRect(ERect** rect)
{
    *rect = nullptr;
    createView();
    ViewRect size;
    if (!view || view->getSize(&size) != kResultOk)
        return false;
    if (cachedWidth > 0 && cachedHeight > 0)
        rectangle = {0, 0, static_cast<VstInt16>(cachedHeight), static_cast<VstInt16>(cachedWidth)};
    else
        rectangle = {static_cast<VstInt16>(size.top), static_cast<VstInt16>(size.left),
                     static_cast<VstInt16>(size.bottom), static_cast<VstInt16>(size.right)};
    if (rectangle.bottom <= rectangle.top || rectangle.right <= rectangle.left)
        return false;
    *rect = &rectangle;
    return true;
}

// The parent is known while the view attaches: opening may resize the window.
// Where the view finds no window to open in, the parent is forgotten.
bool VEKEditorWrapper::open(void* parentWindow)
{
    parent = systemWindow = parentWindow;
    createView();
    IPlugView* const opening = view;
    const bool attached = opening && opening->attached(parentWindow, kPlatformTypeX11EmbedWindowID) == kResultOk;
    // A host may close the editor from inside the opening, and open another:
    // the answer is whether one is open now.
    if (view != opening)
        return parent != nullptr;
    if (!attached)
        parent = systemWindow = nullptr;
    return attached;
}

// A host may close the editor from inside a callback the editor made, while
// the call that made it still runs on the editor's objects: the editor
// leaves its window at once, so that it draws, hears and tells nothing more,
// and goes once the host's outermost call has returned. An editor opened
// meanwhile is a new one.
void VEKEditorWrapper::close()
{
    IPlugView* closing = view;
    view = nullptr;
    parent = systemWindow = nullptr;
    if (!closing)
        return;
    closing->setFrame(nullptr);
    if (auto* editorView = dynamic_cast<Vst::EditorView*>(closing))
        editorView->closeWindow();
    RunningHostCall::afterOutermost([closing] {
        closing->removed();
        closing->release();
    });
}

// One latency poll per idle call, until the processor has nothing more to
// report. Notices other threads raised meanwhile reach the open editors here, on the
// GUI thread, before the editor's timers run and its frames redraw.
void VEKEditorWrapper::idle()
{
    if (!controller)
        return;
    const double latency = wrapper->takeLatencyChange();
    if (latency != -1.0)
        wrapper->setParamNormalized(Edition::kIdLatency, latency);
    wrapper->deliverPendingNotices();
    VSTGUI::RunLoop::instance().pump();
}

bool VEKEditorWrapper::setKnobMode(VstInt32 mode)
{
    if (!controller)
        return false;
    Vst::IEditController2* preferences = nullptr;
    if (controller->queryInterface(Vst::IEditController2::iid, reinterpret_cast<void**>(&preferences)) != kResultOk
        || !preferences)
        return false;
    const bool known = mode == Vst::kCircularMode || mode == Vst::kRelativCircularMode || mode == Vst::kLinearMode;
    const bool set = known && preferences->setKnobMode(mode) == kResultOk;
    preferences->release();
    return set;
}

bool VEKEditorWrapper::onKeyDown(VstKeyCode& key)
{
    return sendKey(key, true);
}

bool VEKEditorWrapper::onKeyUp(VstKeyCode& key)
{
    return sendKey(key, false);
}

// The view gets the virtual key as its key code; only the space key and the
// codes from 128 on carry a character.
bool VEKEditorWrapper::sendKey(const VstKeyCode& key, bool down)
{
    if (!view)
        return false;
    char16_t character = 0;
    if (key.virt >= 128)
        character = static_cast<char16_t>(key.virt - 80);
    else if (key.virt == kVstSpaceKey)
        character = u' ';
    const auto keyCode = static_cast<int16>(key.virt);
    const auto modifiers = static_cast<int16>(key.modifier);
    const tresult answer =
        down ? view->onKeyDown(character, keyCode, modifiers) : view->onKeyUp(character, keyCode, modifiers);
    return answer == kResultOk;
}

bool VEKEditorWrapper::onWheel(float distance)
{
    return view && view->onWheel(distance) == kResultOk;
}

// A host that closes the editor while its product string is asked for hears
// of no size. The size is known before the host is asked, for a host that
// asks for it back from inside the request.
tresult VEKEditorWrapper::resizeView(IPlugView* resized, ViewRect* newSize)
{
    if (!resized || !newSize)
        return kResultFalse;
    const int32 width = newSize->getWidth();
    const int32 height = newSize->getHeight();
    if (width == cachedWidth && height == cachedHeight)
        return kResultTrue;
    // Every host is asked for the editor's whole size: no Linux host draws a
    // title bar inside the plug-in's window.
    char host[kVstMaxProductStrLen + 1] = {};
    IPlugView* const asking = view;
    wrapper->getHostProductString(host);
    if (view != asking)
        return kResultFalse;
    cachedWidth = width;
    cachedHeight = height;
    if (std::strcmp(host, "WaveLab") == 0)
        resizeNativeView(parent, width, height);
    wrapper->sizeWindow(width, height);
    return kResultFalse;
}

tresult VEKEditorWrapper::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (interfaceId == FUnknown::iid || interfaceId == IPlugFrame::iid) {
        *obj = static_cast<IPlugFrame*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Velmarin
