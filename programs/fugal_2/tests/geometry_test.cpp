/*
 * Checks the development from the strip measures up to the halves on their sheets. Expected values
 * come from hand-worked rectangles, from distances measured in space, or from the separate sheet
 * checker. Most tests fill a Program through the fixture's Compute and then read its result
 * tables, while the StripGeometry tests call the routine directly on unturned rectangles. Inputs
 * list the centre, the mean sides A1, B1, A2, B2 and then the turns in degrees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "kerbo_2/tests/sheet_check.h"
#include "transition_fixture.h"

using namespace fugal_2;
using namespace transition_test;

namespace {

// The same rounded value that MainMenu hands to the program, so that expected angles match to the
// tolerances used.
const float PI = 3.1416f;

// Two rectangles 0..6 in space from their corner coordinates (x = 0 plane, moved by X).
void Flat(SpacePoints& r, float A, float B, float X) {
    // Point 0 is the middle of the side at positive z, and the chain runs round through the
    // corners to point 6, which repeats point 0. Four edges are therefore half of A and two are
    // the full B.
    const float ys[7] = {0, A / 2, A / 2, 0, -A / 2, -A / 2, 0};
    const float zs[7] = {B / 2, B / 2, -B / 2, -B / 2, -B / 2, B / 2, B / 2};
    for (int k = 0; k <= 6; ++k) {
        r.x(k) = X;
        r.y(k) = ys[k];
        r.z(k) = zs[k];
    }
}

// Twice the signed area of the developed triangle a, b, c (points of Curve1 when on1, else Curve2).
struct Corner {
    bool rect1;
    int k;
};
// The cross product of the sides from a to b and from a to c. It is positive when a, b, c run
// counterclockwise with x to the right and y upwards, and zero when they lie on one line.
float Turning(const Program& p, Corner a, Corner b, Corner c) {
    auto X = [&](Corner q) { return (q.rect1 ? p.Curve1 : p.Curve2).x(q.k); };
    auto Y = [&](Corner q) { return (q.rect1 ? p.Curve1 : p.Curve2).y(q.k); };
    return (X(b) - X(a)) * (Y(c) - Y(a)) - (Y(b) - Y(a)) * (X(c) - X(a));
}

const Input Presets{};
// Both rectangles are turned alike about y, and nothing is shifted or turned sideways, so the
// halves mirror each other.
const Input EqualTurns{600, 0, 150, 725, 411, 400, 400, 20, 0, 20, 0};
const Input DifferentTurns{600, 100, 0, 725, 411, 400, 400, 40, 0, -40, 0};
// No field is zero here, so no symmetry can hide a mixed-up axis or sign.
const Input AllTurned{450, -80, 120, 600, 300, 250, 500, -25, 15, 35, -30};
// The rectangles are only 50 apart in x, with sides of very different proportions and strong
// turns, which gives strongly twisted strips.
const Input Steep{50, 300, -200, 900, 100, 80, 700, 40, -40, -40, 40};
// Mirror-alike with every strip plane, but a strip of each half is not convex, so that the
// diagonal its mirror is split along runs outside it: tall to low with the turns apart, and low
// to tall.
const Input TallToLow{723, 0, -50, 280, 1880, 280, 32.5f, -34.6f, 0, 34, 0};
const Input LowToTall{208, 0, -886, 49, 468, 49, 1779, -6.8f, 0, 17.3f, 0};

}  // namespace

namespace {

// The strips between two unturned rectangles, the second at (X, 0, 0).
struct Measured {
    RealTable e1{10}, e2{10}, a1{10}, a2{10};
};
Measured Strips(float A1, float B1, float A2, float B2, float X) {
    // The argument is the last index, not the count: 6 makes room for points 0 to 6.
    SpacePoints r1(6), r2(6);
    Flat(r1, A1, B1, 0);
    Flat(r2, A2, B2, X);
    Measured m;
    StripGeometry(6, PI, m.e1, m.e2, m.a1, m.a2, r1, r2);
    return m;
}

}  // namespace

// Equal rectangles facing each other have all rays along x and all edges across it, so every angle
// is a quarter turn, PI / 2 = 1.5708 in radians.
TEST(StripGeometry, EqualUnturnedRectanglesMeetTheirRaysSquare) {
    const Measured m = Strips(400, 300, 400, 300, 500);
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(m.a1(i), 1.5708f, 1e-5) << i;
        EXPECT_NEAR(m.a2(i), 1.5708f, 1e-5) << i;
    }
}

TEST(StripGeometry, EdgesOfThePresetRectangles) {
    const Measured m = Strips(725, 411, 400, 400, 600);
    // Edges 0, 2, 3 and 5 are half of side A, 725 / 2 = 362.5 and 400 / 2 = 200; edges 1 and 4 are
    // the full side B.
    const float side1[6] = {362.5, 411, 362.5, 362.5, 411, 362.5}, side2[6] = {200, 400, 200, 200, 400, 200};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(m.e1(i), side1[i]) << i;
        EXPECT_FLOAT_EQ(m.e2(i), side2[i]) << i;
    }
}

// With X = 0 the two equal rectangles coincide and every ray has length zero. An angle to such a
// ray is undefined and has to surface as the division error, not as a NaN in the tables.
TEST(StripGeometry, ARayOfLengthZeroIsARunTimeError) {
    try {
        Strips(400, 300, 400, 300, 0);
        FAIL() << "no run-time error";
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}

TEST(UnfoldTransition, EqualUnturnedRectanglesGiveAStraightBand) {
    Program p;
    Compute(p, {500, 0, 0, 400, 300, 400, 300});
    // The running sum of the edges 200, 300, 200, 200, 300, 200. Since the rays stay parallel,
    // both curves share these heights.
    const float ys[7] = {0, 200, 500, 700, 900, 1200, 1400};
    for (int i = 0; i <= 6; ++i) {
        EXPECT_NEAR(p.Curve1.x(i), 0, 0.01) << i;
        EXPECT_NEAR(p.Curve1.y(i), ys[i], 0.01) << i;
        EXPECT_NEAR(p.Curve2.x(i), 500, 0.01) << i;
        EXPECT_NEAR(p.Curve2.y(i), ys[i], 0.01) << i;
        EXPECT_NEAR(p.Ray(2 * i), 500, 0.01) << i;
    }
    // Each strip is a plain rectangle, so Pythagoras gives the diagonals: 500 by 200 makes 538.52
    // and 500 by 300 makes 583.09.
    const float diagonals[6] = {538.52f, 583.09f, 538.52f, 538.52f, 583.09f, 538.52f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.Ray(2 * i + 1), diagonals[i], 0.01) << i;
}

TEST(UnfoldTransition, PresetRaysAndDiagonals) {
    Program p;
    Compute(p, Presets);
    // Ray 1 runs from (0, 362.5, 205.5) to (600, 300, 200), and the root of 600² + 62.5² + 5.5² is
    // 603.27. Diagonal 0 runs from (0, 0, 205.5) to the same end and is 670.84 long.
    const float rays[7] = {608.30f, 603.27f, 603.27f, 608.30f, 654.93f, 654.93f, 608.30f};
    const float diagonals[6] = {670.84f, 726.87f, 654.93f, 608.30f, 770.28f, 757.59f};
    for (int i = 0; i <= 6; ++i) EXPECT_NEAR(p.Ray(2 * i), rays[i], 0.01) << i;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(p.Ray(2 * i + 1), diagonals[i], 0.01) << i;
}

// Pins the direction of positive turns. PHI = 10 moves the top middle (0, 0, 205.5) towards
// positive x, by 205.5 · sin 10° = 35.68. PSI = 5 moves the corner at y = 362.5 towards negative
// x, by 362.5 · sin 5° = 31.59.
TEST(UnfoldTransition, SignsOfTheTurns) {
    struct Case {
        Input in;
        int point;
        float x, y, z;
    } cases[] = {
        {{600, 100, 0, 725, 411, 400, 400, 10, 0, 0, 0}, 0, 35.68f, 0, 202.38f},
        {{600, 100, 0, 725, 411, 400, 400, 0, 5, 0, 0}, 1, -31.59f, 361.12f, 205.5f},
    };
    for (const Case& c : cases) {
        Program p;
        Compute(p, c.in);
        EXPECT_NEAR(p.Unfold.Rect1.x(c.point), c.x, 0.01) << Describe(c.in);
        EXPECT_NEAR(p.Unfold.Rect1.y(c.point), c.y, 0.01) << Describe(c.in);
        EXPECT_NEAR(p.Unfold.Rect1.z(c.point), c.z, 0.01) << Describe(c.in);
    }
    Program p;
    Compute(p, cases[0].in);
    // The stored radians carry the opposite sign to the typed degrees: 10 degrees become
    // -0.174533. Code that reads Radians has to reckon with this.
    EXPECT_NEAR(p.Turn.Radians.PHI1, -0.174533f, 1e-5);
}

// Unfolding may bend a strip along its diagonal but not stretch it. Each strip is two triangles,
// so the two rays, two edges and the diagonal fix its flat shape up to mirroring; the turning
// checks below rule out a triangle folded over onto its neighbour.
TEST(UnfoldTransition, EveryTriangleKeepsItsLengthsAndItsTurn) {
    for (const Input& in : {Presets, EqualTurns, DifferentTurns, AllTurned, Steep}) {
        Program p;
        Compute(p, in);
        const SpacePoints &r1 = p.Unfold.Rect1, &r2 = p.Unfold.Rect2;
        for (int j = 0; j < 6; ++j) {
            struct Side {
                const char* name;
                float space, plane;
            } sides[] = {
                {"ray j", Dist3(r1, j, r2, j), Dist2(p.Curve1, j, p.Curve2, j)},
                {"ray j+1", Dist3(r1, j + 1, r2, j + 1), Dist2(p.Curve1, j + 1, p.Curve2, j + 1)},
                {"edge of rectangle 1", Dist3(r1, j, r1, j + 1), Dist2(p.Curve1, j, p.Curve1, j + 1)},
                {"edge of rectangle 2", Dist3(r2, j, r2, j + 1), Dist2(p.Curve2, j, p.Curve2, j + 1)},
                {"diagonal", Dist3(r1, j, r2, j + 1), Dist2(p.Curve1, j, p.Curve2, j + 1)},
            };
            for (const Side& s : sides) EXPECT_NEAR(s.plane, s.space, 0.05) << s.name << " " << j << Describe(in);
            // Ray is checked against space as well as against the curves, with the rays in even
            // entries and the diagonals in odd ones.
            EXPECT_NEAR(p.Ray(2 * j + 1), sides[4].space, 0.05) << j << Describe(in);
            EXPECT_NEAR(p.Ray(2 * j), sides[0].space, 0.05) << j << Describe(in);
            // both triangles of the strip turn the same way as the first strip's frame
            EXPECT_GT(Turning(p, {true, j}, {false, j}, {false, j + 1}), 0) << j << Describe(in);
            EXPECT_GT(Turning(p, {true, j}, {false, j + 1}, {true, j + 1}), 0) << j << Describe(in);
        }
    }
}

// The second pass finds Unfold.Ready set and works in the tables of the first, so a value left
// over there would show. The comparison is exact, as the same input takes the same arithmetic.
TEST(UnfoldTransition, ASecondComputationGivesTheSameDevelopment) {
    Program p;
    Compute(p, AllTurned);
    const PlanePoints first1 = p.Curve1, first2 = p.Curve2;
    hl::run([&] {
        Store(p, AllTurned);
        ComputeDevelopment(p);
    });
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(p.Curve1.x(i), first1.x(i));
        EXPECT_EQ(p.Curve1.y(i), first1.y(i));
        EXPECT_EQ(p.Curve2.x(i), first2.x(i));
        EXPECT_EQ(p.Curve2.y(i), first2.y(i));
    }
}

namespace {

// How far the two halves are from being alike: the largest difference between a distance of two
// points of half 1 and that of their mirrors in half 2 (point k of a rectangle mirrors 6 - k).
float HalvesApart(const Program& p) {
    std::vector<Corner> half1;
    // Points 0 to 3 of both rectangles, eight in all. Point 3 belongs to both halves and is its
    // own mirror.
    for (int k = 0; k <= 3; ++k) half1.insert(half1.end(), {Corner{true, k}, Corner{false, k}});
    auto at = [&](Corner q) { return q.rect1 ? &p.Curve1 : &p.Curve2; };
    float worst = 0;
    for (const Corner& a : half1)
        for (const Corner& b : half1) {
            // Comparing distances between pairs needs no laying of one half over the other:
            // congruent halves agree in every pair, however they are placed or mirrored.
            const float d1 = Dist2(*at(a), a.k, *at(b), b.k), d2 = Dist2(*at(a), 6 - a.k, *at(b), 6 - b.k);
            worst = std::max(worst, std::fabs(d1 - d2));
        }
    return worst;
}

}  // namespace

TEST(EqualHalves, OnlyWhereTheHalvesAreDevelopedAlike) {
    const struct Case {
        Input in;
        bool alike;
    } cases[] = {
        {Presets, false},
        {{600, 0, 0, 725, 411, 400, 400}, true},
        {{600, 0, 150, 725, 411, 400, 400, 20, 0, 20, 0}, true},
        {{600, 0, 0, 725, 411, 400, 400, 30, 0, -30, 0}, false},
        {{600, 0, 0, 402, 411, 402, 400, 30, 0, -30, 0}, true},
        {{600, 0, 0, 725, 411, 400, 400, 0, 5, 0, 0}, false},
        {{600, 0, 0, 725, 411, 400, 400, 0, 0, 0, -5}, false},
        {DifferentTurns, false},
        {TallToLow, false},
        {LowToTall, false},
    };
    // The flag is held against the measured difference, which must be under 0.05 for alike halves
    // and over 1 for the others. The gap between the bounds keeps rounding from deciding a case.
    for (const Case& c : cases) {
        Program p;
        Compute(p, c.in);
        EXPECT_EQ(EqualHalves(p), c.alike) << Describe(c.in);
        if (c.alike) {
            EXPECT_LT(HalvesApart(p), 0.05) << Describe(c.in);
            EXPECT_NEAR(p.Area1, p.Area2, 1e-4 * p.Area1) << Describe(c.in);
        } else {
            EXPECT_GT(HalvesApart(p), 1) << Describe(c.in);
        }
    }
    Program p;
    Compute(p, cases[3].in);
    // Opposite turns of 30 degrees on unequal A sides leave the halves just 8.7 apart, small
    // beside the sides. The figure is pinned so that the case stays a near miss for EqualHalves.
    EXPECT_NEAR(HalvesApart(p), 8.7, 0.1);
}

TEST(ComputeDevelopment, HalfOutlinesRunAlongRectangle2AndBackAlongRectangle1) {
    for (const Input& in : {Presets, AllTurned}) {
        Program p;
        Compute(p, in);
        EXPECT_EQ(p.OutlineLast, 8);
        EXPECT_EQ(p.HalfLast, 3);
        for (int h = 1; h <= 2; ++h) {
            const PlanePoints& o = h == 1 ? p.Outline1 : p.Outline2;
            // The half's first point on either rectangle: 0 for half 1 and 3 for half 2.
            const int k0 = 3 * (h - 1);
            // A..D (D..G), then 3..0 (6..3), then the first letter again
            std::vector<Corner> expected;
            for (int j = 0; j <= 3; ++j) expected.push_back({false, k0 + j});
            for (int j = 3; j >= 0; --j) expected.push_back({true, k0 + j});
            expected.push_back({false, k0});
            for (int i = 0; i < 8; ++i) {
                const Corner a = expected[i], b = expected[i + 1];
                const PlanePoints &ca = a.rect1 ? p.Curve1 : p.Curve2, &cb = b.rect1 ? p.Curve1 : p.Curve2;
                // Nesting turns and shifts a half, so its coordinates differ from the curves. The
                // lengths between neighbouring points survive and show that the points come in the
                // expected order.
                EXPECT_NEAR(Dist2(o, i, o, i + 1), Dist2(ca, a.k, cb, b.k), 0.05) << h << " " << i << Describe(in);
            }
            EXPECT_EQ(o.x(8), o.x(0));
            EXPECT_EQ(o.y(8), o.y(0));
            // the nested half tables are the outline's points
            for (int j = 0; j <= 3; ++j) {
                EXPECT_EQ(p.HalfX2(h, j), o.x(j));
                EXPECT_EQ(p.HalfY2(h, j), o.y(j));
                // Rectangle 1 runs backwards in the outline: point 4 is the half's last number and
                // point 7 its first, hence 3 - j beside 4 + j.
                EXPECT_EQ(p.HalfX1(h, 3 - j), o.x(4 + j));
                EXPECT_EQ(p.HalfY1(h, 3 - j), o.y(4 + j));
            }
        }
    }
}

TEST(ComputeDevelopment, EachHalfOnItsSheetAndBothInTheDrawingArea) {
    for (bool mono : {false, true}) {
        for (const Input& in : {Presets, EqualTurns, DifferentTurns, AllTurned, Steep}) {
            Program p;
            Compute(p, in, mono);
            EXPECT_FLOAT_EQ(p.Display.PixelAspect, 2.35f);
            EXPECT_NEAR(p.SX / p.SY, 2.35, 1e-4);
            float widest = 0, highest = 0;
            for (int h = 1; h <= 2; ++h) {
                const PlanePoints& o = h == 1 ? p.Outline1 : p.Outline2;
                const PlanePoints& s = h == 1 ? p.Screen1 : p.Screen2;
                float minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
                for (int i = 0; i <= 8; ++i) {
                    minX = std::min(minX, o.x(i));
                    minY = std::min(minY, o.y(i));
                    maxX = std::max(maxX, o.x(i));
                    maxY = std::max(maxY, o.y(i));
                    EXPECT_GE(s.x(i), p.Display.BoxLeft - 0.01);
                    EXPECT_LE(s.x(i), p.Display.BoxLeft + p.Display.BoxWidth + 0.01);
                    EXPECT_GE(s.y(i), p.Display.BoxTop - 0.01);
                    EXPECT_LE(s.y(i), p.Display.BoxTop + p.Display.BoxHeight + 0.01);
                }
                // The outline has to touch both axes, so that its largest coordinates are at the
                // same time the width and height written in the sheet text.
                EXPECT_NEAR(minX, 0, 1e-3);
                EXPECT_NEAR(minY, 0, 1e-3);
                EXPECT_EQ(h == 1 ? p.Sheet1 : p.Sheet2,
                          pc::numText(pc::cint(maxX)) + "*" + pc::numText(pc::cint(maxY)));
                // Taken over both halves, because one pair of scales serves them both.
                widest = std::max(widest, (maxX)*p.SX);
                highest = std::max(highest, (maxY)*p.SY);
            }
            // the larger half fills the area in one direction
            EXPECT_TRUE(std::fabs(widest - p.Display.BoxWidth) < 0.01 ||
                        std::fabs(highest - p.Display.BoxHeight) < 0.01)
                << Describe(in);
        }
    }
}

namespace {

// Half h on its sheet: the strips' points are all the developed points there are.
sheet_check::Finding OnSheet(const Program& p, int h) {
    return sheet_check::HalfOnSheet(sheet_check::Chain(p.Curve1, 6), sheet_check::Chain(p.Curve2, 6), 6, p.HalfX1,
                                    p.HalfY1, p.HalfX2, p.HalfY2, h, h == 1 ? p.Sheet1 : p.Sheet2, false);
}

}  // namespace

TEST(ComputeDevelopment, EachHalfOnASheetNoLargerThanTheRuleTurnGives) {
    struct Case {
        Input in;
        pc::Bytes sheet1;
    } cases[] = {
        // the coarse box at 90 degrees rounds below the same box at 0, and the turns just past
        // 90 were never tried: half 1 lay on 471 x 1098; turned by 94 degrees it needs 13 % less
        // (thickness 20 taken off the sides)
        {{1, 0, 0, 770, 1038.5f, 770, 770, 0, 0, 0, 1.8f}, " 407* 1101"},
        {Presets, ""},
        {AllTurned, ""},
        {Steep, ""},
    };
    for (const Case& c : cases) {
        Program p;
        Compute(p, c.in);
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(OnSheet(p, h).fault, "") << h << Describe(c.in);
        // An empty sheet text means that no size is pinned for the case, which then rests on the
        // checker's findings alone.
        if (!c.sheet1.empty()) {
            EXPECT_EQ(p.Sheet1, c.sheet1) << Describe(c.in);
        }
    }
}

TEST(ComputeDevelopment, RandomHalvesOnTheirSheets) {
    // The fixed seed repeats the same inputs from run to run. The distribution's results are left
    // to the standard library, so another library may draw other shapes.
    std::mt19937 random(18);
    auto between = [&](float a, float b) {
        return std::round(std::uniform_real_distribution<float>(a, b)(random) * 10) / 10;
    };
    // About one turn in three is exactly zero, as are the offsets, so that partly symmetric inputs
    // come up among the general ones.
    auto turn = [&] { return random() % 3 == 0 ? 0.0f : between(-40, 40); };
    auto offset = [&] { return random() % 3 == 0 ? 0.0f : between(-800, 800); };
    int halves = 0, smaller = 0;
    for (int i = 0; i < 300; ++i) {
        // Braces evaluate their entries from left to right, so the draws go to the fields in this
        // order. An extra or moved draw changes all later inputs.
        Input in{between(1, 2500),
                 offset(),
                 offset(),
                 between(50, 2000),
                 between(50, 2000),
                 between(50, 2000),
                 between(50, 2000),
                 turn(),
                 turn(),
                 turn(),
                 turn()};
        Program p;
        Compute(p, in);
        for (int h = 1; h <= 2; ++h) {
            const sheet_check::Finding f = OnSheet(p, h);
            EXPECT_EQ(f.fault, "") << h << Describe(in);
            ++halves;
            // The factor keeps a difference due to rounding from counting as a smaller sheet.
            if (f.area < f.rule * 0.999) ++smaller;
            // on pieces of these shapes the two-degree grid comes close to the best turn
            EXPECT_LE(f.area, f.least * 1.1) << "input " << i << ", half " << h;
        }
    }
    // the turns past 0 and 90 do better than the rule's on some
    EXPECT_GT(smaller, 0);
}
