// Time of the round/rectangular transition's computation, the way choice 1 runs it after the
// form: model, rays and fans, bend angles, both halves laid out with their sheets and the scale.
#include <benchmark/benchmark.h>

#include "fugal_1/fugal_1.h"
#include "headless.h"

namespace hl = pc::headless;

namespace {

// The presets as the form leaves them, tilted, with T divisions.
fugal_1::Program Input(int16_t T) {
    fugal_1::Program p;
    InitDisplay(p.Display);
    p.PI = 3.1416f;
    p.XP = 600, p.YP = 100, p.ZP = 0, p.Mean = {600, 300, 431};
    p.Turn.Degrees = {10, 5, 20, 15};
    p.T = T;
    p.N = static_cast<int16_t>(T / 2 + 5);
    fugal_1::AllocateResults(p);
    return p;
}

void ComputeDevelopment(benchmark::State& state) {
    hl::reset();
    fugal_1::Program p = Input(static_cast<int16_t>(state.range(0)));
    for (auto _ : state) {
        fugal_1::ComputeDevelopment(p);
        benchmark::DoNotOptimize(p.ScreenY.v.data());
    }
}

}  // namespace

BENCHMARK(ComputeDevelopment)->Arg(24)->Arg(48);
