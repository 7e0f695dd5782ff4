// Running the round/conical cut on the headless machine.
#pragma once

#include "kerbo_2/kerbo_2.h"
#include "kerbo_2/tests/cut_fixture.h"

namespace kerbo_2_test {

using namespace cut_test;
using namespace kit;

// Choice 1 with every preset taken: seven system-data fields, order number, material number 0,
// thickness, quantity, then H.
inline const pc::Bytes ComputePresets = "1" + Times(11, Enter) + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(kerbo_2::Program& p, const pc::Bytes& keys, bool mono = false) {
    return RunFresh(keys, mono, [&] { kerbo_2::MainMenu(p); });
}

// Choice 1 with the presets but the cone angle and the division count typed over.
inline pc::Bytes ComputeWith(const pc::Bytes& beta, const pc::Bytes& T) {
    return "1" + Times(4, Enter) + Home + beta + Enter + Enter + Home + T + Enter + Times(4, Enter) + "H";
}

// The program after such a computation, waiting at its menu.
inline kerbo_2::Program Computed(const pc::Bytes& beta = "10", const pc::Bytes& T = "24", bool mono = false) {
    kerbo_2::Program p;
    RunProgram(p, ComputeWith(beta, T), mono);
    return p;
}

}  // namespace kerbo_2_test
