// Time of the round/conical development, the way choice 1 runs it after the form: the result
// tables allocated for T, the strips built, unrolled, halved and fitted to their sheets.
#include <benchmark/benchmark.h>

#include <cmath>

#include "headless.h"
#include "kerbo_2/kerbo_2.h"

namespace hl = pc::headless;

namespace {

// The presets as the form leaves them, with T divisions.
kerbo_2::Program Input(int16_t T) {
    kerbo_2::Program p;
    InitDisplay(p.Display);
    p.PI = 3.1415926f;
    p.L = 10000;
    p.LS = 500;
    p.Xc = std::sin(80 * p.PI / 180) * p.LS;
    p.Yc = p.L / 2 + std::cos(80 * p.PI / 180) * p.LS;
    p.Mean.D1 = p.Mean.D2 = 408;
    p.MeanDZ = 220;
    p.T = T;
    return p;
}

void ComputeDevelopment(benchmark::State& state) {
    hl::reset();
    const kerbo_2::Program input = Input(static_cast<int16_t>(state.range(0)));
    kerbo_2::Program p = input;
    for (auto _ : state) {
        p.ALPHA = 80;  // the computation turns the angles into radians in place
        p.BETA = 10;
        kerbo_2::AllocateResults(p.Results, p.T);
        const kerbo_2::DevelopmentOutcome outcome = kerbo_2::ComputeDevelopment(
            p.Xc, p.Yc, p.Zc, p.Mean.D1, p.Mean.D2, p.L, p.MeanDZ, p.BETA, p.ALPHA, p.T, p.PI, p.Results, p.Display);
        if (outcome != kerbo_2::DevelopmentOutcome::Developed || p.Results.Strips.n != (p.T == 96 ? 96 : 48))
            state.SkipWithError("no development");
        benchmark::DoNotOptimize(p.Results.Screen2.xs.data());
    }
}
// the largest division count, and the presets' 24
BENCHMARK(ComputeDevelopment)->Arg(96)->Arg(24)->Unit(benchmark::kMicrosecond);

}  // namespace
