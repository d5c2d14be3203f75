/*
 * Forwards each host-side call to a function pointer of the wrapped AEffect record, passing the
 * record itself as the first argument. text and the chunk helpers are built on dispatch. close
 * dispatches effClose only while the pointer is set and then nulls it, so a second close, such as
 * the destructor's after a test's, does nothing.
 */
#include "HostedEffect.h"

VstIntPtr HostedEffect::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

std::string HostedEffect::text(VstInt32 opcode, VstInt32 index)
{
    // Zero-filled so that a plug-in that writes nothing yields an empty string.
    char buffer[256] = {};
    dispatch(opcode, index, 0, buffer);
    return buffer;
}

void HostedEffect::setParameter(VstInt32 index, float value)
{
    effect->setParameter(effect, index, value);
}

float HostedEffect::getParameter(VstInt32 index)
{
    return effect->getParameter(effect, index);
}

void HostedEffect::process(float** inputs, float** outputs, VstInt32 frames)
{
    effect->processReplacing(effect, inputs, outputs, frames);
}

void HostedEffect::process(double** inputs, double** outputs, VstInt32 frames)
{
    effect->processDoubleReplacing(effect, inputs, outputs, frames);
}

void HostedEffect::close()
{
    if (effect)
        dispatch(effClose);
    effect = nullptr;
}

std::vector<char> chunkOf(HostedEffect& effect, VstInt32 isPreset)
{
    void* data = nullptr;
    // The plug-in points data at its own bytes and returns their count; the vector copies them so
    // the result does not rely on that memory.
    const VstIntPtr size = effect.dispatch(effGetChunk, isPreset, 0, &data);
    if (size <= 0 || !data)
        return {};
    const char* bytes = static_cast<const char*>(data);
    return std::vector<char>(bytes, bytes + size);
}

VstIntPtr setChunk(HostedEffect& effect, std::vector<char> chunk)
{
    return effect.dispatch(effSetChunk, 0, static_cast<VstIntPtr>(chunk.size()), chunk.data());
}
