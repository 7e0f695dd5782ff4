#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "kerbo_2/sheet.h"
#include "kerbo_2/tests/sheet_check.h"
#include "spitzo/transition.h"
#include "transition_fixture.h"

using namespace transition_test;

namespace {

// Half h of a computed transition on its sheet (curve 1 the cut side, curve 2 the rim).
sheet_check::Finding OnSheet(const spitzo::Transition& c, int h) {
    const auto& w = c.Work;
    const auto& r = c.Halves;
    const sheet_check::Points cut = sheet_check::Chain(w.DevX1, w.DevY1, w.N);
    const sheet_check::Points rim = sheet_check::Chain(w.DevX2, w.DevY2, w.N);
    return sheet_check::HalfOnSheet(cut, rim, c.T, r.CutHalfX, r.CutHalfY, r.RimHalfX, r.RimHalfY, h,
                                    h == 1 ? r.Sheet1 : r.Sheet2, true);
}

TEST(ComputeDevelopment, TheOutlinesAndNothingShown) {
    const Outcome u = Compute({});
    ASSERT_EQ(u.error, 0);
    EXPECT_EQ(u.outcome, kerbo_2::DevelopmentOutcome::Developed);
    const auto& h = u.c.Halves;
    EXPECT_EQ(h.HalfLast, 12);
    EXPECT_EQ(h.OutlineLast, 26);
    for (const auto* o : {&h.Outline1, &h.Outline2}) {
        EXPECT_EQ(o->x(26), o->x(0));
        EXPECT_EQ(o->y(26), o->y(0));
    }
    EXPECT_TRUE(NothingShown());  // the menu shows the wait screen
    EXPECT_FALSE(u.c.Notes.OddDivisions);
    EXPECT_FLOAT_EQ(u.d.PixelAspect, 2.35f);
}

TEST(ComputeDevelopment, OddDivisionsAreNotedAndGiveNoHalves) {
    Outcome u = Compute({.T = 25});
    ASSERT_EQ(u.error, 0);
    EXPECT_EQ(u.outcome, kerbo_2::DevelopmentOutcome::HalvesUneven);
    EXPECT_TRUE(u.c.Notes.OddDivisions);
    EXPECT_EQ(u.c.Halves.OutlineLast, 0);  // no half
    EXPECT_TRUE(NothingShown());
    // the same transition computed again at an even count: the note is not carried over
    u.c.T = 24;
    u.c.Turn.Degrees = {0, 0, 0, 0};
    EXPECT_EQ(spitzo::ComputeDevelopment(u.c, PI, u.d), kerbo_2::DevelopmentOutcome::Developed);
    EXPECT_FALSE(u.c.Notes.OddDivisions);
}

TEST(ComputeDevelopment, EveryHalfLiesOnItsSheet) {
    const Cone cases[] = {{},
                          {600, 100, 0, 620, 400, 24, 30, -10, -20, 25, "turned"},
                          {300, -200, 150, 700, 100, 96, 40, 40, -40, -40, "extremes"}};
    for (const Cone& k : cases) {
        const Outcome u = Compute(k);
        ASSERT_EQ(u.error, 0) << k.name;
        const auto& h = u.c.Halves;
        for (int half = 1; half <= 2; ++half) {
            float maxX = 0, maxY = 0, minX = 1e9f, minY = 1e9f;
            for (int j = 0; j <= h.HalfLast; ++j) {
                for (float x : {h.CutHalfX(half, j), h.RimHalfX(half, j)})
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                for (float y : {h.CutHalfY(half, j), h.RimHalfY(half, j)})
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            EXPECT_GT(minX, -1e-3) << k.name << half;
            EXPECT_GT(minY, -1e-3) << k.name << half;
            double W = 0, H = 0;
            ASSERT_TRUE(sheet_check::ListedSize(half == 1 ? h.Sheet1 : h.Sheet2, W, H));
            EXPECT_LE(maxX, W + 0.5) << k.name << half;
            EXPECT_LE(maxY, H + 0.5) << k.name << half;
            // and so does every point developed between them, the sheet's edges touching the half
            EXPECT_EQ(OnSheet(u.c, half).fault, "") << k.name << half;
        }
    }
}

TEST(ComputeDevelopment, OneScaleForBothHalvesAtThePixelAspect) {
    // a long low transition is bound by the width of the drawing area, a short wide one by its height
    const Cone cases[] = {{3000, 0, 0, 300, 300, 24, 0, 0, 0, 0, "long"},
                          {50, 0, 0, 900, 800, 24, 0, 0, 0, 0, "short"}};
    int widthBound = 0, heightBound = 0;
    for (const Cone& k : cases) {
        const Outcome u = Compute(k);
        ASSERT_EQ(u.error, 0) << k.name;
        const auto& h = u.c.Halves;
        float W = 0, H = 0;
        for (const auto* o : {&h.Outline1, &h.Outline2}) {
            for (int j = 0; j <= h.OutlineLast; ++j) W = std::max(W, o->x(j)), H = std::max(H, o->y(j));
        }
        EXPECT_NEAR(h.SX, 2.35f * h.SY, 1e-5) << k.name;
        if (std::fabs(h.SX - u.d.BoxWidth / W) < 1e-5) ++widthBound;
        if (std::fabs(h.SY - u.d.BoxHeight / H) < 1e-5) ++heightBound;
        EXPECT_LE(h.SX * W, u.d.BoxWidth + 1e-3) << k.name;
        EXPECT_LE(h.SY * H, u.d.BoxHeight + 1e-3) << k.name;
        for (int j = 0; j <= h.OutlineLast; ++j) {
            EXPECT_NEAR(h.Screen2.x(j), h.Outline2.x(j) * h.SX + u.d.BoxLeft, 1e-3);
            EXPECT_NEAR(h.Screen2.y(j), h.Outline2.y(j) * h.SY + u.d.BoxTop, 1e-3);
        }
    }
    EXPECT_EQ(widthBound, 1);
    EXPECT_EQ(heightBound, 1);
}

TEST(ComputeDevelopment, TheCommonScaleFitsHalvesOfDifferentSizes) {
    // the halves differ in width and in height on their sheets, and the larger width or height
    // may belong to either half: the common scale must leave both inside the drawing area
    const Cone cases[] = {
        {},  // half 1 the wider, half 2 the taller
        {600, 0, 0, 620, 400, 24, 0, 30, 0, 0, "half 2 the wider, half 1 the taller"},
        {3000, 0, 100, 300, 300, 24, 0, 0, 0, 20, "long: half 2 the wider and the taller"},
    };
    for (const Cone& k : cases) {
        const Outcome u = Compute(k);
        ASSERT_EQ(u.error, 0) << k.name;
        const auto& h = u.c.Halves;
        float W[2] = {0, 0}, H[2] = {0, 0};
        for (int half = 0; half < 2; ++half) {
            const auto& o = half == 0 ? h.Outline1 : h.Outline2;
            for (int j = 0; j <= h.OutlineLast; ++j)
                W[half] = std::max(W[half], o.x(j)), H[half] = std::max(H[half], o.y(j));
        }
        ASSERT_GT(std::fabs(W[0] - W[1]), 10) << k.name;
        ASSERT_GT(std::fabs(H[0] - H[1]), 10) << k.name;
        const float right = u.d.BoxLeft + u.d.BoxWidth, bottom = u.d.BoxTop + u.d.BoxHeight;
        for (const auto* s : {&h.Screen1, &h.Screen2}) {
            for (int j = 0; j <= h.OutlineLast; ++j) {
                EXPECT_LE(s->x(j), right + 1e-3) << k.name << " " << j;
                EXPECT_LE(s->y(j), bottom + 1e-3) << k.name << " " << j;
            }
        }
        // and fill it with the larger sheet (to the rounding of its listed size) to the bound that holds
        double sheetW = 0, sheetH = 0;
        for (const auto* sheet : {&h.Sheet1, &h.Sheet2}) {
            double w = 0, ht = 0;
            ASSERT_TRUE(sheet_check::ListedSize(*sheet, w, ht));
            sheetW = std::max(sheetW, w), sheetH = std::max(sheetH, ht);
        }
        EXPECT_TRUE(std::fabs(sheetW * h.SX + u.d.BoxLeft - right) <= 0.5 * h.SX + 1e-2 ||
                    std::fabs(sheetH * h.SY + u.d.BoxTop - bottom) <= 0.5 * h.SY + 1e-2)
            << k.name;
    }
}

// The largest difference between the distances of all point pairs of half 1 and those of the
// mirrored points of half 2: zero (to rounding) when one half is the mirror image of the other.
double MirrorDifference(const spitzo::Transition& c) {
    const auto& h = c.Halves;
    const int M = h.HalfLast;
    std::vector<float> x1, y1, x2, y2;
    for (int j = 0; j <= M; ++j) {
        x1.push_back(h.CutHalfX(1, j)), y1.push_back(h.CutHalfY(1, j));
        x1.push_back(h.RimHalfX(1, j)), y1.push_back(h.RimHalfY(1, j));
        // division j of half 1 mirrors division T - j, point M - j of half 2
        x2.push_back(h.CutHalfX(2, M - j)), y2.push_back(h.CutHalfY(2, M - j));
        x2.push_back(h.RimHalfX(2, M - j)), y2.push_back(h.RimHalfY(2, M - j));
    }
    double worst = 0;
    for (size_t a = 0; a < x1.size(); ++a) {
        for (size_t b = a + 1; b < x1.size(); ++b) {
            worst = std::max(worst, std::fabs(Plane(x1[a], y1[a], x1[b], y1[b]) - Plane(x2[a], y2[a], x2[b], y2[b])));
        }
    }
    return worst;
}

TEST(EqualHalves, OnlyWhereTheHalvesAreMirrorImages) {
    struct Case {
        Cone k;
        bool equal;
    } cases[] = {
        {{600, 0, 0, 620, 400, 24, 0, 0, 0, 0, "centred"}, true},
        {{600, 0, 250, 620, 400, 24, 0, 0, 0, 0, "raised"}, true},
        {{600, 0, -100, 620, 400, 48, 25, 0, 25, 0, "turned alike about y"}, true},
        {{600, 0, 0, 620, 400, 24, 40, 0, -40, 0, "turned apart about y"}, false},
        {{600, 0, 0, 620, 400, 24, 30, 0, 0, 0, "one turned about y"}, false},
        {{600, 100, 0, 620, 400, 24, 0, 0, 0, 0, "offset in y"}, false},
        {{600, 0, 0, 620, 400, 24, 0, 10, 0, 10, "turned about z"}, false},
    };
    for (const auto& c : cases) {
        const Outcome u = Compute(c.k);
        ASSERT_EQ(u.error, 0) << c.k.name;
        EXPECT_EQ(spitzo::EqualHalves(u.c), c.equal) << c.k.name;
        // rounding leaves a few thousandths of a millimetre between mirror images
        if (c.equal) {
            EXPECT_LT(MirrorDifference(u.c), 0.01) << c.k.name;
        } else {
            EXPECT_GT(MirrorDifference(u.c), 0.01) << c.k.name;
        }
    }
}

TEST(ComputeDevelopment, EveryDevelopedPointOnASheetNoLargerThanTheRuleTurnGives) {
    // thickness taken off the diameters as the form does
    struct Case {
        Cone k;
        pc::Bytes sheet1;
    } cases[] = {
        // the turns just below 0, judged on every second point, put half 1 on 568 x 781
        {{568, -47, 257, 381 - 1, 356 - 1, 96, 0, 0, 0, 0, "a turn worse than the rule's"}, " 763* 574"},
        // the thinned outline drops both circle-1 ends of the seams: the rule's turn needs 39 %
        // more than the search over every point finds
        {{1, 0, 0, 732.5f - 3, 158.1f - 3, 16, -23.9f, 40, 0, 0, "the seam ends thinned away"}, " 759* 378"},
        // six generators to a division: the curves bulge past the divisions' box, by 24 mm on
        // the plain cone and 30.5 mm on the turned circles
        {{1166, 0, 0, 2975.3f - 10, 461.2f - 10, 8, 0, 0, 0, 0, "a plain cone at coarse divisions"}, " 3374* 2022"},
        {{1, 0, 0, 2764.3f - 10, 2764.3f - 10, 12, 40, 40, 0, -40, "turned circles at coarse divisions"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        const Outcome u = Compute(c.k);
        ASSERT_EQ(u.error, 0) << c.k.name;
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(OnSheet(u.c, h).fault, "") << c.k.name << ", half " << h;
        if (!c.sheet1.empty()) {
            EXPECT_EQ(u.c.Halves.Sheet1, c.sheet1) << c.k.name;
        }
    }
}

TEST(ComputeDevelopment, RandomHalvesOnTheirSheets) {
    // circles of shop sizes placed and turned as the form allows
    std::mt19937 random(18);
    auto between = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(random); };
    auto turn = [&] { return random() % 3 == 0 ? 0.0f : std::round(between(-40, 40) * 10) / 10; };
    int halves = 0, smaller = 0;
    for (int i = 0; i < 300; ++i) {
        Cone k;
        k.XP = std::round(between(1, 2500));
        k.YP = random() % 3 == 0 ? 0.0f : std::round(between(-800, 800));
        k.ZP = random() % 3 == 0 ? 0.0f : std::round(between(-800, 800));
        k.D1 = std::round(between(60, 3000) * 10) / 10;
        k.D2 = std::round(between(30, k.D1) * 10) / 10;
        k.T = static_cast<int16_t>(4 * (2 + random() % 23));
        k.PHI1 = turn(), k.PSI1 = turn(), k.PHI2 = turn(), k.PSI2 = turn();
        const Outcome u = Compute(k);
        if (u.error != 0) continue;
        for (int h = 1; h <= 2; ++h) {
            const sheet_check::Finding f = OnSheet(u.c, h);
            EXPECT_EQ(f.fault, "") << k.XP << ", " << k.YP << ", " << k.ZP << ", " << k.D1 << ", " << k.D2 << ", "
                                   << k.T << " | " << k.PHI1 << ", " << k.PSI1 << ", " << k.PHI2 << ", " << k.PSI2
                                   << ", half " << h;
            ++halves;
            if (f.area < f.rule * 0.999) ++smaller;
            // on pieces of these shapes the two-degree grid comes close to the best turn
            EXPECT_LE(f.area, f.least * 1.1) << "input " << i << ", half " << h;
        }
    }
    EXPECT_GT(halves, 500);
    // the search over every point does better than the rule's turn on some
    EXPECT_GT(smaller, 0);
}

}  // namespace
