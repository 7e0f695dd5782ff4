// Running the round/conical cut on the headless machine.
#pragma once

#include "headless.h"
#include "kerbo_2.h"

namespace kerbo_2_test {

namespace hl = pc::headless;

inline const pc::Bytes Enter = pc::key::Enter;
inline pc::Bytes Times(int n, const pc::Bytes& k) {
    pc::Bytes s;
    for (int i = 0; i < n; ++i) s += k;
    return s;
}
// Choice 1 with every preset taken: seven system-data fields, order number, material number 0,
// thickness, quantity, then H.
inline const pc::Bytes ComputePresets = "1" + Times(11, Enter) + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(kerbo_2::Program& p, const pc::Bytes& keys, bool mono = false) {
    hl::reset(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    return hl::run([&] { kerbo_2::MainMenu(p); });
}

// The screen as UTF-8, one line a row, for messages.
inline std::string Dump(const hl::Screen& s) {
    std::string out;
    for (int r = 1; r <= 25; ++r) out += s.rowUtf8(r) + "\n";
    return out;
}

}  // namespace kerbo_2_test

namespace kerbo_2_test {

inline const pc::Bytes Home = pc::key::Home;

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

// Runs one routine on the machine as it is, with more keys; returns the index of its first wait.
template <class F>
size_t Then(const pc::Bytes& keys, F f) {
    const size_t first = hl::waits().size();
    hl::keys(keys);
    hl::run(f);
    return first;
}

}  // namespace kerbo_2_test
