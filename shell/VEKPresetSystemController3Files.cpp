/*
 * Loads and saves bank and preset files. useFile splits the path into folder and name for the
 * platform file calls. readFile checks the header with examineHeader, bounds the records it
 * claims, reads them and passes them to applyRecords; each step runs only while no failure is
 * recorded, so the first failure is the one returned. finishUse stores the outcome in failure and,
 * on success, remembers the file's name and folder. The public load and save methods only choose
 * the kind and which remembered name to fill.
 */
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

// Splits path into its folder and name and hands them to use.
template <class Use>
FileFailure useFile(const char* path, Use use)
{
    const auto parts = splitPath(path);
    if (!parts)
        return FileFailure::ofSystem(errno);
    return use(parts->first.c_str(), parts->second.c_str());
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
    // length is the file's size as opened. Once the file is open, it is closed below on every
    // path.
    const long length = XPlatFileOpen(name, directory, &file);
    if (!file)
        return FileFailure::ofSystem(errno);
    newpresetheader header{};
    // A file shorter than the header reads what it has into the zeroed header. recordsFit then
    // finds it damaged, unless examineHeader has already failed it.
    const long headerBytes = std::min<long>(length, Edition::kBufferHeaderBytes);
    FileFailure read = readBytes(file, &header, static_cast<size_t>(headerBytes));
    bool swap = false;
    if (read.kind == FileFailure::Kind::None)
        read = examineHeader(header, kind, reverse, swap);
    // The claimed records must fit in the file after the header and stay under
    // kLargestRecordsBytes before anything is allocated for them.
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
    // The file is closed before the records are applied, so it stays open only for the reads.
    XPlatFileClose(file);
    if (read.kind == FileFailure::Kind::None
        && !applyRecords(kind, records.data(), static_cast<int64>(records.size()), header, swap))
        read = FileFailure::of(FileFailure::Kind::Damaged);
    return read;
}

bool VEKPresetSystemController3::loadFile(const char* path, char kind, bool reverse, RememberedName& rememberedName)
{
    // Without a bank there is nothing to load into, so failure is cleared and false is returned.
    if (bank.empty())
        return refuse({});
    const FileFailure read = useFile(path, [&](const char* directory, const char* name) {
        return readFile(directory, name, kind, reverse);
    });
    return finishUse(path, read, rememberedName);
}

bool VEKPresetSystemController3::saveFile(const char* path, const std::vector<char>& buffer,
                                          RememberedName& rememberedName)
{
    if (buffer.empty())
        return refuse({});
    const FileFailure written = useFile(path, [&](const char* directory, const char* name) {
        return XPlatFileReplace(name, directory, buffer.data(), buffer.size()) ? FileFailure{}
                                                                               : FileFailure::ofSystem(errno);
    });
    return finishUse(path, written, rememberedName);
}

bool VEKPresetSystemController3::finishUse(const char* path, FileFailure why, RememberedName& rememberedName)
{
    failure = why;
    if (failure.kind != FileFailure::Kind::None)
        return false;
    // The name and folder are remembered only when the path splits, but success is returned either
    // way.
    if (XPlatGetFileNameAndDir(path, rememberedName.text, lastDirectory.text))
        lastDirectory.set = rememberedName.set = true;
    return true;
}

bool VEKPresetSystemController3::loadBank(const char* path, bool reverse)
{
    if (!loadFile(path, kBankKind, reverse, lastBankFile))
        return false;
    // Whatever the bank names as current, a loaded bank starts at preset 0.
    setPresetNo(0);
    return true;
}

bool VEKPresetSystemController3::saveBank(const char* path)
{
    return saveFile(path, BankToBuffer(), lastBankFile);
}

bool VEKPresetSystemController3::loadPreset(const char* path, bool reverse)
{
    return loadFile(path, kPresetKind, reverse, lastPresetFile);
}

bool VEKPresetSystemController3::savePreset(const char* path)
{
    return saveFile(path, PresetToBuffer(), lastPresetFile);
}

} // namespace Steinberg::Vst
