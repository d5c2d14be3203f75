// Real-time factor of one engine instance on one core: seconds of stereo
// audio processed per second of CPU time, in host blocks of 512 samples.
//
// VEK_BENCH_ITERATIONS=n runs every benchmark for exactly n blocks, so that
// instruction counts of two runs can be compared (bench/compare.sh).

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editions/Edition.h"
#include "engine/TemplateProcessor.h"
#include "tests/engine/EngineScenarios.h"

namespace {

using Velmarin::TemplateProcessor;

constexpr int kBlock = 512;

enum Scenario { kPowerOff, kDefaultPreset, kHeaviest, kAutomationStorm };
const char* const kScenarioNames[] = {"power-off", "Default", "heaviest", "storm"};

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

// The CPU time this thread has used: the clock of the CPU time Google
// Benchmark reports.
double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void process(TemplateProcessor& p, HostBlock<float>& b) { p.processReplacingVEK(b.in, b.out, kBlock); }
void process(TemplateProcessor& p, HostBlock<double>& b) { p.processDoubleReplacingVEK(b.in, b.out, kBlock); }

template <typename T>
void engine(benchmark::State& state, double rate, Scenario scenario)
{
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
    const double cpuStart = threadCpuSeconds();
    for (auto _ : state) {
        if (scenario == kAutomationStorm)
            scenarios::apply(*p, storm[blocks % 2]);
        process(*p, block);
        benchmark::DoNotOptimize(block.out1.data());
        benchmark::DoNotOptimize(block.out2.data());
        ++blocks;
    }
    // Divided here rather than by Google Benchmark, which prints a counter it
    // divides by the CPU time as a rate ("/s"): the factor is a plain ratio.
    state.counters["x_realtime"] = blocks * kBlock / rate / (threadCpuSeconds() - cpuStart);
}

// Names such as "heaviest/48000/double".
template <typename T>
void registerScenarios(const char* precision)
{
    const char* iterations = std::getenv("VEK_BENCH_ITERATIONS");
    for (Scenario scenario : {kPowerOff, kDefaultPreset, kHeaviest, kAutomationStorm}) {
        for (int rate : {44100, 48000}) {
            const std::string name =
                std::string(kScenarioNames[scenario]) + "/" + std::to_string(rate) + "/" + precision;
            auto* b = benchmark::RegisterBenchmark(name.c_str(), engine<T>, double(rate), scenario);
            if (iterations)
                b->Iterations(std::atol(iterations));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerScenarios<double>("double");
    registerScenarios<float>("float");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
