#include "shell/TemplateController3.h"

#include <algorithm>
#include <cstring>

#include "platform/gui/EditorView.h"
#include "platform/vst3/Unit.h"
#include "shell/FactoryPresets.h"
#include "shell/ParameterTable.h"

namespace Steinberg::Vst {

namespace {

using namespace Edition;

// The old host chunk carried 16 bytes before today's layout.
constexpr int32 kLegacyChunkBytes = kChunkBytes + 16;

constexpr FUID classIdOf(const uint32_t (&words)[4])
{
    return FUID{{words[0], words[1], words[2], words[3]}};
}

} // namespace

const FUID TemplateController3::cid = classIdOf(Edition::kControllerClassId);

const TemplateController3::LinkedPair TemplateController3::kContinuousPairs[15] = {
    {kIdDriveL, kIdDriveR},   {kIdHpfL, kIdHpfR},       {kIdOutputL, kIdOutputR}, {kIdLFreqL, kIdLFreqR},
    {kIdLGainL, kIdLGainR},   {kIdMFreqL, kIdMFreqR},   {kIdMGainL, kIdMGainR},   {kIdHFreqL, kIdHFreqR},
    {kIdHGainL, kIdHGainR},   {kIdLFreqL2, kIdLFreqR2}, {kIdLGainL2, kIdLGainR2}, {kIdMFreqL2, kIdMFreqR2},
    {kIdMGainL2, kIdMGainR2}, {kIdHFreqL2, kIdHFreqR2}, {kIdHGainL2, kIdHGainR2},
};

const TemplateController3::LinkedPair TemplateController3::kSwitchPairs[10] = {
    {kId28kL, kId28kR},     {kIdPhaseL, kIdPhaseR},   {kIdTrfoDsL, kIdTrfoDsR}, {kIdAmpDsbL, kIdAmpDsbR},
    {kIdProcL, kIdProcR},   {kIdLShelfL, kIdLShelfR}, {kIdHShelfL, kIdHShelfR}, {kIdProcL2, kIdProcR2},
    {kIdLShlfL2, kIdLShlfR2}, {kIdHShlfL2, kIdHShlfR2},
};

tresult TemplateController3::initialize(FUnknown* context)
{
    const tresult result = VEKPresetSystemController3::initialize(context);
    if (result != kResultOk)
        return result;
    addUnit(new Unit("Unit1", 1, kRootUnitId, kNoProgramListId));
    addEditionParameters(parameters);
    linkState = 1;
    std::fill(std::begin(linkOffsets), std::end(linkOffsets), 0.0);
    loadDefaults();
    return kResultOk;
}

tresult TemplateController3::terminate()
{
    notices.detachAll();
    return VEKPresetSystemController3::terminate();
}

tresult TemplateController3::setParamNormalized(ParamID id, ParamValue value)
{
    const tresult result = VEKPresetSystemController3::setParamNormalized(id, value);
    if constexpr (!kIsStereo)
        setK84LinkedParam(id, value);
    notices.raise(id, value);
    return result;
}

// The editor comes with the user-interface layer; until then there is no view.
IPlugView* TemplateController3::createView(FIDString)
{
    return nullptr;
}

void TemplateController3::initPresets()
{
    if (presetrecord* bank = getPrograms())
        writeFactoryPresets(bank);
}

void TemplateController3::editorAttached(EditorView* view)
{
    notices.attach(dynamic_cast<ParameterNoticeReceiver*>(view));
}

void TemplateController3::editorRemoved(EditorView* view)
{
    notices.detach(dynamic_cast<ParameterNoticeReceiver*>(view));
}

tresult TemplateController3::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID& unitId)
{
    unitId = kRootUnitId;
    return kResultOk;
}

int32 TemplateController3::setVEKChunk(const void* data, int32 size, bool isPreset)
{
    if constexpr (!kIsStereo) {
        if (size == kLegacyChunkBytes) {
            if (!data)
                return -1;
            return VEKPresetSystemController3::setVEKChunk(static_cast<const char*>(data) + 16, kChunkBytes,
                                                           isPreset);
        }
    }
    return VEKPresetSystemController3::setVEKChunk(data, size, isPreset);
}

// "Link" is taken out while the preset's values go out, so that no partner
// follows them, and comes back last: its offsets are taken from the values
// just applied.
void TemplateController3::setPresetNo(int32 preset)
{
    if (preset < 0 || preset >= kPresetCount)
        return;
    if constexpr (kIsStereo) {
        VEKPresetSystemController3::setPresetNo(preset);
    } else {
        linkState = 0;
        float& recordLink = getPrograms()[preset].value[kIdLink];
        const float link = recordLink;
        recordLink = 0.0f;
        VEKPresetSystemController3::setPresetNo(preset);
        setParamNormalized(kIdLink, link);
        performEdit(kIdLink, link);
    }
}

void TemplateController3::deliverPendingNotices()
{
    notices.deliverPending([this](auto deliver) {
        for (ParamID id = 0; id < static_cast<ParamID>(kNumParams); ++id)
            deliver(id, getParamNormalized(id));
    });
}

void TemplateController3::setK84LinkedParam(ParamID id, ParamValue value)
{
    if (id == static_cast<ParamID>(kIdLink)) {
        linkState = static_cast<int32>(value + 0.5);
        takeLinkOffsets();
        return;
    }
    ParamID partner = 0;
    ParamValue partnerValue = 0.0;
    if (linkState != 1 || !findPartner(id, value, partner, partnerValue))
        return;
    partnerValue = std::clamp(partnerValue, 0.0, 1.0);
    VEKPresetSystemController3::setParamNormalized(partner, partnerValue);
    performEdit(partner, partnerValue);
    notices.raise(partner, partnerValue);
}

void TemplateController3::resetRelativeParam(ParamID id)
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair)
        if (static_cast<ParamID>(kContinuousPairs[pair].left) == id
            || static_cast<ParamID>(kContinuousPairs[pair].right) == id)
            linkOffsets[pair] = 0.0;
}

bool TemplateController3::findPartner(ParamID id, ParamValue value, ParamID& partner,
                                      ParamValue& partnerValue) const
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair) {
        if (static_cast<ParamID>(kContinuousPairs[pair].left) == id) {
            partner = kContinuousPairs[pair].right;
            partnerValue = value - linkOffsets[pair];
            return true;
        }
        if (static_cast<ParamID>(kContinuousPairs[pair].right) == id) {
            partner = kContinuousPairs[pair].left;
            partnerValue = value + linkOffsets[pair];
            return true;
        }
    }
    for (const LinkedPair& pair : kSwitchPairs) {
        if (static_cast<ParamID>(pair.left) == id || static_cast<ParamID>(pair.right) == id) {
            partner = static_cast<ParamID>(pair.left) == id ? pair.right : pair.left;
            partnerValue = value;
            return true;
        }
    }
    return false;
}

void TemplateController3::takeLinkOffsets()
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair)
        linkOffsets[pair] =
            getParamNormalized(kContinuousPairs[pair].left) - getParamNormalized(kContinuousPairs[pair].right);
}

} // namespace Steinberg::Vst
