// Real-time factor of one engine instance on one core: seconds of stereo
// audio processed per second of CPU time, in host blocks of 512 samples.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"
#include "tests/engine/EngineScenarios.h"

namespace {

using Velmarin::TemplateProcessor;

constexpr int kBlock = 512;

enum Scenario { kPowerOff, kDefaultPreset, kHeaviest, kAutomationStorm };
const char* const kScenarioNames[] = {"power off", "Default preset", "heaviest", "automation storm"};

using scenarios::Setting;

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
    scenarios::apply(*p, scenarios::factoryDefault());
    if (scenario == kPowerOff)
        scenarios::apply(*p, {{Edition::kIdPower, 0.0f}});
    if (scenario == kHeaviest || scenario == kAutomationStorm)
        scenarios::apply(*p, scenarios::heaviest());
    p->resumeVEK(rate);

    // The storm's two settings are prepared outside the timed loop.
    const std::vector<Setting> storm[2] = {scenarios::heaviest(0.0f), scenarios::heaviest(0.05f)};
    HostBlock<T> block;
    long blocks = 0;
    for (auto _ : state) {
        if (scenario == kAutomationStorm)
            scenarios::apply(*p, storm[blocks % 2]);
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
