/*
 * Answers a VST 2.4 host's request for the properties of one parameter. A single switch on the
 * identifier picks one of four shared step rows. fillParameterProperties copies that row's flags
 * and steps, with the name as both labels, into the host's struct; an identifier with no row gets
 * nothing written.
 */
#include "shell/ParameterProperties.h"

#include "editions/Edition.h"
#include "platform/vst2/VstText.h"

namespace Velmarin {

namespace {

// One row of step settings, shared by every identifier of a kind; the three floats go to the
// host's float steps.
struct Steps {
    VstInt32 flags;
    float step;
    float smallStep;
    float largeStep;
};

constexpr Steps kSwitch{kVstParameterIsSwitch | kVstParameterUsesFloatStep, 1.0f, 1.0f, 1.0f};
// A step of 0.25 splits 0..1 into four steps, which gives five positions.
constexpr Steps kChannel{kVstParameterUsesFloatStep, 0.25f, 0.25f, 0.25f};
// Coarse and large steps take 32 steps over the normalised range; the small step is ten times
// finer, 1/320 = 0.003125.
constexpr Steps kGain{kVstParameterUsesFloatStep, 1.0f / 32, 1.0f / 320, 1.0f / 32};
// A step of 1/11 splits 0..1 into 11 steps, which gives 12 positions.
constexpr Steps kHighPass{kVstParameterUsesFloatStep, 1.0f / 11, 1.0f / 11, 1.0f / 11};

const Steps* stepsOf(int id)
{
    using namespace Edition;
    switch (id) {
    case kIdPower: case kIdBpsCh1: case kIdBpsCh2: case kIdMS: case kIdTX14: case kId2x: case kIdLink:
    case kId28kL: case kId28kR: case kIdPhaseL: case kIdPhaseR: case kIdTrfoDsL: case kIdTrfoDsR:
    case kIdAmpDsbL: case kIdAmpDsbR: case kIdProcL: case kIdProcR: case kIdLShelfL: case kIdLShelfR:
    case kIdHShelfL: case kIdHShelfR: case kIdProcL2: case kIdProcR2: case kIdLShlfL2: case kIdLShlfR2:
    case kIdHShlfL2: case kIdHShlfR2:
        return &kSwitch;
    case kIdChannel:
        return &kChannel;
    case kIdDriveL: case kIdDriveR: case kIdOutputL: case kIdOutputR: case kIdLGainL: case kIdLGainR:
    case kIdMGainL: case kIdMGainR: case kIdHGainL: case kIdHGainR: case kIdLGainL2: case kIdLGainR2:
    case kIdMGainL2: case kIdMGainR2: case kIdHGainL2: case kIdHGainR2:
        return &kGain;
    case kIdHpfL: case kIdHpfR:
        return &kHighPass;
    // Any identifier not listed lands here, and fillParameterProperties then returns false with
    // the struct untouched.
    default:
        return nullptr;
    }
}

} // namespace

bool fillParameterProperties(int id, const char* name, VstParameterProperties& properties)
{
    const Steps* steps = stepsOf(id);
    if (!steps)
        return false;
    properties.flags = steps->flags;
    properties.stepFloat = steps->step;
    properties.smallStepFloat = steps->smallStep;
    properties.largeStepFloat = steps->largeStep;
    copyVstText(properties.label, name, kVstMaxParamStrLen);
    // The short label is bounded one below kVstMaxShortLabelLen, while the label may take the full
    // kVstMaxParamStrLen.
    copyVstText(properties.shortLabel, name, kVstMaxShortLabelLen - 1);
    return true;
}

} // namespace Velmarin
