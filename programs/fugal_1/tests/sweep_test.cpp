// Every input the forms let through ends in finite results or a run-time error.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "transition_fixture.h"

namespace {

using namespace transition_test;

bool Finite(float v) { return std::isfinite(v); }

// The first value that is not finite, or "".
std::string FirstNonFinite(const fugal_1::Program& p) {
    std::ostringstream o;
    // Once something has been written, later calls add nothing, so the message names only the
    // first bad value.
    auto check = [&](const char* what, int i, float v) {
        if (o.str().empty() && !Finite(v)) o << what << " " << i << " = " << v;
    };
    // T + 4 ray lengths are four corners of T / 4 + 1 rays each, for T = 24 four times seven.
    for (int i = 0; i <= p.T + 3; ++i) check("RayLength", i, p.RayLength(i));
    for (int k = 1; k <= 4; ++k)
        for (int r = 0; r <= p.T / 4; ++r) check("BendAngle", k * 100 + r, p.BendAngle[k](r));
    for (int s : {1, 3}) check("SeamLength", s, p.SeamLength[s]);
    for (int h = 1; h <= 2; ++h) {
        for (int j = 1; j <= p.N; ++j) {
            check("HalfX", h * 100 + j, p.HalfX(h, j));
            check("HalfY", h * 100 + j, p.HalfY(h, j));
            check("ScreenX", h * 100 + j, p.ScreenX(h, j));
            check("ScreenY", h * 100 + j, p.ScreenY(h, j));
        }
    }
    check("SX", 0, p.SX);
    check("SY", 0, p.SY);
    return o.str();
}

struct Outcome {
    int finite = 0, errors = 0;
};

// A run-time error is an accepted end here and leaves no results to check. The result arrays have
// to be allocated before the computation fills them.
void ComputeOne(const Typed& t, Outcome& out) {
    fugal_1::Program p = Entered(t);
    fugal_1::AllocateResults(p);
    try {
        fugal_1::ComputeDevelopment(p);
    } catch (const pc::RunError&) {
        ++out.errors;
        return;
    }
    // This counts every run that completes; whether its values are finite is tested afterwards,
    // and a bad one fails the test without stopping the sweep.
    ++out.finite;
    const std::string bad = FirstNonFinite(p);
    EXPECT_EQ(bad, "") << "XP " << t.XP << " YP " << t.YP << " ZP " << t.ZP << " A " << t.A << " B " << t.B << " D "
                       << t.D << " T " << t.T << " angles " << t.PHI1 << " " << t.PSI1 << " " << t.PHI2 << " " << t.PSI2
                       << " s " << t.Thickness;
}

// The corners of what the fields take: six places each, the thickness up to 20, a division of
// 8 to 48 and tilts of up to 40 degrees.
TEST(Sweep, FormLimitsGiveFiniteResultsOrARunError) {
    Outcome out;
    const float xs[] = {0.00001f, 1, 500, 999999};
    // The sign takes one of the six places, hence five nines on the negative side.
    const float offsets[] = {-99999, 0, 999999};
    const float thickness[] = {0.01f, 20};
    const int16_t divisions[] = {8, 48};
    const float angles[] = {-40, 0, 40};
    for (float xp : xs)
        for (float yp : offsets)
            for (float zp : offsets)
                for (float s : thickness)
                    for (float size : {s + 0.001f, 500.0f, 999999.0f})
                        for (int16_t t : divisions)
                            for (float phi1 : angles)
                                for (float psi1 : angles)
                                    for (float phi2 : angles)
                                        for (float psi2 : angles) {
                                            Typed typed{"", xp, yp, zp, size, size, size, t, phi1, psi1, phi2, psi2, s};
                                            ComputeOne(typed, out);
                                            // The second piece pairs the largest B with the
                                            // smallest circle, which equal sizes would never do.
                                            // Together the loops make 2 * 34992 = 69984 runs.
                                            ComputeOne(Typed{"", xp, yp, zp, size, 999999, s + 0.001f, t, phi1, psi1,
                                                             phi2, psi2, s},
                                                       out);
                                        }
    // If every run ended in an error, no result would have been checked at all.
    EXPECT_GT(out.finite, 0);
    std::cout << out.finite << " finite, " << out.errors << " run-time errors\n";
}

// Sizes of the workshop, tilted and offset at random: every one computes.
TEST(Sweep, RandomTiltedPiecesAllCompute) {
    // The fixed seed repeats the same pieces on each run with the same standard library, so a
    // reported piece number can be found again.
    std::mt19937 rng(1913);
    std::uniform_real_distribution<float> size(100, 1500), offset(-300, 300), reach(200, 1500), tilt(-40, 40);
    for (int n = 0; n < 2500; ++n) {
        // The divisions cycle through 8, 12, up to 48, always multiples of 4 so that each corner
        // gets a whole quarter of the circle.
        const int16_t T = static_cast<int16_t>(8 + 4 * (n % 11));
        // Values in a braced list are evaluated from left to right, which fixes the field each
        // draw goes to. The thickness is left out and stays at its default of 2.
        const Typed t{"",        reach(rng), offset(rng), offset(rng), size(rng), size(rng),
                      size(rng), T,          tilt(rng),   tilt(rng),   tilt(rng), tilt(rng)};
        fugal_1::Program p = Entered(t);
        fugal_1::AllocateResults(p);
        try {
            fugal_1::ComputeDevelopment(p);
        } catch (const pc::RunError& e) {
            // Unlike in the sweep of the limits, a run-time error is a failure here.
            ADD_FAILURE() << "error " << e.number << " for piece " << n;
            continue;
        }
        EXPECT_EQ(FirstNonFinite(p), "") << "piece " << n;
    }
}

}  // namespace
