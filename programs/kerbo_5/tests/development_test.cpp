#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <string>

#include "kerbo_5/fanbendangles.h"
#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/tests/transition_fixture.h"

namespace {
using namespace transition_test;
using kerbo_5::Program;

constexpr float Deg = 57.29578f;

Program Computed(const Entered& e) {
    Program p = Mean(e);
    kerbo_5::ComputeDevelopment(p);
    return p;
}

TEST(Model, PresetAnglesAtTheCorners) {
    const Program p = Computed({});
    const float first[] = {0, 51.1f, 76.8f, 70.7f, 74.9f}, last[] = {0, 76.8f, 51.1f, 74.9f, 70.7f};
    const float sum[] = {0, 24.1f, 24.1f, 29.5f, 29.5f};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p.M.FirstRayAngle[k] * Deg, first[k], 0.05) << k;
        EXPECT_NEAR(p.M.LastRayAngle[k] * Deg, last[k], 0.05) << k;
        EXPECT_NEAR(p.M.FanSum[k] * Deg, sum[k], 0.05) << k;
    }
    EXPECT_NEAR(p.M.FootDepth, 124.61, 0.01);
    EXPECT_EQ(p.M.SideRise, 0);
}

TEST(Model, OffsetAcrossRaisesOneSide) {
    const Program p = Computed({.VS = 20});
    EXPECT_NEAR(p.M.FootDepth, 100.6, 0.05);
    EXPECT_NEAR(p.M.SideRise, 39.1, 0.05);
    EXPECT_NEAR(p.M.MidRise, 19.3, 0.05);
    EXPECT_NEAR(p.M.LongMinus, 532.3, 0.05);
}

TEST(Model, OppositeOffsetsMirrorTheModel) {
    const Program plus = Computed({.VS = 20}), minus = Computed({.VS = -20});
    EXPECT_NEAR(plus.M.LongPlus, minus.M.LongMinus, 1e-3);
    EXPECT_NEAR(plus.M.LongMinus, minus.M.LongPlus, 1e-3);
    const int across[8] = {4, 3, 2, 1, 0, 7, 6, 5};  // the point on the other side of the pipe
    for (int k = 0; k <= 7; ++k) {
        const int j = across[k];
        EXPECT_NEAR(plus.M.FootPoints.x(k), minus.M.FootPoints.x(j), 1e-3) << k;
        EXPECT_NEAR(plus.M.FootPoints.y(k), minus.M.FootPoints.y(j), 1e-3) << k;
        EXPECT_NEAR(plus.M.FootPoints.z(k), -minus.M.FootPoints.z(j), 1e-3) << k;
    }
}

// The long sides are measured in the model: a foot shorter than A along the pipe keeps its seams
// as long in the plane as in space. Taken as A, the lower side would leave them some 11 to 14 mm
// short.
TEST(Model, FootShorterThanAKeepsItsSeams) {
    for (const float vs : {0.0f, -20.0f}) {
        const Program p = Computed({.HO = 300, .VS = vs});
        // the lower side: 7-1 with the offset towards +z, 3-5 with it towards -z
        EXPECT_NEAR(vs < 0 ? p.M.LongMinus : p.M.LongPlus, 300 - 1 + 200, 1e-3) << vs;
        ExpectTrianglesAsInSpace(p, " with HO 300, VS " + std::to_string(vs));
    }
}

// A side face pointing straight at the pipe axis, or nearly so, still meets the pipe where it is.
TEST(Model, NoFalseRiseOfASymmetricFoot) {
    for (float d2 : {323.0f, 1200.0f, 253.0f}) {
        const Program p = Computed({.D2 = d2});
        EXPECT_NEAR(p.M.SideRise, 0, 1e-4) << d2;
    }
}

