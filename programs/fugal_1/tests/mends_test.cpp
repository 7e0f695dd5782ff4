// The computation's corner cases: the fan bounds, bends past a right angle, the sheet of a half
// that reaches past the origin, and the symmetric piece.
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

// Creases folded past a right angle are listed as they stand, not as their supplements.
TEST(BendAngles, PastARightAngle) {
    struct Case {
        Typed t;
        int fan, ray;
        double deg;
    } cases[] = {
        // listed as 2/A
        {{"folded", 200, -100, 0, 602, 602, 601, 24, 40, -25, 0, 0}, 1, 0, 100.76},
        {{"folded back", 2483.9f, 0, 0, 4820.9f, 669, 1859.6f, 12, 12.5f, -40, 0, 40, 0.5f}, 2, 3, 171.59},
        // after a side face, whose normal was taken from the corner before
        {{"folded at a B side", 191, -169, 34, 295, 409, 687, 16, -31, 3, 37, 24}, 2, 0, 142.84},
        {{"folded at the lower A side", 183, 23, 23, 458, 270, 104, 20, -4, 30, -9, -40}, 3, 0, 105.31},
    };
    for (const Case& c : cases) EXPECT_NEAR(Computed(c.t).BendAngle[c.fan](c.ray), c.deg, 0.01) << c.t.name;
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
    EXPECT_NEAR(p.Turn.Radians.PHI1, -20 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.Turn.Radians.PSI1, 15 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.Turn.Radians.PHI2, 30 * 3.1416 / 180, 1e-6);
    EXPECT_NEAR(p.Turn.Radians.PSI2, 25 * 3.1416 / 180, 1e-6);
    EXPECT_FLOAT_EQ(p.Display.PixelAspect, 2.35f);
}

}  // namespace
