// Time of the round/round development at the finest division, and of one key to the redrawn
// screen in the headless machine.
#include <benchmark/benchmark.h>

#include "headless.h"
#include "kerbo_1/kerbo_1.h"

namespace hl = pc::headless;

namespace {

constexpr int KeysPerRun = 1000;

void ComputeDevelopmentT96(benchmark::State& state) {
    hl::reset();
    kerbo_1::Program input;
    InitDisplay(input.Display);
    input.D1 = 320;
    input.D2 = 260;
    input.LS = 500;
    input.VS = -25;
    input.ALPHA = 0.5f;
    input.T = 96;
    input.Thickness = " 1.5";
    kerbo_1::Program p = input;
    for (auto _ : state) {
        p.D1 = input.D1;  // the computation takes the thickness off the diameters in place
        p.D2 = input.D2;
        kerbo_1::ComputeDevelopment(p);
        benchmark::DoNotOptimize(p.Ys.data());
    }
}
BENCHMARK(ComputeDevelopmentT96);

// A refused key at the main menu: the choice is echoed and the prompt written again.
void MenuRefusedKey(benchmark::State& state) {
    const pc::Bytes keys(KeysPerRun, '7');
    for (auto _ : state) {
        hl::reset();
        hl::keys(keys);
        kerbo_1::Program p;
        hl::run([&] { kerbo_1::MainMenu(p); });
    }
    state.SetItemsProcessed(state.iterations() * KeysPerRun);
}
BENCHMARK(MenuRefusedKey)->Unit(benchmark::kMillisecond);

// A typed character in a form field: the field image is printed again.
void EditFieldKeystroke(benchmark::State& state) {
    const pc::Bytes keys = pc::Bytes(KeysPerRun, 'A') + pc::key::Enter;
    for (auto _ : state) {
        hl::reset();
        hl::keys(keys);
        pc::Bytes text;
        float value = 0;
        int16_t nav = 2;
        hl::run([&] { EditField(" ", 12, text, value, 5, 25, 0, nav); });
    }
    state.SetItemsProcessed(state.iterations() * (KeysPerRun + 1));
}
BENCHMARK(EditFieldKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace
