#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "kerbo_4/tests/fixture.h"

using namespace kerbo_4;
using namespace kerbo_4::test;
using pc::Bytes;

TEST(Development, PresetsGiveTheWorkedNumbers) {
    auto p = Computed();
    EXPECT_EQ(p->ComputeCode, "");
    EXPECT_NEAR(p->U2, 939.3, 0.05);
    EXPECT_NEAR(p->A, 215.5, 0.05);
    EXPECT_NEAR(p->L1, 263.1, 0.05);
    EXPECT_NEAR(p->M[1], 172.4, 0.05);
    EXPECT_NEAR(p->M[2], 172.4, 0.05);
    EXPECT_EQ(p->ShoeSize, " 667* 312");
    EXPECT_EQ(p->BranchSize, " 939* 456");
    EXPECT_FLOAT_EQ(p->MeanD1, 310);
    EXPECT_FLOAT_EQ(p->MeanD2, 299);
    EXPECT_TRUE(hl::tones().empty());
}

TEST(Development, SteepBranchHasOrdinatesAboveTheAxis) {
    auto p = Computed({.AlphaDegrees = 60});
    EXPECT_EQ(p->ComputeCode, "");
    EXPECT_NEAR(p->A, 567.5, 0.05);
    EXPECT_EQ(p->BranchSize, " 939* 418");
    float lo = 0, hi = 0;
    ground::MinMax(p->BranchY, 26, lo, hi);
    EXPECT_LT(lo, 0);
}

// The entered outside diameters stay; every computation takes the thickness off them once.
TEST(Development, RepeatedComputationTakesTheThicknessOffOnce) {
    auto p = Computed({.Thickness = " 2"});
    Bytes first = p->BranchSize + p->ShoeSize;
    hl::run([&] { ComputeDevelopment(*p); });
    EXPECT_FLOAT_EQ(p->D1, 311);
    EXPECT_FLOAT_EQ(p->D2, 300);
    EXPECT_FLOAT_EQ(p->MeanD1, 309);
    EXPECT_FLOAT_EQ(p->MeanD2, 298);
    EXPECT_EQ(p->BranchSize + p->ShoeSize, first);
}

TEST(Development, RefusalsSoundToneShowMessageAndWait) {
    struct Case {
        const char* name;
        Input in;
        const char* code;
        int col;
        const char* rule;
        const char* message;
    } cases[] = {
        {"branch too short", {.LS = 200}, "99", 26, "*****************************", "**** Stutzenlänge zu kurz ***"},
        {"flank 2 folds",
         {.D1 = 500, .LS = 600, .S = 50, .VS = 100},
         "88",
         27,
         "*************************",
         "**** Winkel α zu groß ***"},
        // with the offset to the other side it is flank 1 that folds over
        {"flank 1 folds",
         {.D1 = 500, .LS = 600, .S = 50, .VS = -100},
         "88",
         27,
         "*************************",
         "**** Winkel α zu groß ***"},
    };
    for (const Case& c : cases) {
        // the computation only leaves the code: choice 1 sounds and shows the refusal
        auto quiet = Computed();
        SetInput(*quiet, c.in);
        hl::keys("x");
        hl::run([&] { ComputeDevelopment(*quiet); });
        EXPECT_EQ(quiet->ComputeCode, c.code) << c.name;
        EXPECT_TRUE(hl::tones().empty()) << c.name;
        EXPECT_TRUE(hl::waits().empty()) << c.name;

        auto p = Computed();
        const Bytes branch = p->BranchSize, shoe = p->ShoeSize;
        const float lastBranchY = p->BranchY[26];
        SetInput(*p, c.in);
        hl::keys("x");
        auto r = hl::run([&] { RunComputation(*p); });
        EXPECT_TRUE(r.returned) << c.name;
        EXPECT_EQ(p->ComputeCode, c.code) << c.name;
        ASSERT_EQ(hl::tones().size(), 3u) << c.name;
        EXPECT_FLOAT_EQ(hl::tones()[0].frequency, 700);
        EXPECT_FLOAT_EQ(hl::tones()[0].duration, 8);
        EXPECT_FLOAT_EQ(hl::tones()[1].frequency, 600);
        EXPECT_FLOAT_EQ(hl::tones()[1].duration, 8);
        EXPECT_FLOAT_EQ(hl::tones()[2].frequency, 900);
        EXPECT_FLOAT_EQ(hl::tones()[2].duration, 10);
        auto s = hl::waits().back();
        const int width = static_cast<int>(std::string(c.rule).size());
        EXPECT_EQ(s.text(9, c.col, width), c.rule) << c.name;
        EXPECT_EQ(s.text(10, c.col, width), pc::cp(c.message)) << c.name;
        EXPECT_EQ(s.text(11, c.col, width), c.rule) << c.name;
        EXPECT_EQ(s.text(23, 30, 21), pc::cp("Bitte Taste drücken !")) << c.name;
        // no new results
        EXPECT_EQ(p->BranchSize, branch) << c.name;
        EXPECT_EQ(p->ShoeSize, shoe) << c.name;
        EXPECT_EQ(p->BranchY[26], lastBranchY) << c.name;
    }
}

