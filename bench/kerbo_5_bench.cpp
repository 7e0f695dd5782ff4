// Time of the round/rectangular transition's computation, the way choice 1 runs it after the
// form: the model in space, the bend angles, the foot cut curves and both developed halves.
#include <benchmark/benchmark.h>

#include "headless.h"
#include "kerbo_5/kerbo_5.h"

namespace hl = pc::headless;

namespace {

// The presets as the form leaves them, with T divisions, on a pipe D1 wide; a wide foot B (with a
// socket and a foot to match) gives the foot cut curve its most points.
kerbo_5::Program Input(float T, float D1, float B) {
    kerbo_5::Program p;
    InitDisplay(p.Display);
    p.PI = 3.14159f;
    p.LS = 600 * B / 250 + D1 / 2;
    const float wide = B / 250;
    p.A = 550 * wide;
    p.B = B;
    p.D2 = 321 * wide;
    p.D1 = D1;
    p.R2 = p.D2 / 2;
    p.R1 = p.D1 / 2;
    p.T = T;
    p.ALPHA = 4 * p.PI / 180;
    p.HU = 200 * wide;
    p.HO = 350 * wide;
    p.VS = 20;
    return p;
}

void ComputeDevelopment(benchmark::State& state) {
    hl::reset();
    kerbo_5::Program p = Input(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)),
                               static_cast<float>(state.range(2)));
    for (auto _ : state) {
        kerbo_5::ComputeDevelopment(p);
        benchmark::DoNotOptimize(p.H.SX);
    }
    state.counters["curve points"] = p.H.CurveCount[1];
}

}  // namespace

// The presets' pipe, and a wide one whose foot cut curve has the most points of these.
// The presets, then the largest division count, on the presets' pipe and on a wide one.
BENCHMARK(ComputeDevelopment)
    ->Args({24, 353, 250})
    ->Args({48, 353, 250})
    ->Args({48, 3000, 2500})
    ->Unit(benchmark::kMicrosecond);
