#include "shell/VEKPresetSystemController3.h"

namespace Steinberg::Vst {

VEKPresetSystemController3::Reading VEKPresetSystemController3::readFile(const char* name, char kind, bool reverse)
{
    FILE* file = nullptr;
    const long length = XPlatFileOpen(name, szDir, &file);
    newpresetheader header{};
    bool swap = false;
    const bool headerRead = length >= Edition::kBufferHeaderBytes && XPlatFileRead(file, &header, sizeof header);
    const Examined examined = headerRead ? examineHeader(header, kind, reverse, swap) : Examined::Foreign;
    std::vector<char> records;
    bool complete = false;
    if (examined == Examined::Accepted && header.byteLength >= 0
        && header.byteLength <= length - Edition::kBufferHeaderBytes) {
        records.resize(static_cast<size_t>(header.byteLength));
        complete = XPlatFileRead(file, records.data(), records.size());
    }
    XPlatFileClose(file);
    if (examined == Examined::WrongKind)
        return Reading::WrongKind;
    if (!complete || !applyRecords(kind, records.data(), static_cast<int64>(records.size()), header, swap))
        return Reading::Refused;
    return Reading::Applied;
}

bool VEKPresetSystemController3::writeFile(const char* name, const std::vector<char>& buffer)
{
    return !buffer.empty() && XPlatFileReplace(name, szDir, buffer.data(), buffer.size());
}

bool VEKPresetSystemController3::loadBank(const char* path, bool reverse)
{
    if (bank.empty() || !XPlatGetFileNameAndDir(path, szBankFile, szDir))
        return false;
    const Reading reading = readFile(szBankFile, kBankKind, reverse);
    if (reading == Reading::Refused)
        return false;
    // Whatever the bank names as current, a loaded bank starts at preset 0.
    setPresetNo(0);
    return reading == Reading::Applied;
}

bool VEKPresetSystemController3::saveBank(const char* path)
{
    return !bank.empty() && XPlatGetFileNameAndDir(path, szBankFile, szDir) && writeFile(szBankFile, BankToBuffer());
}

bool VEKPresetSystemController3::loadPreset(const char* path, bool reverse)
{
    return !bank.empty() && XPlatGetFileNameAndDir(path, szPresetFile, szDir)
           && readFile(szPresetFile, kPresetKind, reverse) == Reading::Applied;
}

bool VEKPresetSystemController3::savePreset(const char* path)
{
    return !bank.empty() && XPlatGetFileNameAndDir(path, szPresetFile, szDir)
           && writeFile(szPresetFile, PresetToBuffer());
}

} // namespace Steinberg::Vst
