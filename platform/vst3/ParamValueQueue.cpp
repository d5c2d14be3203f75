/*
 * Stores one parameter's points in a vector whose room is reserved up front; addPoint appends
 * without reallocating, and reset reuses the queue for another parameter.
 */
#include "platform/vst3/ParamValueQueue.h"

namespace Steinberg::Vst {

tresult ParamValueQueue::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    // No reference is added, since counting does nothing here.
    if (interfaceId == IParamValueQueue::iid || interfaceId == FUnknown::iid) {
        *obj = static_cast<IParamValueQueue*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

tresult ParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value)
{
    if (index < 0 || index >= getPointCount())
        return kResultFalse;
    sampleOffset = points[static_cast<size_t>(index)].sampleOffset;
    value = points[static_cast<size_t>(index)].value;
    return kResultOk;
}

tresult ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index)
{
    // At full capacity push_back would reallocate, so the point is refused.
    if (points.size() == points.capacity())
        return kResultFalse;
    index = getPointCount();
    points.push_back({sampleOffset, value});
    return kResultOk;
}

void ParamValueQueue::reset(ParamID newId)
{
    id = newId;
    // clear keeps the capacity, so the reserved room survives.
    points.clear();
}

} // namespace Steinberg::Vst
