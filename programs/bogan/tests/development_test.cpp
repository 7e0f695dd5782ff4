/*
 * Checks the computation against worked figures for the preset segment, against the geometry of a
 * quarter circumference for other divisions, and for the run errors that three impossible inputs
 * raise. The cases go through compute, which starts from zeroed results.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bogan/bogan.h"

namespace {

struct Inputs {
    float D, ALPHA, R;
    int16_t T;
    pc::Bytes Thickness;
};

struct Outputs {
    float H = 0, K = 0, U = 0, TL = 0;
    bogan::Table X{}, Y{};
};

// Takes the inputs by reference, because the computation writes back to D and ALPHA and a test
// looks at both.
Outputs compute(Inputs& in) {
    Outputs o;
    bogan::ComputeDevelopment(in.D, in.ALPHA, in.R, in.T, in.Thickness, o.H, o.K, o.U, o.TL, o.Y, o.X);
    return o;
}

TEST(ComputeDevelopment, PresetSegment) {
    // The mean diameter is 323 - 1 = 322, so H is 161 times tan 15°, 43.14, and Y[3], at 45°, is
    // that times 0.7071, 30.50.
    Inputs in{323, 15, 400, 24, " 1"};
    Outputs o = compute(in);
    EXPECT_NEAR(o.U, 1011.6, 0.05);
    EXPECT_NEAR(o.TL, 42.15, 0.005);
    EXPECT_NEAR(o.K, 107.2, 0.05);
    EXPECT_NEAR(o.H, 43.14, 0.005);
    EXPECT_NEAR(o.Y[0], 43.14, 0.005);
    EXPECT_NEAR(o.Y[3], 30.50, 0.005);
    EXPECT_NEAR(o.Y[6], 0, 1e-4);
    EXPECT_NEAR(o.X[6], 252.9, 0.05);
    EXPECT_FLOAT_EQ(o.X[0], 0);
    EXPECT_EQ(o.X[7], 0) << "only points 0 to T/4 are computed";
    // the caller's diameter is the outside diameter again, the angle is in radians
    EXPECT_FLOAT_EQ(in.D, 323);
    EXPECT_NEAR(in.ALPHA, 15 * 3.1415926 / 180, 1e-6);
}

TEST(ComputeDevelopment, QuarterOfTheCircumferenceForEveryDivision) {
    for (int16_t t : {8, 12, 48, 96}) {
        Inputs in{100, 30, 200, t, " 2"};
        Outputs o = compute(in);
        int q = t / 4;
        EXPECT_NEAR(o.X[q], o.U / 4, 1e-3) << t;
        EXPECT_NEAR(o.Y[q], 0, 1e-4) << t;
        EXPECT_NEAR(o.Y[0], std::tan(30 * 3.1415926 / 180) * 49, 1e-3) << t;
        for (int i = 1; i <= q; ++i) EXPECT_LT(o.Y[i], o.Y[i - 1]) << t << " " << i;
    }
}

// T 0 fails at U / T, T 484 at i = 121, one past the tables, and 3e38 times Pi is beyond the float
// range.
TEST(ComputeDevelopment, DegenerateInputsAreRunTimeErrors) {
    struct Case {
        Inputs in;
        int error;
    } cases[] = {
        {{300, 15, 400, 0, " 1"}, pc::ErrDivisionByZero},
        {{300, 15, 400, 484, " 1"}, pc::ErrSubscript},
        {{3e38f, 15, 400, 24, " 1"}, pc::ErrOverflow},
    };
    for (auto& c : cases) {
        try {
            compute(c.in);
            ADD_FAILURE() << "no error for T " << c.in.T;
        } catch (const pc::RunError& e) {
            EXPECT_EQ(e.number, c.error) << c.in.T;
        }
    }
}

}  // namespace
