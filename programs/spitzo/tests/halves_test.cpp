#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kerbo_2/sheet.h"
#include "spitzo/transition.h"
#include "transition_fixture.h"

using namespace transition_test;

namespace {

TEST(ComputeDevelopment, TheWaitMessageAndTheOutlines) {
    const Outcome u = Compute({});
    ASSERT_EQ(u.error, 0);
    const auto& h = u.c.Halves;
    EXPECT_EQ(h.HalfLast, 12);
    EXPECT_EQ(h.OutlineLast, 26);
    for (const auto* o : {&h.Outline1, &h.Outline2}) {
        EXPECT_EQ(o->x(26), o->x(0));
        EXPECT_EQ(o->y(26), o->y(0));
    }
    EXPECT_EQ(hl::screen().text(12, 30, 20), "*** BITTE WARTEN ***");
    EXPECT_FLOAT_EQ(u.d.PixelAspect, 2.35f);
}

TEST(ComputeDevelopment, EveryHalfLiesOnItsSheet) {
    const Cone cases[] = {{}, {600, 100, 0, 620, 400, 24, 30, -10, -20, 25, "turned"},
                          {300, -200, 150, 700, 100, 96, 40, 40, -40, -40, "extremes"}};
    for (const Cone& k : cases) {
        const Outcome u = Compute(k);
        ASSERT_EQ(u.error, 0) << k.name;
        const auto& h = u.c.Halves;
        for (int half = 1; half <= 2; ++half) {
            float maxX = 0, maxY = 0, minX = 1e9f, minY = 1e9f;
            for (int j = 0; j <= h.HalfLast; ++j) {
                for (float x : {h.CutHalfX(half, j), h.RimHalfX(half, j)}) minX = std::min(minX, x), maxX = std::max(maxX, x);
                for (float y : {h.CutHalfY(half, j), h.RimHalfY(half, j)}) minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
            EXPECT_GT(minX, -1e-3) << k.name << half;
            EXPECT_GT(minY, -1e-3) << k.name << half;
            EXPECT_NEAR(minX, 0, 1e-3) << k.name << half;
            EXPECT_NEAR(minY, 0, 1e-3) << k.name << half;
            EXPECT_EQ(half == 1 ? h.Sheet1 : h.Sheet2, kerbo_2::SheetSizeText(maxX, maxY)) << k.name << half;
        }
    }
}

TEST(ComputeDevelopment, OneScaleForBothHalvesAtThePixelAspect) {
    // a long low transition is bound by the width of the drawing area, a short wide one by its height
    const Cone cases[] = {{3000, 0, 0, 300, 300, 24, 0, 0, 0, 0, "long"}, {50, 0, 0, 900, 800, 24, 0, 0, 0, 0, "short"}};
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
            for (int j = 0; j <= h.OutlineLast; ++j) W[half] = std::max(W[half], o.x(j)), H[half] = std::max(H[half], o.y(j));
        }
        ASSERT_GT(std::fabs(W[0] - W[1]), 10) << k.name;
        ASSERT_GT(std::fabs(H[0] - H[1]), 10) << k.name;
        const float right = u.d.BoxLeft + u.d.BoxWidth, bottom = u.d.BoxTop + u.d.BoxHeight;
        float reachX = 0, reachY = 0;
        for (const auto* s : {&h.Screen1, &h.Screen2}) {
            for (int j = 0; j <= h.OutlineLast; ++j) {
                EXPECT_LE(s->x(j), right + 1e-3) << k.name << " " << j;
                EXPECT_LE(s->y(j), bottom + 1e-3) << k.name << " " << j;
                reachX = std::max(reachX, s->x(j)), reachY = std::max(reachY, s->y(j));
            }
        }
        // and fill it to the bound that holds
        EXPECT_TRUE(std::fabs(reachX - right) < 1e-2 || std::fabs(reachY - bottom) < 1e-2) << k.name;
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

}  // namespace
