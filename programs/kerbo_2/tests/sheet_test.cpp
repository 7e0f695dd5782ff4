#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "headless.h"
#include "kerbo_2/sheet.h"

using namespace kerbo_2;
namespace hl = pc::headless;

namespace {

PlanePoints Points(const std::vector<std::pair<float, float>>& pts) {
    PlanePoints p(static_cast<int>(pts.size()) - 1);
    for (size_t k = 0; k < pts.size(); ++k) {
        p.x(static_cast<int>(k)) = pts[k].first;
        p.y(static_cast<int>(k)) = pts[k].second;
    }
    return p;
}

// A closed outline of n + 1 points on an ellipse with half axes a and b, turned by t radians.
PlanePoints Ellipse(int n, float a, float b, float t, float cx = 0, float cy = 0) {
    PlanePoints p(n);
    for (int k = 0; k <= n; ++k) {
        const float u = 6.2831853f * static_cast<float>(k % n) / static_cast<float>(n);
        const float x = a * std::cos(u), y = b * std::sin(u);
        p.x(k) = cx + x * std::cos(t) - y * std::sin(t);
        p.y(k) = cy + x * std::sin(t) + y * std::cos(t);
    }
    return p;
}

}  // namespace

TEST(SplitIntoHalves, BothHalvesHoldTheMiddlePoint) {
    PlanePoints src(24);
    for (int k = 0; k <= 24; ++k) {
        src.x(k) = static_cast<float>(k);
        src.y(k) = static_cast<float>(100 + k);
    }
    HalfTable xh(28), yh(28);
    int16_t last = 0;
    EXPECT_TRUE(SplitIntoHalves(src, 24, last, xh, yh));
    EXPECT_EQ(last, 12);
    for (int j = 0; j <= 12; ++j) {
        EXPECT_EQ(xh(1, j), j);
        EXPECT_EQ(yh(1, j), 100 + j);
        EXPECT_EQ(xh(2, j), 12 + j);
        EXPECT_EQ(yh(2, j), 112 + j);
    }
    EXPECT_EQ(xh(1, 12), xh(2, 0));
}

TEST(SplitIntoHalves, OddCountIsReportedAndNothingWritten) {
    hl::reset();
    PlanePoints src(5);
    src.x(0) = 3;
    HalfTable xh(5), yh(5);
    int16_t last = -7;
    bool halved = true;
    auto r = hl::run([&] { halved = SplitIntoHalves(src, 5, last, xh, yh); });
    EXPECT_TRUE(r.returned);
    EXPECT_FALSE(halved);
    EXPECT_EQ(last, -7);
    EXPECT_EQ(xh(1, 0), 0);
    EXPECT_EQ(hl::screen().row(1), pc::Bytes(80, ' '));  // the caller tells it
}

TEST(RotatePolygon, TurnsByMinusTheAngleAlsoInPlace) {
    PlanePoints p = Points({{1, 0}, {0, 1}, {3, 2}});
    PlanePoints q(2);
    RotatePolygon(p, 2, 0, 0, 1.5707963f, q);
    EXPECT_NEAR(q.x(0), 0, 1e-6);
    EXPECT_NEAR(q.y(0), -1, 1e-6);
    EXPECT_NEAR(q.x(1), 1, 1e-6);
    EXPECT_NEAR(q.y(1), 0, 1e-6);
    // about (2, 2): (3, 2) goes to (2, 1)
    RotatePolygon(p, 2, 2, 2, 1.5707963f, p);
    EXPECT_NEAR(p.x(2), 2, 1e-6);
    EXPECT_NEAR(p.y(2), 1, 1e-6);
    EXPECT_NEAR(p.x(0), 0, 1e-5);  // (1, 0) about (2, 2)
    EXPECT_NEAR(p.y(0), 3, 1e-5);
}

TEST(PolygonArea, EitherDirection) {
    struct Case {
        std::vector<std::pair<float, float>> pts;
        float area;
    } cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 100},
        {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 100},
        {{{5, 5}, {9, 5}, {5, 8}, {5, 5}}, 6},
        {{{-3, -1}, {1, -1}, {1, 4}, {-3, 4}, {-3, -1}}, 20},
    };
    for (const auto& c : cases) {
        float a = -1;
        PolygonArea(Points(c.pts), static_cast<int16_t>(c.pts.size() - 1), a);
        EXPECT_FLOAT_EQ(a, c.area);
    }
}

TEST(BoundingBox, LeavesOutPointZero) {
    PlanePoints p = Points({{-50, 90}, {1, 2}, {4, -3}, {2, 7}});
    float minX, maxX, minY, maxY;
    BoundingBox(p, 3, minX, maxX, minY, maxY);
    EXPECT_EQ(minX, 1);
    EXPECT_EQ(maxX, 4);
    EXPECT_EQ(minY, -3);
    EXPECT_EQ(maxY, 7);
}

