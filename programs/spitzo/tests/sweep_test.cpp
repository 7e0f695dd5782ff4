#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "transition_fixture.h"

using namespace transition_test;

namespace {

bool Finite(float v) { return std::isfinite(v); }

// Everything a computation leaves for the pictures and listings is a number.
std::string FirstNonFinite(const spitzo::Transition& c) {
    const auto& h = c.Halves;
    if (!Finite(c.TL1) || !Finite(c.TL2) || !Finite(h.SX) || !Finite(h.SY)) return "scales";
    for (int k = 0; k <= c.T; ++k)
        if (!Finite(c.Curve1.x(k)) || !Finite(c.Curve1.y(k)) || !Finite(c.Curve2.x(k)) || !Finite(c.Curve2.y(k)))
            return "curve point " + std::to_string(k);
    for (int k = 0; k <= 2 * c.T; ++k)
        if (!Finite(c.Ray(k))) return "ray " + std::to_string(k);
    for (int j = 0; j <= h.OutlineLast; ++j)
        for (const auto* o : {&h.Outline1, &h.Outline2, &h.Screen1, &h.Screen2})
            if (!Finite(o->x(j)) || !Finite(o->y(j))) return "outline point " + std::to_string(j);
    for (int half = 1; half <= 2; ++half)
        for (int j = 0; j <= h.HalfLast; ++j)
            for (const auto* t : {&h.CutHalfX, &h.CutHalfY, &h.RimHalfX, &h.RimHalfY})
                if (!Finite((*t)(half, j))) return "half point " + std::to_string(j);
    return "";
}

TEST(Sweep, EveryInputTheFormsAcceptEndsInNumbersOrARunTimeError) {
    // the fields' limits: XP above 0, six places; D2 not above D1, both above the thickness
    // (20 at most), so a mean diameter can be almost 0; angles within 40 degrees
    const float XPs[] = {0.001f, 1, 600, 30000, 999999};
    const float Offsets[] = {-99999, -300, 0, 300, 999999};
    const float Diameters[][2] = {{0.001f, 0.001f}, {1, 0.001f}, {620, 400}, {999999, 999999}, {999999, 0.001f}};
    const int16_t Ts[] = {8, 96};
    const float Turns[][4] = {{0, 0, 0, 0}, {40, -40, -40, 40}, {-40, 40, 40, -40}, {40, 40, 40, 40}};
    int finite = 0, errors = 0;
    hl::reset();
    hl::run([&] {
        DisplayProfile d;
        InitDisplay(d);
        for (float XP : XPs)
            for (float YP : Offsets)
                for (float ZP : Offsets)
                    for (const auto& D : Diameters)
                        for (int16_t T : Ts)
                            for (const auto& a : Turns) {
                                spitzo::Transition c;
                                c.XP = XP, c.YP = YP, c.ZP = ZP, c.Mean = {D[0], D[1]}, c.T = T;
                                c.Turn.Degrees = {-a[0], a[1], -a[2], a[3]};
                                try {
                                    spitzo::ComputeDevelopment(c, PI, d);
                                } catch (const pc::RunError&) {
                                    ++errors;
                                    continue;
                                }
                                const std::string bad = FirstNonFinite(c);
                                EXPECT_EQ(bad, "") << XP << " " << YP << " " << ZP << " " << D[0] << " " << D[1] << " "
                                                   << T << " " << a[0];
                                ++finite;
                            }
    });
    // both outcomes occur: the sweep reaches the overflow of a sheet too large to size, and the
    // division by a chord that rounds to nothing beside a large offset
    EXPECT_GT(finite, 0);
    EXPECT_GT(errors, 0);
}

}  // namespace
