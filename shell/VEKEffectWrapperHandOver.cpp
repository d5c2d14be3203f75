#include "shell/VEKEffectWrapper.h"

#include <atomic>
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
    queueForAudio(tag, entered);
    return Steinberg::kResultOk;
}

// Two threads setting one identifier at once may queue their values in the
// other order than they stored them, and the audio would keep the value that
// lost. So each queued value is followed by a look at the value that stands,
// queued in turn when it differs: whoever queues last queues that one. The
// fences keep every store before its queueing, and every queueing before its
// look, in one order across threads.
void VEKEffectWrapper::queueForAudio(ParamID tag, float value)
{
    std::atomic_thread_fence(std::memory_order_seq_cst);
    paramQueue.push(static_cast<int>(tag), value);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!isHostParameter(tag))
        return;
    float standing = static_cast<float>(getParamNormalized(tag));
    while (standing != value) {
        value = standing;
        paramQueue.push(static_cast<int>(tag), value);
        std::atomic_thread_fence(std::memory_order_seq_cst);
        standing = static_cast<float>(getParamNormalized(tag));
    }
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
    queueForAudio(tag, entered);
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
