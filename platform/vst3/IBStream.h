#pragma once

#include "platform/vst3/FUnknown.h"

namespace Steinberg {

// A stream of bytes for saving and restoring state.
class IBStream : public FUnknown {
public:
    static constexpr FUID iid{{0x0AB6D1C1, 0x0F1A4A3E, 0x9C1E4B53, 0x7E21D001}};

    enum SeekMode : int32 { kIBSeekSet = 0, kIBSeekCur = 1, kIBSeekEnd = 2 };

    // Reads up to numBytes; numRead (when given) receives how many were read.
    virtual tresult read(void* buffer, int32 numBytes, int32* numRead = nullptr) = 0;
    virtual tresult write(const void* buffer, int32 numBytes, int32* numWritten = nullptr) = 0;
    virtual tresult seek(int64 pos, int32 mode, int64* result = nullptr) = 0;
    virtual tresult tell(int64* pos) = 0;

protected:
    ~IBStream() = default;
};

} // namespace Steinberg