TEST(Development, AngleRefusalComesBeforeLengthRefusal) {
    auto p = Computed({.D1 = 500, .LS = 200, .S = 50, .VS = -100});
    EXPECT_GT(p->L1, 200);
    EXPECT_EQ(p->ComputeCode, "88");
}

TEST(Development, PointCountsAndSeamSteps) {
    for (float T : {8.f, 24.f, 96.f}) {
        auto p = Computed({.T = T});
        const int n = static_cast<int>(T), q = n / 4;
        ASSERT_EQ(p->ComputeCode, "") << T;
        // shoe: n/2 + 3 points closed at both flanks
        EXPECT_FLOAT_EQ(p->ShoeY1[0], p->ShoeY2[0]) << T;
        EXPECT_FLOAT_EQ(p->ShoeY1[n / 2 + 2], p->ShoeY2[n / 2 + 2]) << T;
        EXPECT_EQ(p->ShoeX[n / 2 + 3], 0) << T;
        // branch: n + 3 points over the whole developed length, vertical steps where the edges meet
        EXPECT_EQ(p->BranchX[0], 0) << T;
        EXPECT_NEAR(p->BranchX[n + 2], p->U2, 0.01) << T;
        EXPECT_EQ(p->BranchX[n + 3], 0) << T;
        EXPECT_EQ(p->BranchX[q], p->BranchX[q + 1]) << T;
        EXPECT_EQ(p->BranchX[3 * q + 1], p->BranchX[3 * q + 2]) << T;
        int steps = 0;
        for (int i = 0; i < n + 2; ++i) {
            float dx = p->BranchX[i + 1] - p->BranchX[i];
            if (dx == 0) ++steps;
            else EXPECT_NEAR(dx, p->U2 / T, 0.01) << T << " at " << i;
        }
        EXPECT_EQ(steps, 2) << T;
        // the seam closes: both ends are generator 3T/4 on the main-pipe edge
        EXPECT_FLOAT_EQ(p->BranchY[0], p->BranchY[n + 2]) << T;
    }
}

TEST(Development, NoOffsetGivesSymmetricShoe) {
    auto p = Computed();
    const int last = 14;
    EXPECT_FLOAT_EQ(p->Pa[1], p->Pa[2]);
    EXPECT_FLOAT_EQ(p->Pb[1], p->Pb[2]);
    for (int i = 0; i <= last; ++i) {
        EXPECT_NEAR(p->ShoeY1[i], p->ShoeY1[last - i], 0.01) << i;
        EXPECT_NEAR(p->ShoeY2[i], p->ShoeY2[last - i], 0.01) << i;
        EXPECT_NEAR(p->ShoeX[i] + p->ShoeX[last - i], p->ShoeX[last], 0.01) << i;
    }
}

// The shoe is S high at the branch's heel, whatever the inclination, a perpendicular branch
// included; and a perpendicular branch is the limit of a slightly inclined one.
TEST(Development, ShoeHeelIsTheShoeHeight) {
    for (float alpha : {0.f, 0.01f, 20.f, 40.f, -20.f}) {
        for (float vs : {0.f, 5.f}) {
            auto p = Computed({.VS = vs, .AlphaDegrees = alpha});
            ASSERT_EQ(p->ComputeCode, "") << alpha;
            const int heel = 24 / 4 + 1;  // generator 6 of the joint half
            EXPECT_NEAR(p->ShoeY2[heel] - p->ShoeY1[heel], 250, 0.05) << alpha << " " << vs;
        }
    }
    auto perpendicular = Computed({.AlphaDegrees = 0});
    auto nearly = Computed({.AlphaDegrees = 0.01f});
    EXPECT_EQ(perpendicular->ShoeSize, " 793* 341");
    EXPECT_EQ(nearly->ShoeSize, perpendicular->ShoeSize);
    EXPECT_EQ(nearly->BranchSize, perpendicular->BranchSize);
}

