#include "shell/VEKPresetSystemController3.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Steinberg::Vst {

namespace {

// A bank's records take under 50 KB. A header that claims more than this is
// damaged, and reading what it claims would hold the editor and take the
// host's memory for nothing.
constexpr long kLargestRecordsBytes = 1 << 20;

// Reads count bytes: a read the system refuses tells its reason, a file that
// ends early is damaged.
FileFailure readBytes(FILE* file, void* buffer, size_t count)
{
    if (XPlatFileRead(file, buffer, count))
        return {};
    return std::ferror(file) ? FileFailure::ofSystem(errno) : FileFailure::of(FileFailure::Kind::Damaged);
}

// Splits path into its folder and name and hands them to use; once use has
// done its work, they are the folder and name to offer next, unless either
// is too long to be kept for the next start: then the last ones stay.
template <class Use>
FileFailure useFile(const char* path, char* rememberedDirectory, char* rememberedName, Use use)
{
    const auto parts = splitPath(path);
    if (!parts)
        return FileFailure::ofSystem(errno);
    const FileFailure failure = use(parts->first.c_str(), parts->second.c_str());
    if (failure.kind == FileFailure::Kind::None)
        XPlatGetFileNameAndDir(path, rememberedName, rememberedDirectory);
    return failure;
}

} // namespace

bool VEKPresetSystemController3::refuse(FileFailure why)
{
    failure = why;
    return false;
}

FileFailure VEKPresetSystemController3::readFile(const char* directory, const char* name, char kind, bool reverse)
{
    FILE* file = nullptr;
    const long length = XPlatFileOpen(name, directory, &file);
    if (!file)
        return FileFailure::ofSystem(errno);
    newpresetheader header{};
    const long headerBytes = std::min<long>(length, Edition::kBufferHeaderBytes);
    FileFailure read = readBytes(file, &header, static_cast<size_t>(headerBytes));
    bool swap = false;
    if (read.kind == FileFailure::Kind::None)
        read = examineHeader(header, kind, reverse, swap);
    const bool recordsFit = headerBytes == Edition::kBufferHeaderBytes && header.byteLength >= 0
                            && header.byteLength <= length - Edition::kBufferHeaderBytes
                            && header.byteLength <= kLargestRecordsBytes;
    if (read.kind == FileFailure::Kind::None && !recordsFit)
        read = FileFailure::of(FileFailure::Kind::Damaged);
    std::vector<char> records;
    if (read.kind == FileFailure::Kind::None) {
        records.resize(static_cast<size_t>(header.byteLength));
        read = readBytes(file, records.data(), records.size());
    }
    XPlatFileClose(file);
    if (read.kind == FileFailure::Kind::None
        && !applyRecords(kind, records.data(), static_cast<int64>(records.size()), header, swap))
        read = FileFailure::of(FileFailure::Kind::Damaged);
    return read;
}

bool VEKPresetSystemController3::loadFile(const char* path, char kind, bool reverse, char* rememberedName)
{
    if (bank.empty())
        return refuse({});
    failure = useFile(path, szDir, rememberedName, [&](const char* directory, const char* name) {
        return readFile(directory, name, kind, reverse);
    });
    return failure.kind == FileFailure::Kind::None;
}

bool VEKPresetSystemController3::saveFile(const char* path, const std::vector<char>& buffer, char* rememberedName)
{
    if (buffer.empty())
        return refuse({});
    failure = useFile(path, szDir, rememberedName, [&](const char* directory, const char* name) {
        return XPlatFileReplace(name, directory, buffer.data(), buffer.size()) ? FileFailure{}
                                                                               : FileFailure::ofSystem(errno);
    });
    return failure.kind == FileFailure::Kind::None;
}

bool VEKPresetSystemController3::loadBank(const char* path, bool reverse)
{
    if (!loadFile(path, kBankKind, reverse, szBankFile))
        return false;
    // Whatever the bank names as current, a loaded bank starts at preset 0.
    setPresetNo(0);
    return true;
}

bool VEKPresetSystemController3::saveBank(const char* path)
{
    return saveFile(path, BankToBuffer(), szBankFile);
}

bool VEKPresetSystemController3::loadPreset(const char* path, bool reverse)
{
    return loadFile(path, kPresetKind, reverse, szPresetFile);
}

bool VEKPresetSystemController3::savePreset(const char* path)
{
    return saveFile(path, PresetToBuffer(), szPresetFile);
}

} // namespace Steinberg::Vst
