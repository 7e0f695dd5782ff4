// Every input the forms accept ends in finite results or a run-time error: inputs drawn from the
// limits of every field.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "fugal_2/pictures.h"
#include "fugal_2/results.h"
#include "transition_fixture.h"

using namespace fugal_2;
using namespace transition_test;

namespace {

bool Finite(const PlanePoints& t, int last) {
    for (int i = 0; i <= last; ++i)
        if (!std::isfinite(t.x(i)) || !std::isfinite(t.y(i))) return false;
    return true;
}

bool Finite(const HalfTable& t, int last) {
    for (int h = 1; h <= 2; ++h)
        for (int j = 0; j <= last; ++j)
            if (!std::isfinite(t(h, j))) return false;
    return true;
}

bool FiniteResults(const Program& p) {
    for (int i = 0; i <= 12; ++i)
        if (!std::isfinite(p.Ray(i))) return false;
    for (float v : {p.SX, p.SY, p.Area1, p.BoxArea1, p.Area2, p.BoxArea2, p.Turn.Radians.PHI1, p.Turn.Radians.PSI1,
                    p.Turn.Radians.PHI2, p.Turn.Radians.PSI2})
        if (!std::isfinite(v)) return false;
    return Finite(p.Curve1, 6) && Finite(p.Curve2, 6) && Finite(p.Outline1, 8) && Finite(p.Outline2, 8) &&
           Finite(p.Screen1, 8) && Finite(p.Screen2, 8) && Finite(p.HalfX1, 3) && Finite(p.HalfY1, 3) &&
           Finite(p.HalfX2, 3) && Finite(p.HalfY2, 3);
}

}  // namespace

TEST(Sweep, EveryAcceptedInputEndsInFiniteResultsOrARunTimeError) {
    // each field's extremes and a few values between; sides are mean sizes, from the smallest a
    // thickness leaves (an outside size one hundredth above it) to the widest field
    const std::vector<float> xp{0.01f, 1, 50, 600, 3000, 999999}, yz{-99999, -300, -100, 0, 0.01f, 100, 2000, 999999};
    const std::vector<float> a1{0.01f, 1, 100, 725, 2000, 99999}, b{0.01f, 1, 100, 411, 2000, 999999};
    const std::vector<float> a2{0.01f, 1, 100, 402, 999};
    const std::vector<float> turn{-40, -13, 0, 0.01f, 40};
    std::mt19937 gen(14);
    auto pick = [&](const std::vector<float>& v) { return v[gen() % v.size()]; };
    int computed = 0;
    std::map<int, int> byNumber;
    for (int round = 0; round < 20000; ++round) {
        const Input in{pick(xp), pick(yz),   pick(yz),   pick(a1),   pick(b),   pick(a2),
                       pick(b),  pick(turn), pick(turn), pick(turn), pick(turn)};
        Program p;
        bool failed = false;
        try {
            Compute(p, in);
        } catch (const pc::RunError& e) {
            failed = true;
            ++byNumber[e.number];
        }
        if (failed) {
            continue;
        }
        ++computed;
        ASSERT_TRUE(FiniteResults(p)) << Describe(in);
        if (computed % 25 != 0) continue;
        // every view, listing and printout of a developed input goes through
        p.Thickness = " 2";
        hl::keys("WWWWW" "WW" "x" "x");
        hl::run([&] {
            try {
                fugal_2::ShowResults(p);
                fugal_2::ShowDevelopments(p);
                fugal_2::PrintResults(p);
                fugal_2::PrintPictures(p);
            } catch (const pc::RunError& e) {
                ADD_FAILURE() << "error " << e.number << Describe(in);
            }
        });
        ASSERT_FALSE(hl::printer().empty());
    }
    // a good part is developed; the others end in an overflow (a sheet beyond the 16-bit size text)
    // or a division by zero (an edge lost beside a coordinate a million times longer)
    EXPECT_GT(computed, 2000);
    for (auto [number, count] : byNumber)
        EXPECT_TRUE(number == pc::ErrOverflow || number == pc::ErrDivisionByZero) << number;
}
