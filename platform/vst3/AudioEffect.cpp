/*
 * Implements the component half of a VST 3 plug-in around two bus vectors, a held host context and
 * the last accepted ProcessSetup. initialize holds the context; terminate clears both bus vectors
 * before releasing it, so buses a subclass added are gone after terminate.
 */
#include "platform/vst3/AudioEffect.h"

namespace Steinberg::Vst {

tresult AudioEffect::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    // The short-circuit stops at the first interface that matches; an identifier none of the three
    // matches goes on to FObject.
    if (provideInterface<IComponent>(this, interfaceId, obj) || provideInterface<IPluginBase>(this, interfaceId, obj)
        || provideInterface<IAudioProcessor>(this, interfaceId, obj))
        return kResultOk;
    return FObject::queryInterface(interfaceId, obj);
}

tresult AudioEffect::initialize(FUnknown* context)
{
    return hostContext.hold(context);
}

tresult AudioEffect::terminate()
{
    removeAudioBusses();
    hostContext.release();
    return kResultOk;
}

tresult AudioEffect::getControllerClassId(FUID& classId)
{
    classId = controllerClass;
    return kResultOk;
}

int32 AudioEffect::getBusCount(MediaType type, BusDirection dir)
{
    // Only audio buses are kept, so any other media type counts 0 in either direction.
    return type == kAudio ? static_cast<int32>(busesOf(dir).size()) : 0;
}

const AudioBus* AudioEffect::getAudioBus(BusDirection dir, int32 index) const
{
    const auto& buses = busesOf(dir);
    // A negative or past-the-end index gives null, which getBusArrangement turns into
    // kInvalidArgument; with one output bus, index 1 is refused.
    if (index < 0 || index >= static_cast<int32>(buses.size()))
        return nullptr;
    return &buses[static_cast<size_t>(index)];
}

tresult AudioEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arrangement)
{
    const AudioBus* bus = getAudioBus(dir, index);
    if (!bus)
        return kInvalidArgument;
    arrangement = bus->getArrangement();
    return kResultOk;
}

tresult AudioEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 ? kResultOk : kResultFalse;
}

tresult AudioEffect::setupProcessing(ProcessSetup& setup)
{
    // Checking first means a refused setup leaves the previous processSetup untouched.
    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultOk)
        return kResultFalse;
    processSetup = setup;
    return kResultOk;
}

void AudioEffect::addAudioInput(const std::string& name, SpeakerArrangement arrangement)
{
    // Every bus added here is a main bus, active by default.
    audioInputs.emplace_back(name, arrangement, kMain, true);
}

void AudioEffect::addAudioOutput(const std::string& name, SpeakerArrangement arrangement)
{
    audioOutputs.emplace_back(name, arrangement, kMain, true);
}

void AudioEffect::removeAudioBusses()
{
    audioInputs.clear();
    audioOutputs.clear();
}

} // namespace Steinberg::Vst
