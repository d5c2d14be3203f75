// CPU time of one host setParameter call on a loaded plug-in of one edition,
// on one core, with no editor open and no audio running: what a host pays per
// automated value. Each call sets the next parameter, in turn, to the value it
// holds in the setting, so the setting stands throughout.
//
// VEK_BENCH_PLUGIN names the plug-in to load (by default this build's plug-in
// of the edition), so that bench/compare.sh can time the plug-in of another
// commit with the same program.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "HostedEffect.h"
#include "PluginLibrary.h"
#include "RecordingHost.h"
#include "TemporaryConfigHome.h"
#include "editions/Edition.h"
#include "tests/engine/EngineScenarios.h"

namespace {

#if defined(VEK_EDITION_FULL)
constexpr const char* kEditionName = "full";
#else
constexpr const char* kEditionName = "stereo";
#endif

std::string pluginPath()
{
    const char* chosen = std::getenv("VEK_BENCH_PLUGIN");
    return chosen && *chosen ? chosen : VEK_PLUGIN;
}

void setParameters(benchmark::State& state, const std::vector<scenarios::Setting>& setting)
{
    // The user's own default preset would change what "Default" is.
    TemporaryConfigHome configHome;
    RecordingHost host;
    PluginLibrary library(pluginPath());
    AEffect* effect = library.createEffect(RecordingHost::callback);
    if (!effect) {
        state.SkipWithError((pluginPath() + ": " + library.loadError()).c_str());
        return;
    }
    HostedEffect hosted(effect);
    hosted.dispatch(effOpen);
    hosted.dispatch(effSetSampleRate, 0, 0, nullptr, 48000.0f);
    hosted.dispatch(effMainsChanged, 0, 1);
    for (const scenarios::Setting& s : setting)
        hosted.setParameter(s.id, s.value);

    const int count = effect->numParams;
    std::vector<float> values(static_cast<size_t>(count));
    for (int id = 0; id < count; ++id)
        values[static_cast<size_t>(id)] = hosted.getParameter(id);
    int id = 0;
    for (auto _ : state) {
        hosted.setParameter(id, values[static_cast<size_t>(id)]);
        if (++id == count)
            id = 0;
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::string edition = kEditionName;
    benchmark::RegisterBenchmark((edition + "/Default").c_str(), setParameters, scenarios::factoryDefault());
    benchmark::RegisterBenchmark((edition + "/heaviest").c_str(), setParameters, scenarios::heaviest());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
