/*
 * Makes all queues once; addParameterData hands out the next unused queue, or the one already
 * holding the identifier, and clear lets the next block reuse them.
 */
#include "platform/vst3/ParameterChanges.h"

namespace Steinberg::Vst {

ParameterChanges::ParameterChanges(int32 maxParameters, int32 maxPointsPerParameter)
    : queues(static_cast<size_t>(maxParameters > 0 ? maxParameters : 0))
{
    for (auto& queue : queues)
        queue.setMaxPoints(maxPointsPerParameter);
}

tresult ParameterChanges::queryInterface(const FUID& interfaceId, void** obj)
{
    if (!obj)
        return kInvalidArgument;
    if (provideInterface<IParameterChanges>(this, interfaceId, obj))
        return kResultOk;
    return FObject::queryInterface(interfaceId, obj);
}

IParamValueQueue* ParameterChanges::getParameterData(int32 index)
{
    if (index < 0 || index >= usedQueues)
        return nullptr;
    return &queues[static_cast<size_t>(index)];
}

IParamValueQueue* ParameterChanges::addParameterData(const ParamID& id, int32& index)
{
    // Linear search: a repeated identifier gets its existing queue and keeps its points.
    for (int32 i = 0; i < usedQueues; ++i) {
        if (queues[static_cast<size_t>(i)].getParameterId() == id) {
            index = i;
            return &queues[static_cast<size_t>(i)];
        }
    }
    if (usedQueues == static_cast<int32>(queues.size()))
        return nullptr;
    index = usedQueues++;
    auto& queue = queues[static_cast<size_t>(index)];
    // Wipes points left from an earlier block while keeping the queue's room.
    queue.reset(id);
    return &queue;
}

} // namespace Steinberg::Vst
