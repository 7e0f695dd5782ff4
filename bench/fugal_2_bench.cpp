// Time of the rectangle transition's computation, the way choice 1 runs it after the form: the
// rectangles built and turned, the six strips laid flat, the halves nested on their sheets. The
// division count is fixed at six strips, so this is also the largest.
#include <benchmark/benchmark.h>

#include "fugal_2/fugal_2.h"
#include "headless.h"

namespace hl = pc::headless;

namespace {

void ComputeDevelopment(benchmark::State& state) {
    hl::reset();
    fugal_2::Program p;
    hl::run([&] {
        p.PI = 3.1416f;
        InitDisplay(p.Display);
        fugal_2::SetUp(p);
        fugal_2::AllocateResults(p);
    });
    for (auto _ : state) {
        // the presets with both rectangles turned
        p.XP = 600, p.YP = 100, p.ZP = 0, p.Mean = {725, 411, 400, 400};
        p.Turn.Degrees = {30, 10, -20, -5};
        if (fugal_2::ComputeDevelopment(p) != kerbo_2::DevelopmentOutcome::Developed) state.SkipWithError("no halves");
        benchmark::DoNotOptimize(p.Screen2.xs.data());
    }
}
BENCHMARK(ComputeDevelopment)->Unit(benchmark::kMicrosecond);

}  // namespace
