// What the geometry tests of the conical transition share: inputs as the form leaves them, a
// computation on the headless machine, and measures in space and in the plane.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless.h"
#include "spitzo/transition.h"

namespace transition_test {

namespace hl = pc::headless;

constexpr float PI = 3.1416f;

// Mean diameters and the angles in degrees as entered.
struct Cone {
    float XP = 600, YP = 100, ZP = 0, D1 = 620, D2 = 400;
    int16_t T = 24;
    float PHI1 = 0, PSI1 = 0, PHI2 = 0, PSI2 = 0;
    std::string name = "presets";
};

inline spitzo::Transition FromCone(const Cone& k) {
    spitzo::Transition c;
    c.XP = k.XP, c.YP = k.YP, c.ZP = k.ZP, c.Mean = {k.D1, k.D2}, c.T = k.T;
    c.Turn.Degrees = {k.PHI1, k.PSI1, k.PHI2, k.PSI2};
    return c;
}

inline DisplayProfile Colour() {
    DisplayProfile d;
    InitDisplay(d);
    return d;
}

struct Outcome {
    spitzo::Transition c;
    DisplayProfile d;
    int error = 0;  // the run-time error that ended the computation, if any
    kerbo_2::DevelopmentOutcome outcome = kerbo_2::DevelopmentOutcome::Developed;
};

inline Outcome Compute(const Cone& k) {
    Outcome u{FromCone(k), {}, 0};
    hl::reset();
    hl::run([&] {
        u.d = Colour();
        try {
            u.outcome = spitzo::ComputeDevelopment(u.c, PI, u.d);
        } catch (const pc::RunError& e) {
            u.error = e.number;
        }
    });
    return u;
}

// The computation drew nothing and read no key.
inline bool NothingShown() {
    for (int row = 1; row <= 25; ++row)
        if (hl::screen().row(row) != pc::Bytes(80, ' ')) return false;
    return hl::waits().empty();
}

inline double Space(const spitzo::SpacePoints& a, int i, const spitzo::SpacePoints& b, int j) {
    const double dx = double(a.x(i)) - b.x(j), dy = double(a.y(i)) - b.y(j), dz = double(a.z(i)) - b.z(j);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

inline double Plane(float ax, float ay, float bx, float by) { return std::hypot(double(ax) - bx, double(ay) - by); }

// Twice the signed area of the plane triangle a, b, c (counter-clockwise positive).
inline double Turn(float ax, float ay, float bx, float by, float cx, float cy) {
    return (double(bx) - ax) * (double(cy) - ay) - (double(by) - ay) * (double(cx) - ax);
}

}  // namespace transition_test
