/*
 * Checks StripTriangleData on circles whose edges, rays and angles can be worked out by hand.
 * Circle makes the cut and rim outlines, Measure sizes the tables for the number of divisions and
 * runs the routine, and the tests read the filled Strips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kerbo_2/strip_triangles.h"

using namespace kerbo_2;

namespace {

constexpr float Pi = 3.1415926f;

// A circle of radius r in the plane y = height, n divisions, point n on point 0.
SpacePoints Circle(int n, float r, float height) {
    SpacePoints c(n + 10);
    for (int k = 0; k <= n; ++k) {
        // The remainder puts point n at angle 0, so it equals point 0 exactly. A full turn would
        // leave a rounding error in z.
        const double t = 2 * 3.14159265358979 * (k % n) / n;
        c.x(k) = static_cast<float>(r * std::cos(t));
        c.y(k) = height;
        c.z(k) = static_cast<float>(r * std::sin(t));
    }
    return c;
}

struct Strips {
    RealTable EdgeA{12}, AngA{13}, AngB{13}, Rays{30};
    float EdgeB = 0;
};

// The default table sizes in Strips don't depend on n, so they are replaced first. Rays needs
// indices 0 to 2n: generators at even places, diagonals at odd ones.
Strips Measure(int16_t n, const SpacePoints& cut, const SpacePoints& rim) {
    Strips s;
    s.EdgeA = RealTable(n + 2);
    s.AngA = RealTable(n + 3);
    s.AngB = RealTable(n + 3);
    s.Rays = RealTable(2 * n + 10);
    StripTriangleData(n, Pi, s.EdgeA, s.EdgeB, s.AngA, s.AngB, cut, rim, s.Rays);
    return s;
}

}  // namespace

TEST(StripTriangleData, StraightCylinder) {
    const SpacePoints cut = Circle(4, 1, 0), rim = Circle(4, 1, 1);
    // Neighbouring points of four on a unit circle are √2 apart. With height 1 the diagonal is √(2
    // + 1) = √3, which makes the strip angles right angles.
    Strips s = Measure(4, cut, rim);
    for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(s.Rays(2 * k), 1) << k;
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(s.Rays(2 * k + 1), std::sqrt(3.0f)) << k;
    for (int k = 0; k <= 4; ++k) EXPECT_FLOAT_EQ(s.EdgeA(k), std::sqrt(2.0f)) << k;
    EXPECT_FLOAT_EQ(s.EdgeB, std::sqrt(2.0f));
    for (int j = 0; j < 4; ++j) {
        EXPECT_FLOAT_EQ(s.AngA(j), Pi / 2) << j;
        EXPECT_FLOAT_EQ(s.AngB(j), Pi / 2) << j;
    }
}

TEST(StripTriangleData, FrustumStripsNarrowTowardsTheSmallerCircle) {
    struct Case {
        float cutRadius, rimRadius;
        bool below90;
    } cases[] = {{100, 80, true}, {80, 100, false}, {50, 10, true}};
    for (const auto& c : cases) {
        const int16_t n = 24;
        const SpacePoints cut = Circle(n, c.cutRadius, 0), rim = Circle(n, c.rimRadius, 60);
        Strips s = Measure(n, cut, rim);
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(s.AngA(j) < Pi / 2, c.below90) << c.cutRadius << " " << j;
            // AngB equals AngA and is not its supplement, so both fall below 90 degrees when the
            // cut circle is larger.
            EXPECT_EQ(s.AngB(j) < Pi / 2, c.below90) << c.cutRadius << " " << j;
            // the cut edge and the rim edge of a frustum strip are parallel
            EXPECT_NEAR(s.AngA(j), s.AngB(j), 1e-5) << j;
        }
        // For radii 100 and 80 this is √(60² + 20²), about 63.25.
        const float slant = std::hypot(60.0f, c.cutRadius - c.rimRadius);
        EXPECT_NEAR(s.Rays(0), slant, 1e-3);
        EXPECT_NEAR(s.Rays(2 * n), slant, 1e-3);
        EXPECT_EQ(s.EdgeA(n), s.EdgeA(0));
        EXPECT_NEAR(s.EdgeB, 2 * c.rimRadius * std::sin(Pi / n), 1e-3);
    }
}

TEST(StripTriangleData, CoincidingPointsAreDivisionByZero) {
    SpacePoints cut = Circle(4, 1, 0), rim = Circle(4, 1, 1);
    // Point 2 falls on point 1, as both already have the same height. The cut edge between them
    // has length 0, which must raise the error and not give an unusable angle.
    cut.x(2) = cut.x(1);
    cut.z(2) = cut.z(1);
    try {
        Measure(4, cut, rim);
        FAIL();
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}
