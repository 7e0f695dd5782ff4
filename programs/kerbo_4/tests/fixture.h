// A program set up as after the start on a fresh headless machine, with the form's presets as input.
#pragma once

#include <memory>

#include "headless.h"
#include "kerbo_4/kerbo_4.h"
#include "testing.h"

namespace kerbo_4::test {

namespace hl = pc::headless;
using keyscript::Enters;

struct Input {
    float D1 = 311, D2 = 300, LS = 500, S = 250, VS = 0, AlphaDegrees = 20, T = 24;
    const char* Thickness = " 1";
};

inline std::unique_ptr<Program> Started(bool mono = false) {
    freshStart(mono);
    auto p = std::make_unique<Program>();
    InitDisplay(p->Display);
    p->PI = 3.14159f;
    p->InputState = "77";
    return p;
}

inline void SetInput(Program& p, const Input& in) {
    p.D1 = in.D1;
    p.D2 = in.D2;
    p.LS = in.LS;
    p.S = in.S;
    p.VS = in.VS;
    p.ALPHA = p.PI * in.AlphaDegrees / 180;
    p.T = in.T;
    p.Thickness = in.Thickness;
}

// Runs the computation on the input; it shows nothing, a refusal neither.
inline std::unique_ptr<Program> Computed(const Input& in = {}, bool mono = false) {
    auto p = Started(mono);
    SetInput(*p, in);
    hl::run([&] { ComputeDevelopment(*p); });
    return p;
}

}  // namespace kerbo_4::test
