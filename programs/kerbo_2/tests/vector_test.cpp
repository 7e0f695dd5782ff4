/*
 * Runs the space geometry routines on small cases that can be worked by hand. Results are compared
 * exactly where the arithmetic leaves no rounding or a special case returns a fixed value, and
 * within a tolerance where sines, arc tangents or roots come in. The angle routines take pi from
 * their caller, so the tests hand in their own. Zero lengths must raise a run error instead of
 * giving a number.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kerbo_2/vector.h"
#include "pc.h"

using namespace kerbo_2;

namespace {
constexpr float Pi = 3.1415926f;
}

// A positive first angle turns x towards z, a positive second one turns x towards y. The second
// turn works on the result of the first and leaves z alone.
TEST(RotatePoint, TurnsAboutYThenZ) {
    struct Case {
        float x, y, z, a, b, ex, ey, ez;
    } cases[] = {
        {1, 0, 0, Pi / 2, 0, 0, 0, 1},
        {1, 0, 0, 0, Pi / 2, 0, 1, 0},
        {0, 1, 0, Pi / 2, 0, 0, 1, 0},
        {1, 0, 0, Pi / 2, Pi / 2, 0, 0, 1},   // on the z axis the second turn does nothing
        {2, 3, 0, 0, Pi, -2, -3, 0},          // a plane half turn
        {1, 1, 0, 0, -Pi / 4, std::sqrt(2.0f), 0, 0},
    };
    for (const auto& c : cases) {
        float x, y, z;
        RotatePoint(c.x, c.y, c.z, c.a, c.b, x, y, z);
        EXPECT_NEAR(x, c.ex, 1e-6) << c.x << c.y << c.z << " a " << c.a << " b " << c.b;
        EXPECT_NEAR(y, c.ey, 1e-6);
        EXPECT_NEAR(z, c.ez, 1e-6);
    }
}

TEST(RotatePoint, SameVariablesInAndOut) {
    float x = 3, y = -2, z = 5, ex, ey, ez;
    RotatePoint(x, y, z, 0.7f, -1.3f, ex, ey, ez);
    // The outputs overwrite the inputs here. The results must equal those of the call above bit
    // for bit, so no input may be read again after an output is written.
    RotatePoint(x, y, z, 0.7f, -1.3f, x, y, z);
    EXPECT_EQ(x, ex);
    EXPECT_EQ(y, ey);
    EXPECT_EQ(z, ez);
}

TEST(VectorAngle, DegreesFromZeroTo180) {
    struct Case {
        float ax, ay, az, bx, by, bz, deg;
    } cases[] = {
        {1, 0, 0, 0, 5, 0, 90},    {1, 0, 0, -1, 1, 0, 135}, {2, 0, 0, 3, 0, 0, 0},
        {1, 0, 0, -4, 0, 0, 180},   // exactly opposite
        {0, 2, 2, 0, -1, -1, 180}, {1, 1, 0, 1, 0, 0, 45},   {0, 0, 1, 1, 0, 1, 45},
    };
    for (const auto& c : cases) {
        // No valid angle is negative, so a result left unwritten would fail the comparison.
        float w = -1;
        VectorAngle(c.ax, c.ay, c.az, c.bx, c.by, c.bz, w, Pi);
        EXPECT_NEAR(w, c.deg, 1e-4) << c.ax << "," << c.ay << "," << c.az << " / " << c.bx << "," << c.by << ","
                                    << c.bz;
    }
    float w;
    VectorAngle(1, 0, 0, 0, 5, 0, w, Pi);
    EXPECT_EQ(w, 90.0f);  // the cosine is exactly 0
}

TEST(VectorAngle, FollowsTheCallersPi) {
    float w1, w2;
    VectorAngle(1, 0, 0, -1, 1, 0, w1, 3.1415926f);
    VectorAngle(1, 0, 0, -1, 1, 0, w2, 3.1416f);
    EXPECT_NE(w1, w2);
    // Only the arc tangent part is scaled by the caller's pi; the 180 added for an obtuse angle is
    // not. Here that is -45 * 3.1415926 / 3.1416 + 180, about 135.0001.
    EXPECT_NEAR(w2, 135 * 3.1415926 / 3.1416 - 180 * 3.1415926 / 3.1416 + 180, 1e-4);
}

TEST(VectorAngle, ZeroVectorIsDivisionByZero) {
    float w;
    try {
        VectorAngle(0, 0, 0, 1, 0, 0, w, Pi);
        // Reached only when the call returns without throwing.
        FAIL();
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}

TEST(CrossAndDotProduct, Cases) {
    struct Case {
        float ax, ay, az, bx, by, bz, cx, cy, cz, dot;
    } cases[] = {
        {1, 0, 0, 0, 1, 0, 0, 0, 1, 0},
        {0, 1, 0, 1, 0, 0, 0, 0, -1, 0},
        {2, 3, 4, 2, 3, 4, 0, 0, 0, 29},
        {1, 2, 3, 4, 5, 6, -3, 6, -3, 32},
    };
    // Small whole numbers are exact in single precision, so no tolerance is needed. In the last
    // case the first component is 2 * 6 - 3 * 5 = -3 and the dot product 4 + 10 + 18 = 32.
    for (const auto& c : cases) {
        float x, y, z, r;
        CrossProduct(c.ax, c.ay, c.az, c.bx, c.by, c.bz, x, y, z);
        DotProduct(c.ax, c.ay, c.az, c.bx, c.by, c.bz, r);
        EXPECT_EQ(x, c.cx);
        EXPECT_EQ(y, c.cy);
        EXPECT_EQ(z, c.cz);
        EXPECT_EQ(r, c.dot);
    }
}

TEST(TriangleAngle, FromThreeSides) {
    struct Case {
        float A, B, C, gamma;
    } cases[] = {
        {3, 4, 5, Pi / 2},
        {1, 1, 0, 0},
        {1, 1, 1, 1.0471976f},
        {1, 1, 2, Pi},  // flat: the cosine is exactly -1
        {1, 1, std::sqrt(2.0f), Pi / 2},
    };
    for (const auto& c : cases) {
        float g = -1;
        TriangleAngle(c.A, c.B, c.C, g, Pi);
        EXPECT_NEAR(g, c.gamma, 1e-6) << c.A << " " << c.B << " " << c.C;
    }
    float g;
    TriangleAngle(1, 1, 0, g, Pi);
    EXPECT_EQ(g, 0.0f);
    TriangleAngle(1, 1, 1, g, Pi);
    // Equal sides give the cosine 0.5, and this is the arc cosine written through the arc tangent.
    EXPECT_FLOAT_EQ(g, Pi / 2 - std::atan(0.5f / std::sqrt(0.75f)));
}

TEST(TriangleAngle, NearlyFlatTrianglesNeedNoRoot) {
    // sides whose cosine rounds past 1 or -1 in single precision
    struct Case {
        float A, B, C, gamma;
    } cases[] = {
        {100, 0.001f, 99.999f, 0},        // cosine 1.00098
        {100, 0.001f, 100.001f, Pi},      // -1.00098
    };
    for (const auto& c : cases) {
        float g = -1;
        EXPECT_NO_THROW(TriangleAngle(c.A, c.B, c.C, g, Pi)) << c.A;
        // Exact, because a cosine held at 1 or -1 returns 0 or the caller's pi itself. Unheld, the
        // root of a negative number would give no usable angle.
        EXPECT_EQ(g, c.gamma) << c.A;
    }
}

TEST(TriangleAngle, ZeroSideIsDivisionByZero) {
    float g;
    // The cosine is divided by 2 * A * B, so a zero side next to the angle raises the error in
    // both precisions.
    EXPECT_THROW(TriangleAngle(0, 1, 1, g, Pi), pc::RunError);
    double d;
    EXPECT_THROW(TriangleAngle(0.0, 1.0, 1.0, d, 3.14159), pc::RunError);
}

// Two long sides over a short one: the angle from the double precision routine holds the short
// side to a hundredth of a millimetre where single precision is a tenth off.
TEST(TriangleAngle, ThinTrianglesInDoublePrecision) {
    struct Case {
        double A, B, C;
    } cases[] = {{1300, 1300.5, 3.414}, {2000, 1999, 5}, {900, 900, 2}};
    for (const auto& c : cases) {
        double g = -1;
        TriangleAngle(c.A, c.B, c.C, g, 3.141592653589793);
        // The law of cosines turns the angle back into the short side. For 900, 900, 2 the cosine
        // is only about 2.5e-6 below 1, while single precision steps there by about 6e-8.
        const double side = std::sqrt(c.A * c.A + c.B * c.B - 2 * c.A * c.B * std::cos(g));
        EXPECT_NEAR(side, c.C, 0.01) << c.A << " " << c.B << " " << c.C;
    }
}
