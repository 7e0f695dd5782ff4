/*
 * Checks the flat development of the conical transition against the solid it comes from. Compute
 * runs the computation for a cone given by mean diameters, and the tests read the result at two
 * levels: the generator tables in Work, indexed 0 to N, and the division tables Curve1, Curve2 and
 * Ray, sampled from them every m generators. Simple shapes are held against fixed numbers. The
 * varied shapes are held against chord lengths and orientation, which must come out right however
 * the circles are placed and turned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "spitzo/transition.h"
#include "transition_fixture.h"

using namespace transition_test;

namespace {

// The larger circumference over 20, cut to a whole number and capped at 100, is just the start:
// the count climbs by one until T divides it and turns back once it has passed 100. Diameter 700
// gives 109, so 100, then 101, then down to 96 for 8 divisions.
TEST(GeneratorCount, OnePer20MillimetresAtMost100AndAMultipleOfTheDivisions) {
    // clang-format off: a case a row
    struct Case {
        float D1, D2;
        int16_t T, N;
    } cases[] = {
        {620, 400, 24, 96},  // 97 climbs past 100 and comes back down to 96
        {400, 380, 24, 72},  // 62 climbs to 72
        {100, 100, 24, 24},  // 15 climbs to 24
        {700, 100, 8, 96},   // 100 is no multiple of 8
        {5000, 5000, 96, 96},
        {380, 400, 24, 72},  // the larger circle counts, whichever it is
        {5, 5, 24, 24},      // less than 20 mm round: one generator per division
        {999999, 999999, 12, 96},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(spitzo::GeneratorCount(c.D1, c.D2, c.T, PI), c.N) << c.D1 << " " << c.T;
}

// With equal circles on one axis each strip is a plane rectangle, so the curves become straight
// lines at x = 0 and x = 300. 200 * 3.1416 / 20 gives 31, which climbs to 48, two generators per
// division.
TEST(UnfoldConeTransition, EqualCirclesOnOneAxisGiveARectangle) {
    const Outcome u = Compute({300, 0, 0, 200, 200, 24, 0, 0, 0, 0, "cylinder"});
    ASSERT_EQ(u.error, 0);
    const auto& c = u.c;
    EXPECT_EQ(c.Work.N, 48);
    EXPECT_EQ(c.Work.m, 2);
    // TL1 is the sum of two chords of 13.08, not the arc of 26.18 between two divisions; the
    // tolerance is tight enough to tell them apart.
    EXPECT_NEAR(c.TL1, 26.16, 0.01);
    EXPECT_NEAR(c.TL2, 26.16, 0.01);
    for (int k = 0; k <= 24; ++k) {
        EXPECT_NEAR(c.Curve1.x(k), 0, 0.01) << k;
        EXPECT_NEAR(c.Curve2.x(k), 300, 0.01) << k;
        EXPECT_NEAR(c.Curve1.y(k), k * c.TL1, 0.01) << k;
        EXPECT_NEAR(c.Curve2.y(k), k * c.TL1, 0.01) << k;
        EXPECT_NEAR(c.Ray(2 * k), 300, 0.01) << k;
        // The odd entries lead to curve 2 at division k + 1, so the last division has none. Here
        // they are the diagonal of a rectangle 300 by 26.16, about 301.14.
        if (k < 24) {
            EXPECT_NEAR(c.Ray(2 * k + 1), 301.1, 0.05) << k;
        }
    }
}

TEST(UnfoldConeTransition, ThePresetsUnturned) {
    const Outcome u = Compute({});
    ASSERT_EQ(u.error, 0);
    const auto& c = u.c;
    EXPECT_EQ(c.Work.N, 96);
    EXPECT_EQ(c.Work.m, 4);
    EXPECT_NEAR(c.Work.S1, 20.29, 0.01);
    EXPECT_NEAR(c.Work.S2, 13.09, 0.01);
    EXPECT_NEAR(c.TL1, 81.14, 0.01);
    EXPECT_NEAR(c.TL2, 52.35, 0.01);
    // Point 0 of each circle lies on its +z side: (0, 0, 310) and (600, 100, 200) are 618.14
    // apart. That generator is laid along +x from the origin, hence the same number again as x of
    // curve 2 at division 0, with y = 0.
    EXPECT_NEAR(c.Ray(0), 618.14, 0.01);
    EXPECT_NEAR(c.Ray(1), 629.84, 0.01);
    EXPECT_NEAR(c.Ray(2), 613.52, 0.01);
    EXPECT_NEAR(c.Curve1.x(1), 14.87, 0.01);
    EXPECT_NEAR(c.Curve1.y(1), 79.76, 0.01);
    EXPECT_NEAR(c.Curve2.x(0), 618.14, 0.01);
    EXPECT_NEAR(c.Curve2.y(0), 0, 0.01);
    EXPECT_NEAR(c.Curve2.x(1), 627.74, 0.01);
    EXPECT_NEAR(c.Curve2.y(1), 51.46, 0.01);
}

TEST(UnfoldConeTransition, CoaxialCirclesHaveEqualGenerators) {
    const Outcome u = Compute({500, 0, 0, 620, 300, 24, 0, 0, 0, 0, "coaxial"});
    ASSERT_EQ(u.error, 0);
    // Each generator spans 500 along the axis and 160 between the two radii, about 524.98,
    // wherever on the circles it stands.
    for (int k = 0; k <= 24; ++k) EXPECT_NEAR(u.c.Ray(2 * k), u.c.Ray(0), 0.01) << k;
}

TEST(UnfoldConeTransition, TheAnglesComeBackInRadians) {
    const Outcome u = Compute({600, 100, 0, 620, 400, 24, 10, -20, 30, 40, "turned"});
    // Both PHI come back with their sign reversed while both PSI keep theirs, so 10 degrees
    // becomes about -0.1745.
    EXPECT_NEAR(u.c.Turn.Radians.PHI1, -10 * PI / 180, 1e-6);
    EXPECT_NEAR(u.c.Turn.Radians.PSI1, -20 * PI / 180, 1e-6);
    EXPECT_NEAR(u.c.Turn.Radians.PHI2, -30 * PI / 180, 1e-6);
    EXPECT_NEAR(u.c.Turn.Radians.PSI2, 40 * PI / 180, 1e-6);
}

// Planes parallel (the presets, equal turns) give plane strips; different turns twist them.
const Cone Shapes[] = {
    {},
    {600, 100, 0, 620, 400, 24, 20, 15, 20, 15, "equal turns"},
    {400, -150, 80, 500, 500, 48, 30, 0, 30, 0, "equal turns, equal circles"},
    {600, 100, 0, 620, 400, 24, 30, -10, -20, 25, "different turns"},
    {600, 0, 0, 620, 400, 24, 40, 0, -40, 0, "different turns about y only"},
    {300, -200, 150, 700, 100, 96, 40, 40, -40, -40, "the form's extremes"},
    {50, 30, -20, 60, 40, 8, -40, 40, 40, -40, "small, few divisions"},
};

// A triangle is fixed by its three sides, so equal lengths in the plane and in space mean that it
// was laid flat without stretching. The tolerance leaves room for float rounding carried along up
// to 96 strips.
TEST(UnfoldConeTransition, EveryDevelopedTriangleHasItsLengthsInSpace) {
    for (const Cone& k : Shapes) {
        const Outcome u = Compute(k);
        ASSERT_EQ(u.error, 0) << k.name;
        const auto& w = u.c.Work;
        const auto& C1 = w.Circle1;
        const auto& C2 = w.Circle2;
        double worst = 0;
        auto check = [&](double plane, double space) { worst = std::max(worst, std::fabs(plane - space)); };
        for (int j = 0; j < w.N; ++j) {
            // triangle curve 1 j, curve 2 j, curve 2 j+1, and triangle curve 1 j, curve 2 j+1, curve 1 j+1
            check(Plane(w.DevX1(j), w.DevY1(j), w.DevX2(j), w.DevY2(j)), Space(C1, j, C2, j));
            check(Plane(w.DevX2(j), w.DevY2(j), w.DevX2(j + 1), w.DevY2(j + 1)), Space(C2, j, C2, j + 1));
            check(Plane(w.DevX1(j), w.DevY1(j), w.DevX2(j + 1), w.DevY2(j + 1)), Space(C1, j, C2, j + 1));
            check(Plane(w.DevX1(j), w.DevY1(j), w.DevX1(j + 1), w.DevY1(j + 1)), Space(C1, j, C1, j + 1));
            // This generator is also the first side of strip j + 1 and is measured again there,
            // except at j = N - 1, where it is the outer edge of the development.
            check(Plane(w.DevX1(j + 1), w.DevY1(j + 1), w.DevX2(j + 1), w.DevY2(j + 1)), Space(C1, j + 1, C2, j + 1));
        }
        EXPECT_LT(worst, 0.05) << k.name;
    }
}

// The lengths compared are sums of chords, not circumferences: 96 chords on diameter 620 make
// 1947.44, the circle itself 1947.79.
TEST(UnfoldConeTransition, TheDevelopedCurvesAreAsLongAsTheCircles) {
    for (const Cone& k : Shapes) {
        const Outcome u = Compute(k);
        const auto& w = u.c.Work;
        double plane1 = 0, plane2 = 0, space1 = 0, space2 = 0;
        for (int j = 0; j < w.N; ++j) {
            plane1 += Plane(w.DevX1(j), w.DevY1(j), w.DevX1(j + 1), w.DevY1(j + 1));
            plane2 += Plane(w.DevX2(j), w.DevY2(j), w.DevX2(j + 1), w.DevY2(j + 1));
            space1 += Space(w.Circle1, j, w.Circle1, j + 1);
            space2 += Space(w.Circle2, j, w.Circle2, j + 1);
        }
        EXPECT_NEAR(plane1, space1, 0.05) << k.name;
        EXPECT_NEAR(plane2, space2, 0.05) << k.name;
        // the divisions' chords follow the same curves
        EXPECT_NEAR(u.c.TL1 * u.c.T, space1, 0.05) << k.name;
        EXPECT_NEAR(u.c.TL2 * u.c.T, space2, 0.05) << k.name;
    }
}

// Side lengths cannot tell a triangle from its mirror image: one folded back over its diagonal
// would pass the length test and still overlap its neighbour. A positive area means that the strip
// advances counter-clockwise, as (0, 0), (300, 0), (300, 13.08) in the rectangle gives 3924.
TEST(UnfoldConeTransition, NoTriangleIsTurnedOver) {
    for (const Cone& k : Shapes) {
        const Outcome u = Compute(k);
        const auto& w = u.c.Work;
        for (int j = 0; j < w.N; ++j) {
            EXPECT_GT(Turn(w.DevX1(j), w.DevY1(j), w.DevX2(j), w.DevY2(j), w.DevX2(j + 1), w.DevY2(j + 1)), 0)
                << k.name << " " << j;
            EXPECT_GT(Turn(w.DevX1(j), w.DevY1(j), w.DevX2(j + 1), w.DevY2(j + 1), w.DevX1(j + 1), w.DevY1(j + 1)), 0)
                << k.name << " " << j;
        }
    }
}

}  // namespace
