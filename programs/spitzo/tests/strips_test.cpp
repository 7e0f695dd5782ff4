/*
 * Checks ConeStripAngles on circles about a common axis, where every strip between neighbouring
 * generators is a rectangle or a symmetrical trapezoid and the results follow from plane geometry.
 * Circle builds both rims; the function fills S1 and S2 with the chord lengths and a1 and a2 with
 * an angle for each strip.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "spitzo/transition.h"
#include "transition_fixture.h"

using namespace transition_test;
using spitzo::RealTable;
using spitzo::SpacePoints;

namespace {

// N + 1 points of a circle of radius R about the x axis at x = X.
SpacePoints Circle(int N, float R, float X) {
    // Point N falls on point 0 again, but for rounding, so the last strip, N - 1, has its closing
    // side.
    SpacePoints c(N);
    for (int k = 0; k <= N; ++k) {
        const double a = 2 * M_PI * k / N;
        c.x(k) = X, c.y(k) = static_cast<float>(R * std::sin(a)), c.z(k) = static_cast<float>(R * std::cos(a));
    }
    return c;
}

TEST(ConeStripAngles, ACylinderHasRightAnglesAndEqualChords) {
    for (int N : {8, 48, 100}) {
        RealTable a1(N), a2(N);
        float S1 = 0, S2 = 0;
        spitzo::ConeStripAngles(static_cast<int16_t>(N), PI, S1, S2, a1, a2, Circle(N, 100, 0), Circle(N, 100, 300));
        const float chord = static_cast<float>(200 * std::sin(M_PI / N));
        EXPECT_NEAR(S1, chord, 1e-3) << N;
        EXPECT_NEAR(S2, chord, 1e-3) << N;
        for (int k = 0; k < N; ++k) {
            EXPECT_NEAR(a1(k), PI / 2, 1e-4) << N << " " << k;
            EXPECT_NEAR(a2(k), PI / 2, 1e-4) << N << " " << k;
        }
    }
}

TEST(ConeStripAngles, AConeOpeningTowardsCircle2HasObtuseAnglesOnCircle1) {
    // circle 2 larger: every generator leans outwards, back from the chords, and both chords of a
    // strip are parallel
    const int N = 24;
    RealTable a1(N), a2(N);
    float S1 = 0, S2 = 0;
    spitzo::ConeStripAngles(N, PI, S1, S2, a1, a2, Circle(N, 100, 0), Circle(N, 300, 200));
    EXPECT_NEAR(S1, 200 * std::sin(M_PI / N), 1e-3);
    EXPECT_NEAR(S2, 600 * std::sin(M_PI / N), 1e-3);
    for (int k = 0; k < N; ++k) {
        EXPECT_GT(a1(k), PI / 2) << k;
        // Inside a trapezoid the angles at the two chords would add up to PI; equal values mean
        // that both are measured in the same sense.
        EXPECT_NEAR(a1(k), a2(k), 1e-4) << k;
    }
}

TEST(ConeStripAngles, ThePresetCircle1At96Generators) {
    const int N = 96;
    RealTable a1(N), a2(N);
    float S1 = 0, S2 = 0;
    spitzo::ConeStripAngles(N, PI, S1, S2, a1, a2, Circle(N, 310, 0), Circle(N, 200, 600));
    // The chord is 2 * 310 * sin(PI / 96), about 20.286.
    EXPECT_NEAR(S1, 20.29, 0.005);
}

}  // namespace