TEST(MeanPoint, MeanOfTheDistinctPointsOfAClosedOutline) {
    // the last point repeats the first and is not counted; the area centre would be elsewhere
    PlanePoints p = Points({{0, 0}, {10, 0}, {10, 1}, {9, 1}, {0, 0}});
    float cx, cy;
    MeanPoint(p, 4, cx, cy);
    EXPECT_FLOAT_EQ(cx, 29.0f / 4);
    EXPECT_FLOAT_EQ(cy, 0.5f);
}

TEST(SheetSizeText, RoundedNumberTexts) {
    EXPECT_EQ(SheetSizeText(812.4f, 403.6f), " 812* 404");
    EXPECT_EQ(SheetSizeText(17.5f, 16.5f), " 18* 16");
    EXPECT_EQ(SheetSizeText(0, 3), " 0* 3");
    EXPECT_THROW(SheetSizeText(40000, 3), pc::RunError);
}

TEST(FitSheet, AxisParallelRectangleIsOnlyMoved) {
    PlanePoints p = Points({{100, 50}, {300, 50}, {300, 130}, {100, 130}, {100, 50}});
    float area, box, w, h;
    pc::Bytes size;
    FitSheet(p, 4, area, box, size, w, h);
    EXPECT_FLOAT_EQ(w, 200);
    EXPECT_FLOAT_EQ(h, 80);
    EXPECT_EQ(size, " 200* 80");
    EXPECT_FLOAT_EQ(area, 16000);
    EXPECT_FLOAT_EQ(box, 16000);
    EXPECT_FLOAT_EQ(p.x(0), 0);
    EXPECT_FLOAT_EQ(p.y(0), 0);
    EXPECT_FLOAT_EQ(p.x(2), 200);
    EXPECT_FLOAT_EQ(p.y(2), 80);
}

// The box area of the outline turned by -deg, computed apart from the routines under test.
float BoxAreaAt(const PlanePoints& p, int n, double deg) {
    const double t = deg * 3.14159265358979 / 180;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int k = 0; k <= n; ++k) {
        const double x = p.x(k) * std::cos(t) + p.y(k) * std::sin(t), y = -p.x(k) * std::sin(t) + p.y(k) * std::cos(t);
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return static_cast<float>((maxX - minX) * (maxY - minY));
}

TEST(FitSheet, FindsTheSmallestBoxOnItsGrid) {
    // A thin ellipse turned by t is smallest when turned back by t. The coarse search picks the
    // nearest ten degrees, the window then lies towards the neighbour that rises less, and the
    // fine search finds t when it is on the two-degree grid of that window. (Within 5 degrees of
    // 0 or 90 the ellipse's box at 0 and at 90 degrees are equal up to rounding.)
    struct Case {
        int n;
        float degrees;
    } cases[] = {{16, 6}, {16, 14}, {16, 76}, {16, 84}, {16, 44}, {14, 30}, {40, 58}};
    for (const auto& c : cases) {
        PlanePoints p = Ellipse(c.n, 400, 20, c.degrees * 0.017453292f, 500, -200);
        const float best = BoxAreaAt(p, c.n, c.degrees);
        const float unturned = BoxAreaAt(p, c.n, 0);
        float area, box, w, h;
        pc::Bytes size;
        FitSheet(p, static_cast<int16_t>(c.n), area, box, size, w, h);
        EXPECT_NEAR(w * h, best, best * 1e-4) << c.degrees;
        EXPECT_LE(w * h, unturned * 1.0001f) << c.degrees;
        EXPECT_NEAR(box, w * h, best * 1e-4) << c.degrees;
        float minX, maxX, minY, maxY;
        BoundingBox(p, static_cast<int16_t>(c.n), minX, maxX, minY, maxY);
        EXPECT_NEAR(minX, 0, 1e-3);
        EXPECT_NEAR(minY, 0, 1e-3);
        EXPECT_EQ(maxX, w);
        EXPECT_EQ(maxY, h);
        EXPECT_EQ(size, SheetSizeText(w, h));
    }
}

TEST(FitSheet, OffTheGridTheBestTurnIsWithinOneDegree) {
    struct Case {
        int n;
        float degrees;
    } cases[] = {{18, 33}, {36, 61}, {26, 53}, {98, 15}, {14, 25}};
    for (const auto& c : cases) {
        PlanePoints p = Ellipse(c.n, 300, 40, c.degrees * 0.017453292f);
        const float worst = std::max(BoxAreaAt(p, c.n, c.degrees - 1), BoxAreaAt(p, c.n, c.degrees + 1));
        float area, box, w, h;
        pc::Bytes size;
        FitSheet(p, static_cast<int16_t>(c.n), area, box, size, w, h);
        EXPECT_LE(w * h, worst * 1.001f) << c.n << " " << c.degrees;
    }
}

