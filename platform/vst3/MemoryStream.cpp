/*
 * Reads and writes bytes at one cursor over a growable vector; reads stop at the end, writes grow
 * the vector, and seeks may move the cursor past the end.
 */
#include "platform/vst3/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace Steinberg {

MemoryStream::MemoryStream(const void* bytes, int64 size)
{
    // A null pointer or a non-positive size leaves the stream empty.
    if (bytes && size > 0)
        data.assign(static_cast<const uint8*>(bytes), static_cast<const uint8*>(bytes) + size);
}

tresult MemoryStream::queryInterface(const FUID& interfaceId, void** obj)
{
    if (obj && interfaceId == IBStream::iid) {
        addRef();
        *obj = static_cast<IBStream*>(this);
        return kResultOk;
    }
    return FObject::queryInterface(interfaceId, obj);
}

tresult MemoryStream::read(void* buffer, int32 numBytes, int32* numRead)
{
    // Zeroed first so that a refused call reports nothing read.
    if (numRead)
        *numRead = 0;
    if (!buffer || numBytes < 0)
        return kInvalidArgument;
    // Clamped at zero because a seek may leave the cursor past the end: with 10 bytes and cursor
    // 12, available is 0 and nothing is copied.
    const int64 available = std::max<int64>(0, static_cast<int64>(data.size()) - cursor);
    const int32 count = static_cast<int32>(std::min<int64>(numBytes, available));
    if (count > 0)
        std::memcpy(buffer, data.data() + cursor, static_cast<size_t>(count));
    cursor += count;
    if (numRead)
        *numRead = count;
    return kResultOk;
}

tresult MemoryStream::write(const void* buffer, int32 numBytes, int32* numWritten)
{
    if (numWritten)
        *numWritten = 0;
    if (!buffer || numBytes < 0)
        return kInvalidArgument;
    // Writing 4 bytes at cursor 12 of a 10-byte block resizes it to 16, and the gap bytes 10 and
    // 11 become zero.
    const int64 end = cursor + numBytes;
    if (end > static_cast<int64>(data.size()))
        data.resize(static_cast<size_t>(end));
    if (numBytes > 0)
        std::memcpy(data.data() + cursor, buffer, static_cast<size_t>(numBytes));
    cursor = end;
    if (numWritten)
        *numWritten = numBytes;
    return kResultOk;
}

tresult MemoryStream::seek(int64 pos, int32 mode, int64* result)
{
    int64 base = 0;
    switch (mode) {
    case kIBSeekSet: base = 0; break;
    case kIBSeekCur: base = cursor; break;
    case kIBSeekEnd: base = static_cast<int64>(data.size()); break;
    default: return kInvalidArgument;
    }
    // Only a negative target is refused; the end of the data is no limit.
    if (base + pos < 0)
        return kInvalidArgument;
    cursor = base + pos;
    if (result)
        *result = cursor;
    return kResultOk;
}

tresult MemoryStream::tell(int64* pos)
{
    if (!pos)
        return kInvalidArgument;
    *pos = cursor;
    return kResultOk;
}

} // namespace Steinberg
