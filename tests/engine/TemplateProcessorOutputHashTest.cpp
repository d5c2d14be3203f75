// The engine's regression guard: hashes of whole outputs, both host sample
// types, four rates and four settings, each signal cut into host blocks of
// every length from 1 to 512, compared with the hashes recorded before the
// engine was rewritten for speed. Any changed output bit fails it.
//
// Work that changes the output on purpose re-records the hashes of both
// editions and says why in its commit:
//   VEK_PRINT_OUTPUT_HASHES=1 build/test/tests/engine/vek_engine_tests_full --gtest_filter='*OutputHash*'
// prints the full edition's rows for TemplateProcessorOutputHashes.h as glibc
// runs on this processor (the table "WithFma" on one that has FMA and AVX2);
// with GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2 in front, the rows of the
// table "WithoutFma". The same for vek_engine_tests_stereo.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "EngineScenarios.h"
#include "ProcessorHarness.h"
#include "TemplateProcessorOutputHashes.h"
#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"

namespace {

using scenarios::Setting;
using Velmarin::TemplateProcessor;

enum Scene { kDefault, kHeaviest, kBusy, kAutomation };
const char* const kSceneNames[] = {"Default", "heaviest", "busy", "automation"};
const double kRates[] = {44100.0, 48000.0, 96000.0, 192000.0};
constexpr int kLongestBlock = 512;

// A generator whose output the standard fixes, with values taken from its raw
// words so that no library's distribution enters the hashes.
class Draw {
public:
    explicit Draw(uint32_t seed) : words(seed) {}
    double unit() { return words() * (1.0 / 4294967296.0); }
    double signedUnit() { return 2.0 * unit() - 1.0; }
    int below(int count) { return static_cast<int>(words() % static_cast<uint32_t>(count)); }

private:
    std::mt19937 words;
};

// Every block length from 1 to 512 once, in a shuffled order.
std::vector<int> blockSchedule(Draw& draw)
{
    std::vector<int> lengths(kLongestBlock);
    for (int i = 0; i < kLongestBlock; ++i)
        lengths[i] = i + 1;
    for (int i = kLongestBlock - 1; i > 0; --i)
        std::swap(lengths[i], lengths[draw.below(i + 1)]);
    return lengths;
}

// Noise and a low tone whose levels wander from digital silence to bursts
// that drive every saturation stage past its knee; the silences are too short
// for any tail to reach the float subnormals.
std::vector<double> wanderingSignal(int n, Draw& draw)
{
    const double noiseLevels[] = {0.0, 0.001, 0.05, 0.3, 1.0, 4.0};
    const double toneLevels[] = {0.0, 0.5, 3.0, 24.0};
    constexpr double kTwoPi = 6.283185307179586;
    std::vector<double> x(n);
    double noise = 0.0, tone = 0.0, step = 0.0, phase = 0.0;
    for (int i = 0; i < n; ++i) {
        if (i % 3000 == 0) {
            noise = noiseLevels[draw.below(6)];
            tone = toneLevels[draw.below(4)];
            step = kTwoPi * (0.0005 + 0.002 * draw.unit());
        }
        phase += step;
        x[i] = noise * draw.signedUnit() + tone * std::sin(phase);
    }
    return x;
}

// Any value of every automatable parameter, power on.
std::vector<Setting> busySettings(Draw& draw)
{
    std::vector<Setting> settings;
    for (int id = 0; id < Edition::kNumParams; ++id)
        settings.push_back({id, static_cast<float>(draw.unit())});
    settings.push_back({Edition::kIdPower, 1.0f});
    return settings;
}

// What a host's automation does before a block: up to three parameters move,
// power among them rarely, and now and then the speaker arrangement changes.
void automate(TemplateProcessor& p, Draw& draw)
{
    for (int changes = draw.below(4); changes > 0; --changes)
        p.setParameterVEK(draw.below(Edition::kNumParams), static_cast<float>(draw.unit()));
    if (draw.below(24) == 0) {
        const int arrangement = draw.below(4);
        p.stereoIn = (arrangement & 1) == 0;
        p.stereoOut = (arrangement & 2) == 0;
    }
}

void settle(TemplateProcessor& p, Scene scene, Draw& draw)
{
    switch (scene) {
    case kDefault: scenarios::apply(p, scenarios::factoryDefault()); break;
    case kHeaviest: scenarios::apply(p, scenarios::heaviest()); break;
    case kBusy:
    case kAutomation: scenarios::apply(p, busySettings(draw)); break;
    }
}

class Fnv1a {
public:
    template <typename T>
    void add(const std::vector<T>& samples)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
        for (size_t i = 0; i < samples.size() * sizeof(T); ++i)
            hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    uint64_t value() const { return hash; }

private:
    uint64_t hash = 0xcbf29ce484222325ULL;
};

template <typename T>
uint64_t outputHash(Scene scene, int rateIndex)
{
    Draw draw(1000u * static_cast<uint32_t>(scene) + static_cast<uint32_t>(rateIndex));
    auto p = std::make_unique<TemplateProcessor>();
    settle(*p, scene, draw);
    p->resumeVEK(kRates[rateIndex]);

    const std::vector<int> schedule = blockSchedule(draw);
    const int total = kLongestBlock * (kLongestBlock + 1) / 2;
    harness::Stereo<T> in{harness::converted<T>(wanderingSignal(total, draw)),
                          harness::converted<T>(wanderingSignal(total, draw))};
    harness::Stereo<T> out{std::vector<T>(total), std::vector<T>(total)};
    int offset = 0;
    for (int n : schedule) {
        if (scene == kAutomation)
            automate(*p, draw);
        T* inputs[2] = {in.left.data() + offset, in.right.data() + offset};
        T* outputs[2] = {out.left.data() + offset, out.right.data() + offset};
        harness::process(*p, inputs, outputs, n);
        offset += n;
    }
    Fnv1a hash;
    hash.add(out.left);
    hash.add(out.right);
    return hash.value();
}

bool isRecorded(const std::string& run, uint64_t hash)
{
    for (const auto* table : {&kRecordedWithFma, &kRecordedWithoutFma})
        for (const RecordedHash& recorded : *table)
            if (run == recorded.run && hash == recorded.hash)
                return true;
    return false;
}

// Every run of the guard against its recorded hash, through whatever code
// path the engine takes on this machine.
template <typename T>
void checkRecordedHashes(const char* precision)
{
    const bool print = std::getenv("VEK_PRINT_OUTPUT_HASHES") != nullptr;
    for (Scene scene : {kDefault, kHeaviest, kBusy, kAutomation}) {
        for (int rateIndex = 0; rateIndex < 4; ++rateIndex) {
            const std::string run = std::string(precision) + " " + kSceneNames[scene] + " " +
                                    std::to_string(static_cast<int>(kRates[rateIndex]));
            const uint64_t hash = outputHash<T>(scene, rateIndex);
            if (print)
                std::printf("    {\"%s\", 0x%016llxULL},\n", run.c_str(), static_cast<unsigned long long>(hash));
            EXPECT_TRUE(isRecorded(run, hash)) << run << " gives " << std::hex << hash;
        }
    }
}

TEST(TemplateProcessorOutputHash, DoubleOutputIsAsRecorded)
{
    checkRecordedHashes<double>("double");
}

TEST(TemplateProcessorOutputHash, FloatOutputIsAsRecorded)
{
    checkRecordedHashes<float>("float");
}

} // namespace