// Along every generator of the joint, the branch ends where the shoe begins: branch ordinate plus
// the shoe's joint offset is one length.
TEST(Development, BranchAndShoeMeetAlongTheJoint) {
    for (float alpha : {0.f, 20.f, 40.f}) {
        for (float vs : {0.f, -5.f}) {
            auto p = Computed({.VS = vs, .AlphaDegrees = alpha});
            ASSERT_EQ(p->ComputeCode, "") << alpha;
            const float total = p->BranchY[24 / 4 + 1] + p->ShoeY1[1];
            for (int g = 0; g <= 12; ++g)
                EXPECT_NEAR(p->BranchY[g + 7] + p->ShoeY1[g + 1], total, 0.01) << alpha << " " << vs << " " << g;
            // the branch's heel is the part of LS the shoe leaves
            EXPECT_NEAR(p->BranchY[13], p->LS - p->L1, 0.01) << alpha;
        }
    }
}

// At the offset limit the root of the main-pipe curve meets zero; rounding must not make it an error.
TEST(Development, OffsetAtTheLimitIsComputed) {
    Input in{.D1 = 300, .D2 = 101.4f, .LS = 800, .S = 100, .AlphaDegrees = 10, .Thickness = " 1.6"};
    in.VS = (in.D1 - in.D2) / 2;
    for (float vs : {in.VS, -in.VS}) {
        in.VS = vs;
        auto p = Computed(in);
        EXPECT_EQ(p->ComputeCode, "") << vs;
        EXPECT_FALSE(p->ShoeSize.empty()) << vs;
    }
}

