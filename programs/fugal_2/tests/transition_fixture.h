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
using cut_test::LinesAfterReset;
using cut_test::PrinterLines;
using cut_test::Shows;
using cut_test::Then;

// The input as the form stores it: mean sides, the turns in degrees as typed (PHI negated).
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

inline void Enter(fugal_2::Program& p, const Input& in) {
    p.XP = in.XP;
    p.YP = in.YP;
    p.ZP = in.ZP;
    p.A1 = in.A1;
    p.B1 = in.B1;
    p.A2 = in.A2;
    p.B2 = in.B2;
    p.PHI1 = -in.Phi1;
    p.PSI1 = in.Psi1;
    p.PHI2 = -in.Phi2;
    p.PSI2 = in.Psi2;
}

// A freshly set-up program that has computed the input on the headless machine.
inline void Compute(fugal_2::Program& p, const Input& in, bool mono = false) {
    hl::reset(mono);
    hl::run([&] {
        fugal_2::ClearProgramData(p);
        fugal_2::SetUp(p);
        Enter(p, in);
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
    p.Thickness = " 2";
    p.Material = "Stahl";
    p.OrderNo = "A-17";
    p.Quantity = "3";
    return p;
}

}  // namespace transition_test
