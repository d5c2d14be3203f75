// The plug-in's entry: the one symbol the library exports.
#include "editions/Edition.h"
#include "shell/VEKEffectWrapper.h"

namespace {

// Module hooks: this plug-in has nothing to set up or tear down per library.
bool InitModule()
{
    return true;
}

bool DeinitModule()
{
    return true;
}

AudioEffect* createEffectInstance(audioMasterCallback audioMaster)
{
    return Velmarin::VEKEffectWrapper::create(audioMaster, Edition::kProductTag);
}

__attribute__((constructor)) void bundleEntry()
{
    InitModule();
}

__attribute__((destructor)) void bundleExit()
{
    DeinitModule();
}

} // namespace

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback audioMaster)
{
    if (!audioMaster || audioMaster(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;
    if (!InitModule())
        return nullptr;
    AudioEffect* effect = createEffectInstance(audioMaster);
    return effect ? effect->getAeffect() : nullptr;
}