TEST(FitSheet, SizesFromEveryPoint) {
    // point 1 of a 36-point outline is pulled far out: the thinned copy (every fourth point)
    // does not see it, the search over every point and the sheet size do
    PlanePoints p = Ellipse(36, 200, 100, 0);
    p.x(1) = 600;
    const float unturned = BoxAreaAt(p, 36, 0);
    float area, box, w, h;
    pc::Bytes size;
    FitSheet(p, 36, area, box, size, w, h);
    EXPECT_NEAR(w, 800, 2);
    EXPECT_NEAR(h, 200, 1);
    // turned a little, the spike leaves a smaller box than the rule's turn of 0
    EXPECT_LT(w * h, unturned);
}

TEST(FitSheet, FindsTheTurnsBesideZeroAndNinety) {
    // The box area repeats every 90 degrees, so the coarse search ties 0 with 90, and rounding
    // decides which wins: a thin outline turned just below 0 (just below 90) or just past 90
    // (just past 0) is found on whichever side the search ends.
    struct Case {
        int n;
        float degrees;
    } cases[] = {{16, -4}, {16, -2}, {40, -6}, {18, -8}, {16, 92}, {16, 94}, {12, 92}, {10, 92}};
    for (const auto& c : cases) {
        PlanePoints p = Ellipse(c.n, 400, 20, c.degrees * 0.017453292f, 300, 100);
        const float best = BoxAreaAt(p, c.n, c.degrees);
        float area, box, w, h;
        pc::Bytes size;
        FitSheet(p, static_cast<int16_t>(c.n), area, box, size, w, h);
        EXPECT_NEAR(w * h, best, best * 1e-3) << c.n << " " << c.degrees;
    }
}

TEST(FitSheet, EveryPointOfThePieceOnTheSheet) {
    // a square of division points whose piece bulges 10 mm below its first side and 4 mm past
    // its second: the sheet holds the piece, the divisions keep their places relative to each
    // other, and the area is the outline's
    PlanePoints p = Points({{200, 100}, {300, 100}, {300, 200}, {200, 200}, {200, 100}});
    PlanePoints piece = Points({{200, 100}, {250, 90}, {300, 100}, {304, 150}, {300, 200}, {200, 200}, {200, 100}});
    float area, box, w, h;
    pc::Bytes size;
    FitSheet(p, 4, piece, 6, area, box, size, w, h);
    EXPECT_FLOAT_EQ(w, 104);
    EXPECT_FLOAT_EQ(h, 110);
    EXPECT_EQ(size, " 104* 110");
    EXPECT_FLOAT_EQ(box, 104 * 110);
    EXPECT_FLOAT_EQ(area, 10000);
    const float xs[] = {0, 100, 100, 0, 0}, ys[] = {10, 10, 110, 110, 10};
    const int inPiece[] = {0, 2, 4, 5, 6};
    for (int k = 0; k <= 4; ++k) {
        EXPECT_NEAR(p.x(k), xs[k], 1e-4) << k;
        EXPECT_NEAR(p.y(k), ys[k], 1e-4) << k;
        EXPECT_EQ(p.x(k), piece.x(inPiece[k])) << k;  // the same point as in the piece
        EXPECT_EQ(p.y(k), piece.y(inPiece[k])) << k;
    }
    EXPECT_NEAR(piece.y(1), 0, 1e-4);
    EXPECT_NEAR(piece.x(3), 104, 1e-4);
}

TEST(FitSheet, TheThinnedCopyOnlyGivesTheFirstTurn) {
    // every fourth point of a long ellipse turned by 30 degrees pulled into its centre: the
    // thinned copy is a dot that any turn fits, but every point decides, so the outline is
    // turned as the search over every point turns it
    PlanePoints thinned = Ellipse(36, 300, 20, 0.5236f);
    for (int k = 0; k <= 36; k += 4) thinned.x(k) = thinned.y(k) = 0;
    PlanePoints every = thinned;
    const float unturned = BoxAreaAt(thinned, 36, 0);
    float area, box, w, h, everyArea, everyBox, everyW, everyH;
    pc::Bytes size, everySize;
    FitSheet(thinned, 36, area, box, size, w, h);
    FitSheet(every, 36, everyArea, everyBox, everySize, everyW, everyH, false);
    EXPECT_LT(box, unturned / 4);
    EXPECT_FLOAT_EQ(box, everyBox);
    EXPECT_EQ(size, everySize);
    EXPECT_NEAR(everyW, 600, 10);
    EXPECT_NEAR(everyArea, area, 1);
}