TEST(Halves, PresetOutlinesAndSheets) {
    const Program p = Computed({});
    ASSERT_EQ(p.OutlineCount, 17);
    const float upper[4][2] = {{164.2f, 0}, {0, 309.1f}, {0, 559.1f}, {164.2f, 868.2f}};
    const float lower[4][2] = {{17.5f, 0}, {0, 199.2f}, {0, 449.2f}, {17.5f, 648.5f}};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(p.H.HalfX(1, k), upper[k - 1][0], 0.06) << k;
        EXPECT_NEAR(p.H.HalfY(1, k), upper[k - 1][1], 0.06) << k;
        EXPECT_NEAR(p.H.HalfX(2, k), lower[k - 1][0], 0.06) << k;
        EXPECT_NEAR(p.H.HalfY(2, k), lower[k - 1][1], 0.06) << k;
    }
    EXPECT_NEAR(p.H.HalfX(1, 5), 599.5, 0.05);
    EXPECT_EQ(p.H.SheetSize[1], " 599* 868");
    EXPECT_EQ(p.H.SheetSize[2], " 488* 648");
}

// Curve heights of the presets' upper half, symmetric about the middle point.
TEST(Halves, PresetCurve) {
    const Program p = Computed({});
    ASSERT_EQ(p.H.CurveCount[1], 7);
    const float v[] = {0, 31.0f, 50.5f, 57.1f, 50.5f, 31.0f, 0};
    for (int i = 1; i <= 7; ++i) EXPECT_NEAR(p.H.CurveV(1, i), v[i - 1], 0.05) << i;
    EXPECT_NEAR(p.H.CurveU(1, 1), 0, 1e-3);
    EXPECT_NEAR(p.H.CurveU(1, 7), p.M.ShortUpper, 0.01);
    EXPECT_NEAR(p.H.CurveU(2, 7), 0, 1e-3);  // the lower half's list runs the other way
}

TEST(Halves, OneScaleForBothPictures) {
    Program p = Computed({});
    // the rule on its own: 900 x 600 on the colour display
    p.H.WidthMax = 900;
    p.H.HeightMax = 600;
    const DisplayProfile d = ColourDisplay();
    float sx = d.BoxWidth / p.H.WidthMax, sy = d.BoxHeight / p.H.HeightMax;
    EXPECT_FLOAT_EQ(sx, 0.5f);
    const Program q = Computed({});
    EXPECT_LE(q.H.SY * 2, q.H.SX + 1e-6);
    EXPECT_NEAR(q.H.SX, std::min(450 / q.H.WidthMax, 100 / q.H.HeightMax * 2), 1e-6);
    (void)sy;
}

