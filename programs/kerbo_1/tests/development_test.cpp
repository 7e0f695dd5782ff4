/*
 * Feeds ComputeDevelopment with the form's presets or changed ones and checks the tables, scales
 * and sheet size it leaves in Program. Further cases pin down where MinMax starts and which
 * run-time error impossible input raises. The tests that compute start from Presets, which also
 * resets the machine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "kerbo_1/kerbo_1.h"
#include "kerbo_1/tests/fixture.h"

namespace hl = pc::headless;
using kerbo_1::Program;
using kerbo_1_test::Presets;

namespace {

// 0 stands for a run without an error, so one comparison covers both outcomes; other exception
// types pass through.
int RunErrorOf(Program& p) {
    try {
        kerbo_1::ComputeDevelopment(p);
    } catch (const pc::RunError& e) {
        return e.number;
    }
    return 0;
}

}  // namespace

TEST(Development, PresetsGiveTheKnownFigures) {
    Program p = Presets();
    kerbo_1::ComputeDevelopment(p);
    EXPECT_NEAR(p.U2, 939.34, 0.01);
    EXPECT_NEAR(p.A, 320.60, 0.01);
    EXPECT_NEAR(p.Y2[0], 79.40, 0.01);
    EXPECT_FLOAT_EQ(p.Y2[0], p.Y2[24]);
    EXPECT_NEAR(p.Y2[6], 400.0, 0.01);
    EXPECT_NEAR(p.Y2[18], 400.0, 0.01);
    float Min = 0, Max = 0;
    ground::MinMax(p.Y2, 24, Min, Max);
    EXPECT_NEAR(Max, 400.0, 0.01);
    EXPECT_NEAR(Min, 79.40, 0.01);
    EXPECT_EQ(p.SheetSize, " 939* 400");
    EXPECT_FLOAT_EQ(p.D1, 299);
    EXPECT_FLOAT_EQ(p.D2, 299);
    // The width of 450 pixels over U2 939.34 gives 0.479. With SY half of that, Ys[6] is 400 *
    // 0.2395 + 40 = 135.8.
    EXPECT_NEAR(p.SX, 0.479, 0.0005);
    EXPECT_NEAR(p.SY, 0.2395, 0.0003);
    EXPECT_FLOAT_EQ(p.SX, 2 * p.SY);
    EXPECT_FLOAT_EQ(p.Xs[0], 95);
    EXPECT_NEAR(p.Xs[24], 545, 0.001);
    EXPECT_NEAR(p.Ys[6], 135.8, 0.05);
    EXPECT_LT(p.Ys[6], 140);
}

TEST(Development, UprightCentredBranchIsShortestAtTheSeam) {
    Program p = Presets();
    p.ALPHA = 0;
    // No thickness is taken off, so both radii stay 150 and the cut depth is simply r * |sin phi|.
    p.Thickness = " 0";
    kerbo_1::ComputeDevelopment(p);
    const float r = 150;
    for (int i = 0; i <= 24; ++i) {
        const double phi = 2 * 3.1415926 / 24 * i;
        EXPECT_NEAR(p.Y[i], 400 - r * std::fabs(std::sin(phi)), 0.01) << i;
    }
    // Y2 runs a quarter turn apart from Y, so the short generators come to points 0, 12 and 24.
    EXPECT_NEAR(p.Y2[0], 250, 0.01);
    EXPECT_NEAR(p.Y2[24], 250, 0.01);
    EXPECT_NEAR(p.Y2[6], 400, 0.01);  // phi = 0 after the seam shift
    EXPECT_NEAR(p.Y2[12], 250, 0.01);
}

TEST(Development, MinMaxStartsFromFixedBounds) {
    // Min starts at 30000 and Max at -30000, so a table wholly above 30000 still reports 30000 as
    // its minimum.
    struct Case {
        float a, b, c, min, max;
    } cases[] = {
        {1, -2, 3, -2, 3},
        {30001, 40000, 50000, 30000, 50000},
        {-30001, -40000, -50000, -50000, -30000},
        {30000, 30000, -30000, -30000, 30000},
    };
    for (auto c : cases) {
        kerbo_1::Table t{};
        t[0] = c.a;
        t[1] = c.b;
        t[2] = c.c;
        t[3] = 1e9f;  // beyond n: not looked at
        float Min = 0, Max = 0;
        ground::MinMax(t, 2, Min, Max);
        EXPECT_EQ(Min, c.min) << c.a;
        EXPECT_EQ(Max, c.max) << c.a;
    }
}

TEST(Development, OffsetAtItsLimitSurvivesRounding) {
    Program p = Presets();
    p.D1 = 743.91f;
    p.D2 = 188.03f;
    p.VS = 277.94f;
    // Taking 2.5 off both diameters leaves the limit at 277.94 on paper but rounds anew, and the
    // tables must stay finite all the same.
    p.Thickness = " 2.5";
    p.ALPHA = 0;
    ASSERT_FALSE(std::fabs(p.VS) > (p.D1 - p.D2) / 2);  // the form takes this offset
    EXPECT_EQ(RunErrorOf(p), 0);
    for (int i = 0; i <= 24; ++i) {
        EXPECT_TRUE(std::isfinite(p.Y2[i])) << i;
        EXPECT_TRUE(std::isfinite(p.Ys[i])) << i;
    }
}

TEST(Development, DegenerateGeometryIsARunTimeError) {
    // An offset of 80 exceeds the limit of 50; a thickness of 20 leaves a branch diameter of 0.
    struct Case {
        const char* what;
        float D1, D2, VS, T;
        const char* thickness;
        int error;
    } cases[] = {
        {"offset clearly past the main pipe", 300, 200, 80, 24, " 1", pc::ErrIllegalCall},
        {"thickness as large as the branch", 300, 20, 0, 24, " 20", pc::ErrDivisionByZero},
        {"no divisions", 300, 300, 0, 0, " 1", pc::ErrSubscript},
        {"more divisions than the tables hold", 300, 300, 0, 124, " 1", pc::ErrSubscript},
    };
    for (auto c : cases) {
        Program p = Presets();
        p.D1 = c.D1;
        p.D2 = c.D2;
        p.VS = c.VS;
        p.T = c.T;
        p.Thickness = c.thickness;
        EXPECT_EQ(RunErrorOf(p), c.error) << c.what;
    }
}
