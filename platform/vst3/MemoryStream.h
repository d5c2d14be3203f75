/*
 * Declares an IBStream kept wholly in memory; getData hands out the whole block, whatever the
 * cursor.
 */
#pragma once

#include <vector>

#include "platform/vst3/FObject.h"
#include "platform/vst3/IBStream.h"

namespace Steinberg {

// A stream over a growing block of memory.
class MemoryStream : public FObject, public IBStream {
public:
    MemoryStream() = default;
    // Copies the given bytes, and reading starts at their start.
    MemoryStream(const void* bytes, int64 size);

    tresult queryInterface(const FUID& interfaceId, void** obj) override;
    uint32 addRef() override { return FObject::addRef(); }
    uint32 release() override { return FObject::release(); }

    tresult read(void* buffer, int32 numBytes, int32* numRead = nullptr) override;
    tresult write(const void* buffer, int32 numBytes, int32* numWritten = nullptr) override;
    tresult seek(int64 pos, int32 mode, int64* result = nullptr) override;
    tresult tell(int64* pos) override;

    const std::vector<uint8>& getData() const { return data; }

private:
    std::vector<uint8> data;
    // Position of the next read or write; it may lie beyond the data's end.
    int64 cursor = 0;
};

} // namespace Steinberg
