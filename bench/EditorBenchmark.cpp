// The full edition's editor on the host's GUI thread, drawn offscreen: opening
// it and drawing it the first time, and a click on TX14 with the redraw that
// follows, which rebuilds the strips and widens or narrows the window.

#include <benchmark/benchmark.h>

#include "tools/pictures/OffscreenEditor.h"

namespace {

// No other editor is open: each opening starts from nothing. Argument 1 opens
// at the widest layout, TX14 and 2x on.
void openEditor(benchmark::State& state)
{
    OffscreenEditor editor;
    if (state.range(0)) {
        editor.open();
        editor.clickTx14();
        editor.clickTwoX();
        editor.close();
    }
    for (auto _ : state) {
        editor.open();
        editor.draw();
        state.PauseTiming();
        editor.close();
        state.ResumeTiming();
    }
}
BENCHMARK(openEditor)->ArgName("widest")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One click on TX14, switching it on (argument "on" 1) or off (0), with 2x
// off or on, a moment after opening: the editor's timer has fired. The click
// back is not timed. A set number of clicks: switching
// off is quick, and a minimum time would take a thousand untimed clicks back.
void switchTx14(benchmark::State& state)
{
    const bool switchOn = state.range(0) != 0;
    OffscreenEditor editor;
    editor.open();
    if (state.range(1))
        editor.clickTwoX();
    if (!switchOn)
        editor.clickTx14();
    editor.draw();
    editor.tick();
    for (auto _ : state) {
        editor.clickTx14();
        editor.draw();
        state.PauseTiming();
        editor.clickTx14();
        editor.draw();
        state.ResumeTiming();
    }
}
BENCHMARK(switchTx14)
    ->ArgNames({"on", "2x"})
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