// Inputs the form accepts, as typed (LS, A, B, D2, T, D1, alpha, HU, HO, VS), that build.
struct Shape {
    const char* name;
    Entered e;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const Shape Buildable[] = {
    {"Presets", {}},
    {"OffsetAcross", {.VS = 20}},
    {"OffsetAcrossNegative", {.VS = -20}},
    {"InclinedBackwards", {.Alpha = -30, .VS = 40}},
    {"LeaningFaceAndOffset",
     {.LS = 500, .A = 700, .B = 200, .D2 = 150, .T = 16, .D1 = 400, .Alpha = 20, .HU = 150, .HO = 550, .VS = 60}},
    {"OffsetBeyondHalfTheFoot", {.B = 252, .D1 = 800, .VS = 200}},
    {"OffsetBeyondHalfTheFootNegative", {.B = 252, .D1 = 800, .Alpha = -10, .VS = -200}},
    {"OffsetExactlyHalfTheFoot", {.B = 252, .D1 = 800, .VS = 125}},
    {"EightDivisions", {.T = 8, .Alpha = 15, .VS = 30}},
    {"FortyEightDivisions", {.T = 48, .Alpha = -45, .VS = -40}},
    {"FootShorterThanA", {.HO = 300}},
    // halves with points above and left of the origin
    {"PointsAboveTheOrigin",
     {.LS = 1124, .A = 1700, .B = 431, .D2 = 484, .T = 28, .D1 = 1597, .Alpha = -27, .HU = 755, .HO = 945, .VS = 378}},
    {"PointsLeftOfTheOrigin",
     {.LS = 651, .A = 700, .B = 29, .D2 = 1344, .T = 28, .D1 = 653, .Alpha = -17, .HU = 574, .HO = 126, .VS = 17}},
    {"NarrowFoot", {.B = 20, .D2 = 40, .VS = 10}},
    {"WideFootOnAWidePipe",
     {.LS = 4000, .A = 3000, .B = 2500, .D2 = 2000, .T = 48, .D1 = 3000, .HU = 1500, .HO = 1500, .VS = 100}},
    // one half reaching above the origin, the other not: each must still fit its picture
    {"OnlyTheLowerHalfAboveTheOrigin",
     {.LS = 439, .A = 845, .B = 208, .D2 = 96, .T = 32, .D1 = 705, .Alpha = 0, .HU = 313, .HO = 313, .VS = -150}},
    {"OnlyTheUpperHalfAboveTheOrigin",
     {.LS = 2041, .A = 774, .B = 34, .D2 = 96, .T = 44, .D1 = 779, .Alpha = 42, .HU = 319, .HO = 201, .VS = 350}},
};

class BuildableShapes : public testing::TestWithParam<Shape> {};

TEST_P(BuildableShapes, TrianglesAsInSpace) { ExpectTrianglesAsInSpace(Computed(GetParam().e), ""); }

TEST_P(BuildableShapes, CurveOnThePipe) { ExpectCurveOnPipe(Computed(GetParam().e), ""); }

// The sheet listed for a half holds every developed point, outline and cut curve alike.
TEST_P(BuildableShapes, EveryPointOnTheListedSheet) {
    const Program p = Computed(GetParam().e);
    for (int h = 1; h <= 2; ++h) {
        float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        auto take = [&](float x, float y) {
            minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        };
        for (int k = 1; k <= p.OutlineCount; ++k) take(p.H.HalfX(h, k), p.H.HalfY(h, k));
        for (int i = 1; i <= p.H.CurveCount[h]; ++i) take(p.H.CurveX(h, i), p.H.CurveY(h, i));
        const std::string size = p.H.SheetSize[h];
        const float w = std::stof(size.substr(0, size.find('*'))), hh = std::stof(size.substr(size.find('*') + 1));
        EXPECT_LE(maxX - std::min(minX, 0.0f), w + 0.5f) << "half " << h;
        EXPECT_LE(maxY - std::min(minY, 0.0f), hh + 0.5f) << "half " << h;
    }
}

// Each half's picture, outline and cut curve, stays inside the drawing area of the screen.
TEST_P(BuildableShapes, PicturesInsideTheDrawingArea) {
    const Program p = Computed(GetParam().e);
    const DisplayProfile& d = p.Display;
    auto inside = [&](float x, float y) {
        return x >= d.BoxLeft - 0.01f && x <= d.BoxLeft + d.BoxWidth + 0.01f && y >= d.BoxTop - 0.01f &&
               y <= d.BoxTop + d.BoxHeight + 0.01f;
    };
    for (int h = 1; h <= 2; ++h) {
        for (int k = 1; k <= p.OutlineCount; ++k)
            EXPECT_TRUE(inside(p.H.ScreenX(h, k), p.H.ScreenY(h, k)))
                << "half " << h << ", point " << k << " at " << p.H.ScreenX(h, k) << ", " << p.H.ScreenY(h, k);
        for (int i = 1; i <= p.H.CurveCount[h]; ++i)
            EXPECT_TRUE(inside(p.H.CurveScreenX(h, i), p.H.CurveScreenY(h, i)))
                << "half " << h << ", curve point " << i;
    }
}

// The bend about ray r of fan k in space, in double precision: the angle between the normals of
// the faces either side of it, both taken the same way round the corner, so that 0 is flat.
double BendInSpace(const Program& p, int k, int r) {
    using V = std::array<double, 3>;
    const int T = static_cast<int>(p.T), q = T / 4, i = (k - 1) * q + r;
    auto foot = [&](int j) { return V{p.M.FootPoints.x(j), p.M.FootPoints.y(j), p.M.FootPoints.z(j)}; };
    auto socket = [&](int j) {
        const kerbo_2::SpacePoints& c = p.M.CirclePoints;
        return V{c.x(j % T), c.y(j % T), c.z(j % T)};
    };
    auto sub = [](V a, V b) { return V{a[0] - b[0], a[1] - b[1], a[2] - b[2]}; };
    auto cross = [](V a, V b) {
        return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    auto dot = [](V a, V b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
    const V corner = foot(2 * k - 1);
    // the side face before corner 1 and after corner 7 is cut by the seam through foot point 0
    const V before = r > 0 ? socket(i - 1) : foot(k == 1 ? 0 : 2 * k - 3);
    const V after = r < q ? socket(i + 1) : foot(k == 4 ? 0 : 2 * k + 1);
    const V ray = sub(socket(i), corner);
    const V n1 = cross(sub(before, corner), ray), n2 = cross(ray, sub(after, corner));
    return std::atan2(std::sqrt(dot(cross(n1, n2), cross(n1, n2))), dot(n1, n2)) * 180 / M_PI;
}

void ExpectBendsAsInSpace(const Program& p, const std::string& What) {
    for (int k = 1; k <= 4; ++k)
        for (int r = 0; r <= static_cast<int>(p.T) / 4; ++r)
            EXPECT_NEAR(p.M.BendAngle[k](r), BendInSpace(p, k, r), 0.01) << "fan " << k << ", ray " << r << What;
}

TEST_P(BuildableShapes, BendsAsInSpace) { ExpectBendsAsInSpace(Computed(GetParam().e), ""); }

INSTANTIATE_TEST_SUITE_P(Shapes, BuildableShapes, testing::ValuesIn(Buildable),
                         [](const testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

// Inputs the form accepts but no transition can be built on: each ends in a run-time error.
const Shape NotBuildable[] = {
    // a side face leaning inward past the pipe's tangent at its foot
    {"FaceLeansPastThePipe", {.LS = 214, .B = 272, .D2 = 102}},
    // a steep short face putting its raised corner beyond the seam plane
    {"CornerBeyondTheSeam",
     {.LS = 600, .A = 552, .B = 100, .D2 = 150, .T = 8, .D1 = 353, .Alpha = -40, .HU = 110, .HO = 442, .VS = 125}},
    // a short face leaning back past the normal to the branch axis
    {"FaceLeansBackPastTheAxisNormal",
     {.LS = 300, .A = 552, .B = 100, .D2 = 150, .T = 24, .D1 = 353, .Alpha = -40, .HU = 110, .HO = 442, .VS = 0}},
};

class UnbuildableShapes : public testing::TestWithParam<Shape> {};

TEST_P(UnbuildableShapes, EndInARunTimeError) {
    Program p = Mean(GetParam().e);
    EXPECT_THROW(kerbo_5::ComputeDevelopment(p), pc::RunError);
}

INSTANTIATE_TEST_SUITE_P(Shapes, UnbuildableShapes, testing::ValuesIn(NotBuildable),
                         [](const testing::TestParamInfo<Shape>& i) { return std::string(i.param.name); });

TEST(CurvePoints, StepsFromTheArc) {
    struct {
        float D1, B;
        int16_t n;
    } cases[] = {{353, 250, 6}, {353, 20, 2}, {353, 1, 2}, {3000, 2500, 0}};
    for (const auto& c : cases) {
        const int16_t n = kerbo_5::CurveSteps(c.D1, c.B, 3.14159f);
        if (c.n) {
            EXPECT_EQ(n, c.n) << c.B;
        }
        EXPECT_EQ(n % 2, 0) << c.B;
        EXPECT_GE(n, 2) << c.B;
    }
    EXPECT_GT(kerbo_5::CurveSteps(3000, 2500, 3.14159f), 48);
}

TEST(CurvePoints, NegativeOffsetMirrorsTheList) {
    kerbo_2::RealTable u1, v1, u2, v2;
    kerbo_5::CurvePoints(20, 353, 0.3f, 6, 100, 140, -90, u1, v1);
    kerbo_5::CurvePoints(-20, 353, 0.3f, 6, 100, 140, -90, u2, v2);
    EXPECT_NEAR(u2(0), 0, 1e-4);
    EXPECT_NEAR(u2(6), u1(6), 1e-3);
    for (int k = 0; k <= 6; ++k) EXPECT_NEAR(v2(k), v1(6 - k), 1e-4) << k;
}

// The bend about one ray from the normals either side of it, in a table for eight divisions whose
// other normals all point the same way.
TEST(FanBendAngles, FromTheNormalsEitherSide) {
    const float c60 = 0.5f, s60 = 0.8660254f;
    struct Case {
        const char* name;
        int fan, ray;
        float before[3], after[3], deg;
    } cases[] = {
        {"flat", 1, 1, {0, 0, 1}, {0, 0, 2}, 0},
        {"right angle", 1, 1, {0, 0, 1}, {1, 0, 0}, 90},
        {"60 degrees", 2, 1, {1, 0, 0}, {c60, s60, 0}, 60},
        {"120 degrees", 2, 1, {1, 0, 0}, {-c60, s60, 0}, 120},
        {"folded back", 3, 2, {0, 1, 0}, {0, -3, 0}, 180},
        // the cosine of these rounds to 1 + 1.2e-7
        {"parallel, cosine past 1", 4, 1, {0.37f, 1.3f, 0.7f}, {0.37f * 3, 1.3f * 3, 0.7f * 3}, 0},
        // the first ray of fan 1 follows the seam face, taken from its own corner
        {"first ray of fan 1", 1, 0, {0, 0, 1}, {0, 0, 1}, 0},
        // the side face before the first ray of fans 2 to 4 was taken from the corner before
        {"first ray of fan 2, flat", 2, 0, {0, 0, -1}, {0, 0, 1}, 0},
        {"first ray of fan 3, 120 degrees", 3, 0, {-1, 0, 0}, {-c60, s60, 0}, 120},
        {"first ray of fan 4, 60 degrees", 4, 0, {-1, 0, 0}, {c60, s60, 0}, 60},
        {"last ray of fan 4", 4, 2, {1, 0, 0}, {-c60, s60, 0}, 120},
    };
    const int16_t first[5] = {0, 0, 3, 6, 9}, last[5] = {0, 2, 5, 8, 11};
    for (const Case& c : cases) {
        kerbo_2::SpacePoints n(15);
        for (int j = 0; j <= 15; ++j) n.z(j) = 1;
        const int j = (c.fan - 1) + first[c.fan] + c.ray;
        n.x(j) = c.before[0], n.y(j) = c.before[1], n.z(j) = c.before[2];
        n.x(j + 1) = c.after[0], n.y(j + 1) = c.after[1], n.z(j + 1) = c.after[2];
        std::array<kerbo_2::RealTable, 5> bend;
        for (auto& b : bend) b = kerbo_2::RealTable(2);
        kerbo_5::FanBendAngles(n, first, last, bend, 3.14159f);
        EXPECT_NEAR(bend[c.fan](c.ray), c.deg, 0.01) << c.name;
    }
}

TEST(FanBendAngles, ZeroNormalIsDivisionByZero) {
    kerbo_2::SpacePoints n(15);
    for (int j = 1; j <= 15; ++j) n.z(j) = 1;
    const int16_t first[5] = {0, 0, 3, 6, 9}, last[5] = {0, 2, 5, 8, 11};
    std::array<kerbo_2::RealTable, 5> bend;
    for (auto& b : bend) b = kerbo_2::RealTable(2);
    try {
        kerbo_5::FanBendAngles(n, first, last, bend, 3.14159f);
        FAIL() << "no error";
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}

// With the model symmetric along the pipe the first and last fans bend alike, in reverse order.
TEST(BendAngles, SymmetricModelBendsAlike) {
    const Program p = Computed({.Alpha = 0, .HU = 276, .HO = 276});
    const int q = 6;
    for (int m = 0; m <= q; ++m) {
        EXPECT_NEAR(p.M.BendAngle[1](m), p.M.BendAngle[4](q - m), 0.01) << m;
        EXPECT_NEAR(p.M.BendAngle[2](m), p.M.BendAngle[3](q - m), 0.01) << m;
    }
}

// A long, narrow foot under a wide socket: the faces about the first ray of fan 3 and the last of
// fan 4 stand folded past a right angle, and are listed so, not as their supplements.
TEST(BendAngles, PastARightAngle) {
    const Program p = Computed(
        {.LS = 751, .A = 1144, .B = 47, .D2 = 281, .T = 16, .D1 = 1207, .Alpha = 10, .HU = 1039, .HO = 65, .VS = -201});
    EXPECT_NEAR(p.M.BendAngle[3](0), 121.58, 0.01);
    EXPECT_NEAR(p.M.BendAngle[4](4), 121.60, 0.01);
    ExpectBendsAsInSpace(p, " of the folded foot");
}

}  // namespace
