// Time of the conical transition's computation as choice 1 runs it after the form: circles in
// space, strips laid flat, the halves fitted to their sheets and scaled for the screen.
#include <benchmark/benchmark.h>

#include "headless.h"
#include "spitzo/transition.h"

namespace hl = pc::headless;

namespace {

void ComputeDevelopment(benchmark::State& state) {
    hl::reset();
    DisplayProfile d;
    InitDisplay(d);
    spitzo::Transition c;
    // the presets, turned differently, so that every strip is twisted
    c.XP = 600, c.YP = 100, c.ZP = 0, c.Mean = {620, 400};
    c.T = static_cast<int16_t>(state.range(0));
    c.Turn.Degrees = {30, 10, -20, -25};
    for (auto _ : state) {
        if (spitzo::ComputeDevelopment(c, 3.1416f, d) != kerbo_2::DevelopmentOutcome::Developed || c.Work.N != 96)
            state.SkipWithError("unexpected generator count");
        benchmark::DoNotOptimize(c.Halves.Screen2.xs.data());
    }
}
// the largest division count, and the presets' 24
BENCHMARK(ComputeDevelopment)->Arg(96)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
