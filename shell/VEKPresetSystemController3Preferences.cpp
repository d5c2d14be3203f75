/*
 * Keeps a default bank, a default preset, two memory slots and the last folder and file names in
 * the preferences store, under fixed keys. Banks and presets are stored as the buffers
 * BankToBuffer and PresetToBuffer make. readStoredBuffer checks them with examineHeader and
 * applies them through applyRecords, as a file would be. Store and remove failures go through
 * refuse, so failure tells why; failed reads just return false.
 */
#include "shell/VEKPresetSystemController3.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Steinberg::Vst {

namespace {

constexpr char kDefaultBankKey[] = "DefaultBank";
constexpr char kDefaultPresetKey[] = "DefaultPreset";
constexpr char kMemoAKey[] = "MemoAPreset";
constexpr char kMemoBKey[] = "MemoBPreset";
constexpr char kDirectoryKey[] = "CurrDir";
constexpr char kBankFileKey[] = "CurrBank";
constexpr char kPresetFileKey[] = "CurrPreset";

} // namespace

bool VEKPresetSystemController3::storeBuffer(const char* key, const std::vector<char>& buffer)
{
    if (buffer.empty())
        return refuse({});
    // The || calls refuse only when the store fails, and refuse returns false.
    return preferences->store(key, buffer) || refuse(preferencesFailure(key));
}

bool VEKPresetSystemController3::removeStored(const char* key)
{
    return preferences->remove(key) || refuse(preferencesFailure(key));
}

FileFailure VEKPresetSystemController3::preferencesFailure(const char* key) const
{
    // errno is taken before hasFolder runs, since that call may change it.
    const int error = errno;
    if (!preferences->hasFolder())
        return FileFailure::of(FileFailure::Kind::NoPreferencesFolder);
    FileFailure why = FileFailure::ofSystem(error);
    why.entry = key;
    return why;
}

bool VEKPresetSystemController3::readStoredBuffer(const char* key, char kind)
{
    const std::optional<std::vector<char>> data = preferences->read(key);
    // A missing entry, no bank, or a buffer shorter than the header gives false without touching
    // failure.
    if (bank.empty() || !data || data->size() < static_cast<size_t>(Edition::kBufferHeaderBytes))
        return false;
    newpresetheader header;
    std::memcpy(&header, data->data(), sizeof header);
    bool swap = false;
    if (examineHeader(header, kind, false, swap).kind != FileFailure::Kind::None)
        return false;
    // Every byte after the header counts as records; the header's byteLength is not consulted.
    const int64 recordsSize = static_cast<int64>(data->size()) - Edition::kBufferHeaderBytes;
    return applyRecords(kind, data->data() + Edition::kBufferHeaderBytes, recordsSize, header, swap);
}

bool VEKPresetSystemController3::saveDefaultBank()
{
    return storeBuffer(kDefaultBankKey, BankToBuffer());
}

bool VEKPresetSystemController3::resetDefaultBank()
{
    return removeStored(kDefaultBankKey);
}

bool VEKPresetSystemController3::loadDefaultBank()
{
    return readStoredBuffer(kDefaultBankKey, kBankKind);
}

bool VEKPresetSystemController3::saveDefaultPreset()
{
    return storeBuffer(kDefaultPresetKey, PresetToBuffer());
}

bool VEKPresetSystemController3::resetDefaultPreset()
{
    return removeStored(kDefaultPresetKey);
}

bool VEKPresetSystemController3::loadDefaultPreset()
{
    return readStoredBuffer(kDefaultPresetKey, kPresetKind);
}

bool VEKPresetSystemController3::storeA()
{
    return storeBuffer(kMemoAKey, PresetToBuffer());
}

bool VEKPresetSystemController3::storeB()
{
    return storeBuffer(kMemoBKey, PresetToBuffer());
}

bool VEKPresetSystemController3::recallA()
{
    return readStoredBuffer(kMemoAKey, kPresetKind);
}

bool VEKPresetSystemController3::recallB()
{
    return readStoredBuffer(kMemoBKey, kPresetKind);
}

std::array<std::pair<const char*, VEKPresetSystemController3::RememberedName*>, 3>
VEKPresetSystemController3::pathsAndFilenames()
{
    // Pairs the three remembered names with their keys, for the store and recall loops to share.
    return {{{kDirectoryKey, &lastDirectory}, {kBankFileKey, &lastBankFile}, {kPresetFileKey, &lastPresetFile}}};
}

bool VEKPresetSystemController3::storePathsAndFilenames()
{
    bool stored = true;
    for (const auto& [key, name] : pathsAndFilenames())
        if (name->set)
            stored = preferences->store(key, std::vector<char>(name->text, name->text + std::strlen(name->text)))
                     && stored;
    return stored;
}

void VEKPresetSystemController3::recallPathsAndFilenames()
{
    for (const auto& [key, name] : pathsAndFilenames()) {
        const std::optional<std::vector<char>> value = preferences->read(key);
        if (!value)
            continue;
        // A longer one, like one holding a NUL, reads as empty.
        const bool fits =
            value->size() <= kRememberedNameBytes && std::find(value->begin(), value->end(), 0) == value->end();
        const size_t length = fits ? value->size() : 0;
        // text must hold kRememberedNameBytes plus one byte for the NUL written after a name of
        // full length. A missing key leaves its name as it was, and set is not changed here.
        std::copy_n(value->begin(), length, name->text);
        name->text[length] = 0;
    }
}

} // namespace Steinberg::Vst
