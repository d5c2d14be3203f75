// Real-time factor of one engine instance on one core: seconds of stereo
// audio processed per second of CPU time, in host blocks of 512 samples.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"

namespace {

using Velmarin::TemplateProcessor;

constexpr int kBlock = 512;

enum Scenario { kPowerOff, kDefaultPreset, kHeaviest, kAutomationStorm };
const char* const kScenarioNames[] = {"power off", "Default preset", "heaviest", "automation storm"};

struct Setting {
    int id;
    float value;
};

void applySettings(TemplateProcessor& p, const std::vector<Setting>& settings)
{
    for (const Setting& s : settings)
        p.setParameterVEK(s.id, s.value);
}

// The factory preset "Default": power on, monitor "Stereo", link on, every
// gain at 0 dB, the process switches on, everything else off.
std::vector<Setting> defaultPreset()
{
    using namespace Edition;
    std::vector<Setting> settings;
    for (int id = 0; id < kNumParams; ++id)
        settings.push_back({id, 0.0f});
    for (int id : {kIdPower, kIdLink, kIdProcL, kIdProcR, kIdProcL2, kIdProcR2})
        settings.push_back({id, 1.0f});
    for (int id : {kIdChannel, kIdDriveL, kIdDriveR, kIdOutputL, kIdOutputR, kIdLGainL, kIdLGainR, kIdMGainL,
                   kIdMGainR, kIdHGainL, kIdHGainR, kIdLGainL2, kIdLGainR2, kIdMGainL2, kIdMGainR2, kIdHGainL2,
                   kIdHGainR2})
        settings.push_back({id, 0.5f});
    return settings;
}

// Every section on, three bells in each equaliser strip, transformers and
// amplifiers working, the drive at +16 dB. `shift` moves every continuous
// value and the switches that keep the load to a second setting.
std::vector<Setting> heaviest(float shift = 0.0f)
{
    using namespace Edition;
    const float flip = shift > 0.0f ? 1.0f : 0.0f;
    std::vector<Setting> settings = {
        {kIdPower, 1.0f},  {kIdBpsCh1, 0.0f},        {kIdBpsCh2, 0.0f},        {kIdChannel, 0.5f - shift},
        {kIdMS, flip},     {kIdTX14, 1.0f},          {kId2x, 1.0f},            {kIdLink, flip},
        {kIdDriveL, 1.0f - shift}, {kIdDriveR, 1.0f - shift}, {kIdHpfL, 0.5f + shift}, {kIdHpfR, 0.5f + shift},
        {kIdOutputL, 0.5f + shift}, {kIdOutputR, 0.5f + shift}, {kId28kL, 1.0f},   {kId28kR, 1.0f},
        {kIdPhaseL, flip}, {kIdPhaseR, flip},        {kIdTrfoDsL, 0.0f},       {kIdTrfoDsR, 0.0f},
        {kIdAmpDsbL, 0.0f}, {kIdAmpDsbR, 0.0f},
    };
    const int sections[2][18] = {
        {kIdProcL, kIdProcR, kIdLShelfL, kIdLShelfR, kIdLFreqL, kIdLFreqR, kIdLGainL, kIdLGainR, kIdMFreqL,
         kIdMFreqR, kIdMGainL, kIdMGainR, kIdHShelfL, kIdHShelfR, kIdHFreqL, kIdHFreqR, kIdHGainL, kIdHGainR},
        {kIdProcL2, kIdProcR2, kIdLShlfL2, kIdLShlfR2, kIdLFreqL2, kIdLFreqR2, kIdLGainL2, kIdLGainR2, kIdMFreqL2,
         kIdMFreqR2, kIdMGainL2, kIdMGainR2, kIdHShlfL2, kIdHShlfR2, kIdHFreqL2, kIdHFreqR2, kIdHGainL2, kIdHGainR2},
    };
    const float values[18] = {1.0f, 1.0f, 0.0f, 0.0f, 0.5f + shift, 0.5f + shift, 0.8f - shift, 0.8f - shift,
                              0.5f + shift, 0.5f + shift, 0.3f + shift, 0.3f + shift, 0.0f, 0.0f,
                              0.5f - shift, 0.5f - shift, 0.7f - shift, 0.7f - shift};
    for (const auto& ids : sections)
        for (int i = 0; i < 18; ++i)
            settings.push_back({ids[i], values[i]});
    return settings;
}

template <typename T>
struct HostBlock {
    HostBlock()
    {
        std::mt19937 rng(1);
        std::uniform_real_distribution<double> noise(-0.5, 0.5);
        for (auto* channel : {&in1, &in2})
            for (T& s : *channel)
                s = static_cast<T>(noise(rng));
    }
    std::vector<T> in1 = std::vector<T>(kBlock), in2 = std::vector<T>(kBlock);
    std::vector<T> out1 = std::vector<T>(kBlock), out2 = std::vector<T>(kBlock);
    T* in[2] = {in1.data(), in2.data()};
    T* out[2] = {out1.data(), out2.data()};
};

void process(TemplateProcessor& p, HostBlock<float>& b) { p.processReplacingVEK(b.in, b.out, kBlock); }
void process(TemplateProcessor& p, HostBlock<double>& b) { p.processDoubleReplacingVEK(b.in, b.out, kBlock); }

template <typename T>
void engine(benchmark::State& state)
{
    const double rate = static_cast<double>(state.range(0));
    const auto scenario = static_cast<Scenario>(state.range(1));
    auto p = std::make_unique<TemplateProcessor>();
    applySettings(*p, defaultPreset());
    if (scenario == kPowerOff)
        applySettings(*p, {{Edition::kIdPower, 0.0f}});
    if (scenario == kHeaviest || scenario == kAutomationStorm)
        applySettings(*p, heaviest());
    p->resumeVEK(rate);

    // The storm's two settings are prepared outside the timed loop.
    const std::vector<Setting> storm[2] = {heaviest(0.0f), heaviest(0.05f)};
    HostBlock<T> block;
    long blocks = 0;
    for (auto _ : state) {
        if (scenario == kAutomationStorm)
            applySettings(*p, storm[blocks % 2]);
        process(*p, block);
        benchmark::DoNotOptimize(block.out1.data());
        benchmark::DoNotOptimize(block.out2.data());
        ++blocks;
    }
    state.SetLabel(kScenarioNames[scenario]);
    // Divided by the CPU time: seconds of audio per second of CPU.
    state.counters["x_realtime"] = benchmark::Counter(blocks * kBlock / rate, benchmark::Counter::kIsRate);
}

void scenarios(benchmark::internal::Benchmark* b)
{
    for (int scenario : {kPowerOff, kDefaultPreset, kHeaviest, kAutomationStorm})
        for (int rate : {44100, 48000})
            b->Args({rate, scenario});
}

BENCHMARK_TEMPLATE(engine, double)->Apply(scenarios);
BENCHMARK_TEMPLATE(engine, float)->Apply(scenarios);

} // namespace

BENCHMARK_MAIN();