TEST(Development, DegenerateInputEndsInRunErrorNotInfinity) {
    struct Case {
        const char* name;
        Input in;
        int error;
    } cases[] = {
        {"offset beyond the main pipe", {.D1 = 311, .D2 = 300, .VS = 8}, pc::ErrIllegalCall},
        {"thickness as large as the branch", {.D1 = 311, .D2 = 1, .Thickness = " 1"}, pc::ErrDivisionByZero},
        {"no divisions", {.T = 0}, pc::ErrDivisionByZero},
        // a low shoe far off the axis: its two curves cross near the heel
        {"shoe narrower than nothing",
         {.D1 = 311, .D2 = 279.9f, .S = 1, .VS = 15.55f, .AlphaDegrees = 0},
         pc::ErrIllegalCall},
        {"the same offset to the other side",
         {.D1 = 311, .D2 = 279.9f, .S = 1, .VS = -15.55f, .AlphaDegrees = 0},
         pc::ErrIllegalCall},
        {"inclined the other way",
         {.D1 = 311, .D2 = 155.5f, .S = 10, .VS = -77.75f, .AlphaDegrees = -45},
         pc::ErrIllegalCall},
    };
    for (const Case& c : cases) {
        auto p = Started();
        SetInput(*p, c.in);
        int error = 0;
        hl::keys(" ");
        hl::run([&] {
            try {
                ComputeDevelopment(*p);
            } catch (const pc::RunError& e) {
                error = e.number;
            }
        });
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(Development, MinMaxStartsFromFixedBounds) {
    Table high{}, low{}, mixed{};
    high.fill(40000);
    low.fill(-40000);
    mixed[0] = 5;
    mixed[1] = -7;
    mixed[2] = 12;
    mixed[3] = 99;  // beyond n
    struct Case {
        const Table* t;
        int n;
        float min, max;
    } cases[] = {{&high, 3, 30000, 40000}, {&low, 3, -40000, -30000}, {&mixed, 2, -7, 12}};
    for (const Case& c : cases) {
        float mn = 1, mx = 1;
        ground::MinMax(*c.t, c.n, mn, mx);
        EXPECT_EQ(mn, c.min);
        EXPECT_EQ(mx, c.max);
    }
}

// Equal pipes at right angles: the saddle, longest where the pipes touch side by side, shortest
// a radius less on top.
TEST(Development, CutCurveSaddleAndWrittenRange) {
    Table X, Y;
    X.fill(-1);
    Y.fill(-1);
    CutCurve(3.14159f, 200, 200, 500, 0, 0, 8, 0, 8, X, Y);
    const float expected[] = {500, 429.29f, 400, 429.29f, 500, 429.29f, 400, 429.29f, 500};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_NEAR(Y[i], expected[i], 0.05) << i;
        EXPECT_NEAR(X[i], 100 * 2 * 3.14159f / 8 * i, 0.01) << i;
    }
    EXPECT_EQ(Y[9], -1);
    X.fill(-1);
    Y.fill(-1);
    CutCurve(3.14159f, 200, 200, 500, 0, 0, 8, 3, 5, X, Y);
    for (int i : {0, 2, 6, 120}) {
        EXPECT_EQ(X[i], -1) << i;
        EXPECT_EQ(Y[i], -1) << i;
    }
    EXPECT_NEAR(Y[4], 500, 0.05);
}

namespace {

bool Finite(const Table& t, int last) {
    for (int i = 0; i <= last; ++i)
        if (!std::isfinite(t[i])) return false;
    return true;
}

bool HasNoInfinity(const Bytes& text) { return text.find("inf") == Bytes::npos && text.find("nan") == Bytes::npos; }

// Inputs at the limits of what the forms let through: smallest and largest values, D2 from its
// least to D1, VS at both offset limits, alpha at both ends, LS at the least the alpha check allows.
std::vector<Input> InputsAtTheFormLimits() {
    const float PI = 3.14159f;
    std::vector<Input> v;
    for (float D1 : {0.03f, 311.f, 999999.f})
        for (float share : {0.f, 0.5f, 1.f})
            for (const char* th : {".01", "20"})
                for (float alpha : {-69.9f, 0.f, 69.9f})
                    for (bool shortest : {true, false})
                        for (float S : {0.00001f, 250.f, 999999.f})
                            for (float side : {-1.f, 0.f, 1.f})
                                for (float T : {8.f, 96.f}) {
                                    const float D2 = share == 0 ? 0.02f : D1 * share;
                                    if (pc::numValue(th) >= D2) continue;  // the order form refuses it
                                    const float a = PI * alpha / 180;
                                    const float least = D1 / (2 * std::cos(a)) + std::tan(a) * D2 / 2;
                                    const float LS = shortest ? least : 999999.f;
                                    if (least > LS) continue;
                                    v.push_back({D1, D2, LS, S, side * (D1 - D2) / 2, alpha, T, th});
                                }
    return v;
}

std::string Name(const Input& in) {
    std::ostringstream o;
    o << in.D1 << " " << in.D2 << " " << in.LS << " " << in.S << " " << in.VS << " " << in.AlphaDegrees << " " << in.T
      << " " << in.Thickness;
    return o.str();
}

}  // namespace

// Every such input ends in results, a refusal or a run-time error; results are finite, their
// pictures draw or fail with an error, and their printout holds numbers only.
TEST(Development, InputsAtTheFormLimitsEndSoundly) {
    int results = 0, refusals = 0;
    for (const Input& in : InputsAtTheFormLimits()) {
        const std::string name = Name(in);
        auto p = Started();
        SetInput(*p, in);
        hl::keys(" ");
        int error = 0;
        hl::run([&] {
            try {
                ComputeDevelopment(*p);
            } catch (const pc::RunError& e) {
                error = e.number;
            }
        });
        if (error != 0) continue;
        if (!p->ComputeCode.empty()) {
            ++refusals;
            EXPECT_TRUE(p->ComputeCode == "88" || p->ComputeCode == "99") << name;
            continue;
        }
        ++results;
        const int n = static_cast<int>(in.T), half = n / 2 + 2;
        ASSERT_TRUE(Finite(p->ShoeX, half) && Finite(p->ShoeY1, half) && Finite(p->ShoeY2, half) &&
                    Finite(p->BranchX, n + 2) && Finite(p->BranchY, n + 2) && Finite(p->ShoeScreenY2, half) &&
                    Finite(p->BranchScreenY, n + 2))
            << name;
        // a shoe is never narrower than nothing beyond the rounding of a shoe of next to no height
        // (a fraction of a millimetre on parts of kilometres)
        const float rounding = 0.05f + 1e-6f * std::max(in.D1, in.LS);
        for (int i = 0; i <= half; ++i)
            EXPECT_GE(p->ShoeY2[i] - p->ShoeY1[i], -rounding) << "shoe point " << i << ": " << name;
        EXPECT_GT(p->SX, 0) << name;
        EXPECT_GT(p->SY, 0) << name;
        hl::run([&] {
            try {
                pc::screenMode(2);
                DrawBranchDevelopment(*p);
                pc::cls();
                DrawShoeDevelopment(*p);
            } catch (const pc::RunError&) {
                // a label off the screen
            }
        });
        pc::screenMode(0);
        hl::clearPrinter();
        hl::keys(" ");
        hl::run([&] { PrintResults(*p); });
        EXPECT_TRUE(HasNoInfinity(hl::printer())) << name;
        EXPECT_TRUE(HasNoInfinity(p->BranchSize + p->ShoeSize)) << name;
    }
    EXPECT_GT(results, 0);
    EXPECT_GT(refusals, 0);
}
