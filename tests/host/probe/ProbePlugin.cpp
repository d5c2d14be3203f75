// The smallest plug-in the test host can load: it checks the host version
// as a real entry point does and automates once while it is being built,
// before the host has its record.
#include "platform/vst2/AudioEffectX.h"

namespace {

class ProbePlugin : public AudioEffectX {
public:
    explicit ProbePlugin(audioMasterCallback host) : AudioEffectX(host, 1, 2)
    {
        setUniqueID(vstFourCharCode("Prob"));
        canProcessReplacing(true);
        hostAutomate(1, 0.5f);
    }

    bool getEffectName(char* text) override
    {
        text[0] = 'P';
        text[1] = '\0';
        return true;
    }
};

} // namespace

extern "C" __attribute__((visibility("default"))) AEffect* VSTPluginMain(audioMasterCallback host)
{
    if (!host || host(nullptr, audioMasterVersion, 0, 0, nullptr, 0.0f) == 0)
        return nullptr;
    return (new ProbePlugin(host))->getAeffect();
}
