#pragma once

#include <atomic>

#include "shell/VEKPresetSystemController3.h"

namespace Steinberg::Vst {

// The full edition's layer of the edit controller: while "Link" is on, the
// left and right values of the two channels follow each other, continuous
// ones at the offset they had when the link was set; a preset switch applies
// "Link" last; and the older host chunk with 16 leading bytes is read.
class LinkingController : public VEKPresetSystemController3 {
public:
    tresult initialize(FUnknown* context) override;
    tresult setParamNormalized(ParamID id, ParamValue value) override;
    int32 setVEKChunk(const void* data, int32 size, bool isPreset) override;
    void setPresetNo(int32 preset) override;

    void setK84LinkedParam(ParamID id, ParamValue value);
    // Makes the pair holding id follow exactly: its offset becomes 0.
    void resetRelativeParam(ParamID id);
    // The identifier that an edit of id moves with it, while "Link" is on.
    bool findFollower(ParamID id, ParamID& follower) const;

    int32 getLinkState() const { return linkState.load(std::memory_order_relaxed); }

protected:
    // Tells the open editors of a value the link moved.
    virtual void notifyEditors(ParamID id, ParamValue value) = 0;

private:
    struct LinkedPair {
        int left;
        int right;
    };
    static const LinkedPair kContinuousPairs[15];
    static const LinkedPair kSwitchPairs[10];

    bool findPartner(ParamID id, ParamValue value, ParamID& partner, ParamValue& partnerValue) const;
    void takeLinkOffsets();
    void computeLinkOffsets();

    // The host's automation and the main thread's preset switches both move
    // the link: its state and offsets are read and written on either thread.
    std::atomic<int32> linkState{1};
    std::atomic<double> linkOffsets[15] = {};
    // Requests to take the offsets not yet served; only the thread that
    // raised it from 0 computes them.
    std::atomic<uint32> offsetRequests{0};
};

} // namespace Steinberg::Vst
