// Running the whole program on the headless machine: keys for its forms, its menu as drawn.
#pragma once

#include "transition_fixture.h"

namespace transition_test {

using namespace cut_test;
using namespace kit;

// The order data taken as they come: order number, material number 0, thickness, quantity.
inline const pc::Bytes TakeOrderData = Times(4, Enter);

// The form's fields in order, each typed over where a value is given ("" keeps what stands).
struct Fields {
    pc::Bytes XP = {}, YP = {}, ZP = {}, A = {}, B = {}, D = {}, T = {}, PHI1 = {}, PSI1 = {}, PHI2 = {}, PSI2 = {};
    pc::Bytes Thickness = {};  // of the order data
};
inline pc::Bytes FieldKeys(const Fields& f) {
    pc::Bytes keys;
    for (const pc::Bytes* v : {&f.XP, &f.YP, &f.ZP, &f.A, &f.B, &f.D, &f.T, &f.PHI1, &f.PSI1, &f.PHI2, &f.PSI2})
        keys += (v->empty() ? "" : Home + *v) + Enter;
    return keys;
}
inline pc::Bytes OrderKeys(const Fields& f) {
    if (f.Thickness.empty()) return TakeOrderData;
    return Enter + Enter + Home + f.Thickness + Enter + Enter;
}
// Choice 1 with these fields and the order data, then H (a first computation: no clearing question).
inline pc::Bytes ComputeWith(const Fields& f = {}) { return "1" + FieldKeys(f) + OrderKeys(f) + "H"; }

inline hl::Result RunProgram(fugal_1::Program& p, const pc::Bytes& keys, bool mono = false) {
    freshStart(mono);
    return RunFresh(keys, mono, [&] { fugal_1::MainMenu(p); });
}

// The menu as drawn, with nothing else on its rows.
inline void ExpectMenu(const hl::Screen& s) {
    EXPECT_TRUE(Shows(s, 2, 15, "Programm zur Berechnung der Abwicklungsmaße eines"));
    EXPECT_TRUE(Shows(s, 3, 15, "  Ubergangssegmentes `rund auf eckig'  (2teilig)"));
    EXPECT_TRUE(Shows(s, 4, 3, std::string(75, '_')));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(Shows(s, 2 * k + 6, 22, MenuEntries[k - 1])) << k;
    EXPECT_TRUE(Shows(s, 19, 21, std::string(39, '_')));
    EXPECT_TRUE(Shows(s, 21, 22, "Bitte wählen Sie (1/2/3/4/5/6) :"));
}

}  // namespace transition_test
