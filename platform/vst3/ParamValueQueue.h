#pragma once

#include <vector>

#include "platform/vst3/IParamValueQueue.h"

namespace Steinberg::Vst {

// A queue of points with room fixed in advance, so that filling it on the
// audio thread never allocates. It lives as long as the ParameterChanges
// that owns it; references do not count.
class ParamValueQueue : public IParamValueQueue {
public:
    ParamValueQueue() = default;
    ParamValueQueue(const ParamValueQueue&) = delete;
    ParamValueQueue& operator=(const ParamValueQueue&) = delete;

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return 1; }
    uint32 release() override { return 1; }

    ParamID getParameterId() override { return id; }
    int32 getPointCount() override { return static_cast<int32>(points.size()); }
    tresult getPoint(int32 index, int32& sampleOffset, ParamValue& value) override;
    // kResultFalse when the room is used up.
    tresult addPoint(int32 sampleOffset, ParamValue value, int32& index) override;

    void setMaxPoints(int32 maxPoints) { points.reserve(static_cast<size_t>(maxPoints)); }
    void reset(ParamID newId);

private:
    struct Point {
        int32 sampleOffset;
        ParamValue value;
    };

    ParamID id = 0;
    std::vector<Point> points;
};

} // namespace Steinberg::Vst
