// Running the conical/conical cut on the headless machine.
#pragma once

#include "kerbo_2/tests/cut_fixture.h"
#include "kerbo_3/kerbo_3.h"

namespace kerbo_3_test {

using namespace cut_test;
using namespace kit;

// The order data taken as they come: order number, material number 0, thickness, quantity.
inline const pc::Bytes OrderKeys = Times(4, Enter);
// Choice 1 with every preset taken: ten system-data fields, the order data, then H.
inline const pc::Bytes ComputePresets = "1" + Times(10, Enter) + OrderKeys + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(kerbo_3::Program& p, const pc::Bytes& keys, bool mono = false) {
    return RunFresh(keys, mono, [&] { kerbo_3::MainMenu(p); });
}

// The form's fields in order, each typed over where a value is given ("" keeps the preset).
struct Typed {
    pc::Bytes DK1 = {}, DK2 = {}, H = {}, YH = {}, DZ = {}, LS = {}, VS = {}, BETA = {}, ALPHA = {}, T = {};
    pc::Bytes Thickness = {};  // of the order data
};
// Only the first Fields fields when fewer are asked for.
inline pc::Bytes FieldKeys(const Typed& t, int Fields = 10) {
    pc::Bytes keys;
    for (const pc::Bytes* v : {&t.DK1, &t.DK2, &t.H, &t.YH, &t.DZ, &t.LS, &t.VS, &t.BETA, &t.ALPHA, &t.T})
        if (Fields-- > 0) keys += (v->empty() ? "" : Home + *v) + Enter;
    return keys;
}
// Choice 1 with these fields, the order data as they come (but the thickness where given), then H.
inline pc::Bytes ComputeWith(const Typed& t) {
    if (t.Thickness.empty()) return "1" + FieldKeys(t) + OrderKeys + "H";
    return "1" + FieldKeys(t) + Enter + Enter + Home + t.Thickness + Enter + Enter + "H";
}

// The program after such a computation, waiting at its menu.
inline kerbo_3::Program Computed(const Typed& t = {}, bool mono = false) {
    kerbo_3::Program p;
    RunProgram(p, ComputeWith(t), mono);
    return p;
}

// Inputs whose small-end centre comes out at exactly y = 0. On the cone the two halves still
// differ there (by some 7 % in area).
inline const Typed AtZero = {.YH = "90.43", .LS = "742", .ALPHA = "97"};

// The AtZero computation with half 2 made to agree with half 1 in area and sheet, as halves
// that really come out alike: the one-half printouts.
inline kerbo_3::Program AlikeAtZero() {
    kerbo_3::Program p = Computed(AtZero);
    p.Results.Area2 = p.Results.Area1;
    p.Results.Sheet2 = p.Results.Sheet1;
    return p;
}

}  // namespace kerbo_3_test
