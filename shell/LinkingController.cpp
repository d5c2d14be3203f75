#include "shell/LinkingController.h"

#include <algorithm>
#include <iterator>

namespace Steinberg::Vst {

namespace {

using namespace Edition;

static_assert(kIdLink < kNumParams, "only an edition with a link parameter builds the linking layer");

// The old host chunk carried 16 bytes before today's layout.
constexpr int32 kLegacyChunkBytes = kChunkBytes + 16;

} // namespace

const LinkingController::LinkedPair LinkingController::kContinuousPairs[15] = {
    {kIdDriveL, kIdDriveR},   {kIdHpfL, kIdHpfR},       {kIdOutputL, kIdOutputR}, {kIdLFreqL, kIdLFreqR},
    {kIdLGainL, kIdLGainR},   {kIdMFreqL, kIdMFreqR},   {kIdMGainL, kIdMGainR},   {kIdHFreqL, kIdHFreqR},
    {kIdHGainL, kIdHGainR},   {kIdLFreqL2, kIdLFreqR2}, {kIdLGainL2, kIdLGainR2}, {kIdMFreqL2, kIdMFreqR2},
    {kIdMGainL2, kIdMGainR2}, {kIdHFreqL2, kIdHFreqR2}, {kIdHGainL2, kIdHGainR2},
};

const LinkingController::LinkedPair LinkingController::kSwitchPairs[10] = {
    {kId28kL, kId28kR},     {kIdPhaseL, kIdPhaseR},   {kIdTrfoDsL, kIdTrfoDsR}, {kIdAmpDsbL, kIdAmpDsbR},
    {kIdProcL, kIdProcR},   {kIdLShelfL, kIdLShelfR}, {kIdHShelfL, kIdHShelfR}, {kIdProcL2, kIdProcR2},
    {kIdLShlfL2, kIdLShlfR2}, {kIdHShlfL2, kIdHShlfR2},
};

tresult LinkingController::initialize(FUnknown* context)
{
    linkState.store(1, std::memory_order_relaxed);
    for (std::atomic<double>& offset : linkOffsets)
        offset.store(0.0, std::memory_order_relaxed);
    return VEKPresetSystemController3::initialize(context);
}

tresult LinkingController::setParamNormalized(ParamID id, ParamValue value)
{
    const tresult result = VEKPresetSystemController3::setParamNormalized(id, value);
    setK84LinkedParam(id, value);
    return result;
}

int32 LinkingController::setVEKChunk(const void* data, int32 size, bool isPreset)
{
    if (size != kLegacyChunkBytes)
        return VEKPresetSystemController3::setVEKChunk(data, size, isPreset);
    if (!data)
        return -1;
    return VEKPresetSystemController3::setVEKChunk(static_cast<const char*>(data) + 16, kChunkBytes, isPreset);
}

// "Link" is taken out while the preset's values go out, so that no partner
// follows them, and comes back last: its offsets are taken from the values
// just applied.
void LinkingController::setPresetNo(int32 preset)
{
    if (preset < 0 || preset >= kPresetCount)
        return;
    linkState.store(0, std::memory_order_relaxed);
    presetrecord& record = getPrograms()[preset];
    const float link = recordValue(record, kIdLink);
    setRecordValue(record, kIdLink, 0.0f);
    VEKPresetSystemController3::setPresetNo(preset);
    setParamNormalized(kIdLink, link);
    beginEdit(kIdLink);
    performEdit(kIdLink, link);
    endEdit(kIdLink);
}

void LinkingController::setK84LinkedParam(ParamID id, ParamValue value)
{
    if (id == static_cast<ParamID>(kIdLink)) {
        // Off at once, on only once the offsets are taken, so that a value
        // the host sets on another thread meanwhile moves no partner by the
        // offsets of an earlier link.
        const int32 state = static_cast<int32>(value + 0.5);
        if (state != 1)
            linkState.store(state, std::memory_order_release);
        takeLinkOffsets();
        if (state == 1)
            linkState.store(state, std::memory_order_release);
        return;
    }
    ParamID partner = 0;
    ParamValue partnerValue = 0.0;
    if (linkState.load(std::memory_order_acquire) != 1 || !findPartner(id, value, partner, partnerValue))
        return;
    partnerValue = std::clamp(partnerValue, 0.0, 1.0);
    VEKPresetSystemController3::setParamNormalized(partner, partnerValue);
    performEdit(partner, partnerValue);
    notifyEditors(partner, partnerValue);
}

void LinkingController::resetRelativeParam(ParamID id)
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair)
        if (static_cast<ParamID>(kContinuousPairs[pair].left) == id
            || static_cast<ParamID>(kContinuousPairs[pair].right) == id)
            linkOffsets[pair].store(0.0, std::memory_order_relaxed);
}

bool LinkingController::findFollower(ParamID id, ParamID& follower) const
{
    ParamValue unused = 0.0;
    return linkState.load(std::memory_order_relaxed) == 1 && findPartner(id, 0.0, follower, unused);
}

bool LinkingController::findPartner(ParamID id, ParamValue value, ParamID& partner, ParamValue& partnerValue) const
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair) {
        if (static_cast<ParamID>(kContinuousPairs[pair].left) == id) {
            partner = kContinuousPairs[pair].right;
            partnerValue = value - linkOffsets[pair].load(std::memory_order_relaxed);
            return true;
        }
        if (static_cast<ParamID>(kContinuousPairs[pair].right) == id) {
            partner = kContinuousPairs[pair].left;
            partnerValue = value + linkOffsets[pair].load(std::memory_order_relaxed);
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

// The link can be set on two threads at once. One of them computes the
// offsets; a request that comes while it does so makes it compute them once
// more, from the values as they are then, instead of writing beside it. No
// thread waits.
void LinkingController::takeLinkOffsets()
{
    if (offsetRequests.fetch_add(1, std::memory_order_acq_rel) != 0)
        return;
    uint32 served = 0;
    do {
        served = offsetRequests.load(std::memory_order_acquire);
        computeLinkOffsets();
    } while (offsetRequests.fetch_sub(served, std::memory_order_acq_rel) != served);
}

void LinkingController::computeLinkOffsets()
{
    for (size_t pair = 0; pair < std::size(kContinuousPairs); ++pair)
        linkOffsets[pair].store(
            getParamNormalized(kContinuousPairs[pair].left) - getParamNormalized(kContinuousPairs[pair].right),
            std::memory_order_relaxed);
}

} // namespace Steinberg::Vst
