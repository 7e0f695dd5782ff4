// The computation's corner cases: the fan bounds, the nearly flat bend, the sheet of a half that
// reaches past the origin, and the symmetric piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "transition_fixture.h"

namespace {

using namespace transition_test;

// The angle at the corner between the rays to circle points i - 1 and i, from space.
double FanAngleInSpace(const fugal_1::Program& p, int k, int i) {
    const Vec c = Rect(p, fugal_1::CornerPoint[k]);
    const Vec a = Sub(Circle(p, i - 1), c), b = Sub(Circle(p, i), c);
    return std::acos(Dot(a, b) / (Len(a) * Len(b)));
}

void ExpectFansAsInSpace(const fugal_1::Program& p, const std::string& what) {
    const int q = p.T / 4;
    for (int k = 1; k <= 4; ++k) {
        double sum = 0;
        for (int i = (k - 1) * q + 1; i <= k * q; ++i) {
            EXPECT_NEAR(p.FanAngle(i), FanAngleInSpace(p, k, i), 2e-4) << what << ", segment " << i;
            sum += FanAngleInSpace(p, k, i);
        }
        EXPECT_NEAR(p.FanSum[k], sum, 1e-3) << what << ", fan " << k;
    }
}

TEST(FanAngles, FromTheFirstComputationOn) {
    for (const Typed& t : {Presets, Tilted, Coarse}) ExpectFansAsInSpace(Computed(t), t.name);
}

TEST(FanAngles, AfterAChangeOfTheDivisionAsInAFreshComputation) {
    fugal_1::Program p = Computed(Tilted);  // T = 48
    for (const Typed& t : {Coarse, Presets, Tilted}) {
        EnterValues(p, t);
        fugal_1::ComputeDevelopment(p);
        ExpectFansAsInSpace(p, t.name);
        const fugal_1::Program fresh = Computed(t);
        for (int h = 1; h <= 2; ++h) {
            EXPECT_EQ(p.SheetSize[h], fresh.SheetSize[h]) << t.name;
            for (int j = 1; j <= p.N; ++j) {
                EXPECT_FLOAT_EQ(p.HalfX(h, j), fresh.HalfX(h, j)) << t.name << ", point " << j;
                EXPECT_FLOAT_EQ(p.HalfY(h, j), fresh.HalfY(h, j)) << t.name << ", point " << j;
            }
        }
    }
}

TEST(AcuteVectorAngle, FoldsIntoZeroToNinety) {
    const float rad = 3.1416f / 180;
    struct Case {
        const char* name;
        float a[3], b[3], deg;
    } cases[] = {
        {"right angle", {1, 0, 0}, {0, 3, 0}, 90},
        {"100 degrees", {1, 0, 0}, {std::cos(100 * rad), std::sin(100 * rad), 0}, 80},
        {"80 degrees", {2, 0, 0}, {std::cos(80 * rad), 0, std::sin(80 * rad)}, 80},
        {"30 degrees", {0, 1, 0}, {0, std::cos(30 * rad), std::sin(30 * rad)}, 30},
        {"opposite", {1, 2, 3}, {-2, -4, -6}, 0},
        // the cosine of these rounds to 1 + 1.2e-7
        {"parallel, cosine past 1", {0.37f, 1.3f, 0.7f}, {0.37f * 3, 1.3f * 3, 0.7f * 3}, 0},
    };
    for (const Case& c : cases) {
        float deg = -1;
        fugal_1::AcuteVectorAngle(c.a[0], c.a[1], c.a[2], c.b[0], c.b[1], c.b[2], deg, 3.1416f);
        EXPECT_NEAR(deg, c.deg, 0.03) << c.name;  // single precision near 0
    }
}

TEST(AcuteVectorAngle, ZeroVectorIsDivisionByZero) {
    float deg = 0;
    try {
        fugal_1::AcuteVectorAngle(0, 0, 0, 1, 2, 3, deg, 3.1416f);
        FAIL() << "no error";
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}

// Half 1 of this piece reaches 24.8 mm left of its B side.
TEST(SheetSize, HoldsPointsLeftOfTheOrigin) {
    const fugal_1::Program p = Computed(WideCircle);
    EXPECT_EQ(p.SheetSize[1], " 701* 1086");
    EXPECT_EQ(p.SheetSize[2], " 701* 1086");
    EXPECT_NEAR(p.WidthMax, 701.4, 0.1);
}

// A short piece to a wide, tilted circle: the second circle point of one half lies 6.8 mm above
// its first, which the shift keeps at y = 0, so that half is as high as the other.
TEST(SheetSize, HoldsPointsAboveTheOrigin) {
    struct Case {
        float PHI2;
        int above;  // the half with a point above the origin
    } cases[] = {{-40, 1}, {40, 2}};
    for (const Case& c : cases) {
        const fugal_1::Program p = Computed(Typed{"short", 100, 0, 0, 202, 202, 402, 24, 0, 0, c.PHI2, 0});
        EXPECT_NEAR(p.HalfY(c.above, 6), -6.8, 0.1) << c.PHI2;
        float lowest = 0;
        for (int j = 1; j <= p.N; ++j) lowest = std::max(lowest, p.HalfY(c.above, j));
        EXPECT_NEAR(lowest, 432.2, 0.1) << c.PHI2;
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(p.SheetSize[h], " 302* 439") << c.PHI2 << ", half " << h;
    }
}

TEST(Development, CentredPieceIsSymmetric) {
    for (const Typed& t : {Centred, Typed{"centred, fine", 700, 0, 0, 602, 202, 403, 48, 0, 0, 0, 0}}) {
        const fugal_1::Program p = Computed(t);
        const int T = t.T, q = T / 4;
        EXPECT_TRUE(fugal_1::EqualHalves(p));
        for (int i = 0; i <= q; ++i) {
            EXPECT_NEAR(p.RayLength(i), p.RayLength(T / 2 + 1 - i), 0.01) << t.name << ", ray " << i;
            EXPECT_NEAR(p.RayLength(i), p.RayLength(T + 3 - i), 0.01) << t.name << ", ray " << i;
            EXPECT_NEAR(p.BendAngle[1](i), p.BendAngle[2](q - i), 0.01) << t.name << ", ray " << i;
            EXPECT_NEAR(p.BendAngle[1](i), p.BendAngle[3](i), 0.01) << t.name << ", ray " << i;
            EXPECT_NEAR(p.BendAngle[1](i), p.BendAngle[4](q - i), 0.01) << t.name << ", ray " << i;
        }
        for (int k = 2; k <= 4; ++k) EXPECT_NEAR(p.FanSum[k], p.FanSum[1], 1e-4) << t.name;
        EXPECT_EQ(p.SheetSize[1], p.SheetSize[2]);
        for (int j = 1; j <= p.N; ++j) {
            EXPECT_NEAR(p.HalfX(1, j), p.HalfX(2, j), 0.01) << t.name << ", point " << j;
            EXPECT_NEAR(p.HalfY(1, j), p.HalfY(2, j), 0.01) << t.name << ", point " << j;
        }
    }
}

// The shifts bring point 1 to x = 0 when the first seam point lies left of the B side, and
// point 5 to y = 0 when the first circle point lies above the origin.
TEST(Development, ShiftsOntoTheSheetCorner) {
    const fugal_1::Program wide = Computed(WideCircle);
    EXPECT_NEAR(wide.HalfY(1, 5), 0, 1e-3);
    EXPECT_GT(wide.HalfY(1, 1), 0);
    EXPECT_NEAR(wide.HalfX(2, 1), 0, 1e-3);
    EXPECT_GT(wide.HalfX(2, 2), 0);
}

TEST(Development, AnglesTurnIntoRadians) {
    const fugal_1::Program p = Computed(Tilted);
    EXPECT_NEAR(p.PHI1, -20 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.PSI1, 15 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.PHI2, 30 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.PSI2, 25 * 3.1416 / 180, 1e-6);
    EXPECT_FLOAT_EQ(p.Menu.Display.PixelAspect, 2.35f);
}

}  // namespace
