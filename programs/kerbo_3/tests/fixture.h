// Running the conical/conical cut on the headless machine.
#pragma once

#include "headless.h"
#include "kerbo_3.h"

namespace kerbo_3_test {

namespace hl = pc::headless;

inline const pc::Bytes Enter = pc::key::Enter;
inline const pc::Bytes Home = pc::key::Home;
inline pc::Bytes Times(int n, const pc::Bytes& k) {
    pc::Bytes s;
    for (int i = 0; i < n; ++i) s += k;
    return s;
}
// The order data taken as they come: order number, material number 0, thickness, quantity.
inline const pc::Bytes OrderData = Times(4, Enter);
// Choice 1 with every preset taken: ten system-data fields, the order data, then H.
inline const pc::Bytes ComputePresets = "1" + Times(10, Enter) + OrderData + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(kerbo_3::Program& p, const pc::Bytes& keys, bool mono = false) {
    hl::reset(mono);
    hl::setDataFolder(KORVELIN_BIN_DIR);
    hl::keys(keys);
    return hl::run([&] { kerbo_3::MainMenu(p); });
}

// The form's fields in order, each typed over where a value is given ("" keeps the preset).
struct Typed {
    pc::Bytes DK1 = {}, DK2 = {}, H = {}, YH = {}, DZ = {}, LS = {}, VS = {}, BETA = {}, ALPHA = {}, T = {};
};
// Only the first Fields fields when fewer are asked for.
inline pc::Bytes FieldKeys(const Typed& t, int Fields = 10) {
    pc::Bytes keys;
    for (const pc::Bytes* v : {&t.DK1, &t.DK2, &t.H, &t.YH, &t.DZ, &t.LS, &t.VS, &t.BETA, &t.ALPHA, &t.T})
        if (Fields-- > 0) keys += (v->empty() ? "" : Home + *v) + Enter;
    return keys;
}
// Choice 1 with these fields, the order data as they come, then H.
inline pc::Bytes ComputeWith(const Typed& t) { return "1" + FieldKeys(t) + OrderData + "H"; }

// The program after such a computation, waiting at its menu.
inline kerbo_3::Program Computed(const Typed& t = {}, bool mono = false) {
    kerbo_3::Program p;
    RunProgram(p, ComputeWith(t), mono);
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

// The screen shows the text (UTF-8 here) at row, column.
inline ::testing::AssertionResult Shows(const hl::Screen& s, int row, int col, const std::string& utf8) {
    const pc::Bytes t = pc::cp(utf8), there = s.text(row, col, static_cast<int>(t.size()));
    if (there == t) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "row " << row << ": \"" << pc::utf8(there) << "\"";
}

}  // namespace kerbo_3_test
