#include "shell/VEKEffectWrapper.h"

#include <cmath>

#include "shell/RunningHostCall.h"

namespace Velmarin {

namespace {

// Values enter the plug-in here, from the host or from inside: held to 0..1
// before anything stores or queues them, so no stored preset can hold a value
// that would make it unloadable. A NaN carries no value at all.
bool enteringValue(double value, float& entered)
{
    if (std::isnan(value))
        return false;
    entered = static_cast<float>(std::fmin(std::fmax(value, 0.0), 1.0));
    return true;
}

} // namespace

// The host's own value is no edit of the user's either: a partner the link
// moves with it is not reported back, or a host restoring its values one by
// one would hear them as changes.
void VEKEffectWrapper::setParameter(VstInt32 index, float value)
{
    const RunningHostCall call;
    if (index >= 0 && index < Edition::kNumParams)
        setByHost([&] { return setParamNormalized(static_cast<ParamID>(index), value); });
}

VEKEffectWrapper::tresult VEKEffectWrapper::setParamNormalized(ParamID tag, ParamValue value)
{
    float entered = 0.0f;
    if (!enteringValue(value, entered))
        return Steinberg::kResultFalse;
    TemplateController3::setParamNormalized(tag, entered);
    return Steinberg::kResultOk;
}

// Two threads setting one identifier at once may queue their values in the
// other order than they stored them, and the audio would keep the value that
// lost. So each queued value is followed by a look at the value that stands,
// queued in turn when it differs: whoever queues last queues that one. The
// push is what orders the look: an exchange, it follows every earlier push of
// its slot (see ParameterQueue) and so every store made before one, and the
// look after the last push sees the last store. A plain store in its place
// could still wait in the store buffer while the look reads.
void VEKEffectWrapper::handOver(ParamID tag, ParamValue stored)
{
    auto value = static_cast<float>(stored);
    paramQueue.push(static_cast<int>(tag), value);
    if (!isHostParameter(tag))
        return;
    float standing = static_cast<float>(getParamNormalized(tag));
    while (standing != value) {
        value = standing;
        paramQueue.push(static_cast<int>(tag), value);
        standing = static_cast<float>(getParamNormalized(tag));
    }
}

// A thread that stores a value then looks for editors, and the GUI thread that
// lists an editor then reads the values, could each miss what the other wrote.
// They meet on the value's slot, each by a read-modify-write: the storing
// thread pushes before it looks (handOver comes before the notice), the GUI
// thread meets every push once the editor is listed. Whichever comes first,
// the other sees what was written before it: the value is raised to the
// editor or read by it.
void VEKEffectWrapper::editorAttached(Steinberg::Vst::EditorView* view)
{
    TemplateController3::editorAttached(view);
    paramQueue.meetEveryPush();
}

bool VEKEffectWrapper::editsReachHost() const
{
    return !ThreadMark::isMarked(this);
}

VEKEffectWrapper::tresult VEKEffectWrapper::performEdit(ParamID tag, ParamValue value)
{
    float entered = 0.0f;
    if (!enteringValue(value, entered))
        return Steinberg::kResultFalse;
    handOver(tag, entered);
    if (isHostParameter(tag) && editsReachHost())
        hostAutomate(static_cast<VstInt32>(tag), entered);
    return Steinberg::kResultOk;
}

VEKEffectWrapper::tresult VEKEffectWrapper::beginEdit(ParamID tag)
{
    if (isHostParameter(tag) && editsReachHost())
        hostBeginEdit(static_cast<VstInt32>(tag));
    TemplateController3::beginEdit(tag);
    return Steinberg::kResultOk;
}

VEKEffectWrapper::tresult VEKEffectWrapper::endEdit(ParamID tag)
{
    if (isHostParameter(tag) && editsReachHost())
        hostEndEdit(static_cast<VstInt32>(tag));
    TemplateController3::endEdit(tag);
    return Steinberg::kResultOk;
}

// However many layout switches a preset holds, an open editor lays out once,
// at the end, as it does for an idle.
void VEKEffectWrapper::setPresetNo(Steinberg::int32 preset)
{
    const auto batch = noticeBatch();
    TemplateController3::setPresetNo(preset);
    if (!editsReachHost())
        return;
    hostBeginEdit(0);
    hostEndEdit(0);
}

} // namespace Velmarin
