#include "shell/VEKPresetSystemController3.h"

#include <cstring>

#include "platform/gui/Utf8.h"
#include "platform/system/FilePreferences.h"

namespace Steinberg::Vst {

VEKPresetSystemController3::VEKPresetSystemController3(std::unique_ptr<Preferences> userPreferences)
    : preferences(userPreferences ? std::move(userPreferences)
                                  : std::make_unique<FilePreferences>(Edition::kPreferencesApplicationId))
{
}

VEKPresetSystemController3::~VEKPresetSystemController3() = default;

tresult VEKPresetSystemController3::initialize(FUnknown* context)
{
    const tresult result = EditControllerEx1::initialize(context);
    if (result != kResultOk)
        return result;
    lastDirectory = lastBankFile = lastPresetFile = RememberedName{};
    chunk.assign(Edition::kChunkBytes, 0);
    currentPreset = 0;
    bank.assign(Edition::kPresetCount, presetrecord{});
    initPresets();
    initTemplate = bank[0];
    return kResultOk;
}

tresult VEKPresetSystemController3::terminate()
{
    // Only a store that read the names at its start writes any back.
    if (!bank.empty())
        storePathsAndFilenames();
    bank = {};
    chunk = {};
    return EditControllerEx1::terminate();
}

tresult VEKPresetSystemController3::setParamNormalized(ParamID id, ParamValue value)
{
    if (id >= static_cast<ParamID>(Edition::kNumParams))
        return kResultOk;
    const tresult result = EditControllerEx1::setParamNormalized(id, value);
    // The preset keeps what the parameter holds: a value outside 0..1 would
    // make every buffer written from this bank unreadable.
    if (result == kResultOk && !bank.empty())
        setRecordValue(bank[static_cast<size_t>(currentPreset.load(std::memory_order_relaxed))],
                       static_cast<int>(id), static_cast<float>(getParamNormalized(id)));
    return result;
}

void VEKPresetSystemController3::setPresetNo(int32 preset)
{
    if (bank.empty() || !isPreset(preset))
        return;
    currentPreset = preset;
    presetSwitches.fetch_add(1, std::memory_order_relaxed);
    for (int32 id = 0; id < Edition::kNumParams; ++id) {
        const ParamValue value = recordValue(bank[static_cast<size_t>(preset)], id);
        setParamNormalized(static_cast<ParamID>(id), value);
        // Each value the host hears sits in a gesture of its own identifier.
        beginEdit(static_cast<ParamID>(id));
        performEdit(static_cast<ParamID>(id), value);
        endEdit(static_cast<ParamID>(id));
    }
    setDirty(true);
    beginEdit(0);
    endEdit(0);
}

// A name the user typed or the host gave may be longer than the record holds;
// cut inside a character, it would end in a byte that is no text.
void VEKPresetSystemController3::setPresetName(const char* name)
{
    if (!name || bank.empty())
        return;
    char kept[Edition::kPresetNameBytes] = {};
    std::memcpy(kept, name, VSTGUI::utf8WholeCharactersWithin(name, sizeof kept - 1));
    setRecordName(bank[static_cast<size_t>(currentPreset)], kept);
}

void VEKPresetSystemController3::getPresetName(char* text) const
{
    getPresetName(text, currentPreset);
}

void VEKPresetSystemController3::getPresetName(char* text, int32 preset) const
{
    if (!text || bank.empty() || !isPreset(preset))
        return;
    char name[Edition::kPresetNameBytes];
    readRecordName(bank[static_cast<size_t>(preset)], name);
    std::memcpy(text, name, Edition::kPresetNameBytes);
    text[Edition::kPresetNameBytes] = 0;
}

void VEKPresetSystemController3::initializePreset(int32 preset)
{
    if (!bank.empty() && isPreset(preset))
        copyRecord(bank[static_cast<size_t>(preset)], initTemplate);
}

void VEKPresetSystemController3::loadDefaults()
{
    if (bank.empty())
        return;
    copyRecord(initTemplate, bank[0]);
    loadDefaultBank();
    setPresetNo(0);
    loadDefaultPreset();
    recallPathsAndFilenames();
}

} // namespace Steinberg::Vst
