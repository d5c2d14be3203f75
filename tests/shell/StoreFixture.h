#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/FilePreferences.h"
#include "shell/FactoryPresets.h"
#include "shell/ParameterTable.h"
#include "shell/VEKPresetSystemController3.h"
#include "tests/support/TemporaryFolder.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

// The store as the edit controller builds it, with the factory bank and the
// parameters registered, recording what it sends on: preset switches, edits
// and notices.
class TestStore : public VEKPresetSystemController3 {
public:
    explicit TestStore(const std::string& preferencesRoot)
        : VEKPresetSystemController3(std::make_unique<FilePreferences>(preferencesRoot, Edition::kPreferencesApplicationId))
    {
    }

    tresult initialize(FUnknown* context) override
    {
        const tresult result = VEKPresetSystemController3::initialize(context);
        addEditionParameters(parameters);
        return result;
    }
    void initPresets() override { writeFactoryPresets(getPrograms()); }

    void setPresetNo(int32 preset) override
    {
        switches.push_back(preset);
        VEKPresetSystemController3::setPresetNo(preset);
    }
    tresult setParamNormalized(ParamID id, ParamValue value) override
    {
        if (id >= static_cast<ParamID>(Edition::kNumParams))
            notices.push_back(id);
        return VEKPresetSystemController3::setParamNormalized(id, value);
    }
    tresult performEdit(ParamID id, ParamValue value) override
    {
        performed.emplace_back(id, value);
        return kResultOk;
    }

    void forgetCalls()
    {
        switches.clear();
        notices.clear();
        performed.clear();
    }
    // The bank's records as bytes, for comparing banks bit for bit.
    std::vector<char> bankBytes()
    {
        const auto* first = reinterpret_cast<const char*>(getPrograms());
        return {first, first + Edition::kBankBytes};
    }
    presetrecord& preset(int index) { return getPrograms()[index]; }

    std::vector<int32> switches;
    std::vector<ParamID> notices;
    std::vector<std::pair<ParamID, ParamValue>> performed;
};

// A started store over a temporary preferences folder, as after the plug-in's
// start-up; restart() closes it and starts a new instance on the same folder.
struct StoreTest : ::testing::Test {
    ~StoreTest() override { stop(store); }

    TestStore* start()
    {
        auto* started = new TestStore(folder / "config");
        started->initialize(nullptr);
        started->loadDefaults();
        started->forgetCalls();
        return started;
    }
    static void stop(TestStore* stopped)
    {
        stopped->terminate();
        stopped->release();
    }
    void restart()
    {
        stop(store);
        store = start();
    }

    TemporaryFolder folder;
    TestStore* store = start();
};

inline std::vector<char> chunkOf(VEKPresetSystemController3& store)
{
    void* data = nullptr;
    const int32 size = store.getVEKChunk(&data, false);
    const auto* bytes = static_cast<const char*>(data);
    return {bytes, bytes + size};
}

inline float floatAt(const std::vector<char>& bytes, size_t offset)
{
    float value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

inline void putInt32(std::vector<char>& bytes, size_t offset, int32_t value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

inline void putFloat(std::vector<char>& bytes, size_t offset, float value)
{
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// Where the records of preset p and its value for identifier id begin, in a
// buffer that starts with the header.
inline size_t presetRecordsOffset(int p)
{
    return Edition::kBufferHeaderBytes + static_cast<size_t>(p) * Edition::kPresetRecordsBytes;
}
inline size_t parameterRecordOffset(int p, int id)
{
    return presetRecordsOffset(p) + Edition::kNameRecordBytes + static_cast<size_t>(id) * Edition::kParamRecordBytes;
}
