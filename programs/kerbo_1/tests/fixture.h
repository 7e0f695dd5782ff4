// Inputs the tests of the round/round cut start from.
#pragma once

#include "headless.h"
#include "kerbo_1/kerbo_1.h"
#include "testing.h"

namespace kerbo_1_test {

// The input as the system-data form leaves it with its presets, on a fresh machine.
inline kerbo_1::Program Presets(bool mono = false) {
    freshStart(mono);
    kerbo_1::Program p;
    p.PI = 3.14159f;
    InitDisplay(p.Display);
    p.D1 = 300;
    p.D2 = 300;
    p.LS = 400;
    p.VS = 0;
    p.ALPHA = 40 * p.PI / 180;
    p.T = 24;
    p.Thickness = " 1";
    return p;
}

namespace hl = pc::headless;

inline const pc::Bytes Enter = pc::key::Enter;
using kit::Times;
// Choice 1 with every preset taken: six system-data fields, order number, material number 0,
// thickness, quantity, then H.
inline const pc::Bytes ComputePresets = "1" + Times(10, Enter) + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(kerbo_1::Program& p, const pc::Bytes& keys, bool mono = false) {
    return kit::RunFresh(keys, mono, [&] { kerbo_1::MainMenu(p); });
}

// The same program going on with more keys on the machine as it is (its data kept).
inline hl::Result GoOn(kerbo_1::Program& p, const pc::Bytes& keys) {
    hl::keys(keys);
    return hl::run([&] { kerbo_1::MainMenu(p); });
}

}  // namespace kerbo_1_test
