// What the tests of the rectangle transition share: an input as the form leaves it, the
// computation on the headless machine, and lengths measured in space and in the development.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fugal_2/fugal_2.h"
#include "headless.h"
#include "kerbo_2/tests/cut_fixture.h"

namespace transition_test {

namespace hl = pc::headless;
using kit::LinesAfterReset;
using kit::PrinterLines;
using kit::Shows;
using kit::Then;

// The input as the form stores it: mean sides, the turns in degrees as typed.
struct Input {
    float XP = 600, YP = 100, ZP = 0, A1 = 725, B1 = 411, A2 = 400, B2 = 400;
    float Phi1 = 0, Psi1 = 0, Phi2 = 0, Psi2 = 0;
};

inline std::string Describe(const Input& in) {
    std::string s;
    for (float v : {in.XP, in.YP, in.ZP, in.A1, in.B1, in.A2, in.B2, in.Phi1, in.Psi1, in.Phi2, in.Psi2})
        s += " " + std::to_string(v);
    return s;
}

inline void Store(fugal_2::Program& p, const Input& in) {
    p.XP = in.XP;
    p.YP = in.YP;
    p.ZP = in.ZP;
    p.Mean = {in.A1, in.B1, in.A2, in.B2};
    p.Turn.Degrees = {in.Phi1, in.Psi1, in.Phi2, in.Psi2};
}

// A freshly set-up program that has computed the input on the headless machine.
inline void Compute(fugal_2::Program& p, const Input& in, bool mono = false) {
    freshStart(mono);
    hl::run([&] {
        fugal_2::ClearProgramData(p);
        p.PI = 3.1416f;
        InitDisplay(p.Display);
        fugal_2::SetUp(p);
        Store(p, in);
        fugal_2::AllocateResults(p);
        fugal_2::ComputeDevelopment(p);
    });
}

inline float Dist3(const kerbo_2::SpacePoints& a, int i, const kerbo_2::SpacePoints& b, int j) {
    return std::sqrt((a.x(i) - b.x(j)) * (a.x(i) - b.x(j)) + (a.y(i) - b.y(j)) * (a.y(i) - b.y(j)) +
                     (a.z(i) - b.z(j)) * (a.z(i) - b.z(j)));
}

inline float Dist2(const kerbo_2::PlanePoints& a, int i, const kerbo_2::PlanePoints& b, int j) {
    return std::hypot(a.x(i) - b.x(j), a.y(i) - b.y(j));
}

}  // namespace transition_test

namespace transition_test {

// The presets computed as after the form with thickness 2 and the given order data.
inline fugal_2::Program Computed(const Input& in = {}, bool mono = false) {
    fugal_2::Program p;
    Compute(p, in, mono);
    p.Outside = {in.A1 + 2, in.B1 + 2, in.A2 + 2, in.B2 + 2};
    p.Thickness = " 2";
    p.Material = "Stahl";
    p.OrderNo = "A-17";
    p.Quantity = "3";
    return p;
}

}  // namespace transition_test

namespace transition_test {

using cut_test::Enter;
using cut_test::Home;
using kit::Times;
inline const pc::Bytes Up = pc::key::Up, Down = pc::key::Down, End = pc::key::End;

// Choice 1 with every preset taken: seven fields of page 1, four turns (empty: 0), order number,
// material number 0, thickness, quantity, then H.
inline const pc::Bytes ComputePresets = "1" + Times(15, Enter) + "H";

// A fresh machine running the program on the given keys; the material list from the build.
inline hl::Result RunProgram(fugal_2::Program& p, const pc::Bytes& keys, bool mono = false) {
    return kit::RunFresh(keys, mono, [&] { fugal_2::MainMenu(p); });
}

// Choice 1 with the given texts typed over the fields of page 1 (empty: the preset kept) and
// into the four turns, the order data taken as they stand, then H.
inline pc::Bytes ComputeWith(const std::vector<pc::Bytes>& page1, const std::vector<pc::Bytes>& turns = {}) {
    pc::Bytes k = "1";
    for (size_t f = 0; f < 7; ++f) k += (f < page1.size() && !page1[f].empty() ? Home + page1[f] : "") + Enter;
    for (size_t f = 0; f < 4; ++f) k += (f < turns.size() ? Home + turns[f] : "") + Enter;
    return k + Times(4, Enter) + "H";
}

}  // namespace transition_test
