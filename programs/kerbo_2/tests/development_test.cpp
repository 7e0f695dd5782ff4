#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "headless.h"
#include "kerbo_2/development.h"
#include "kerbo_2/tests/cut_fixture.h"
#include "kerbo_2/tests/sheet_check.h"

using namespace kerbo_2;
namespace hl = pc::headless;

namespace {

constexpr float Pi = 3.1415926f;

// The inputs as the form leaves them: outside dimensions less the thickness, the small end's
// centre from the inclination and the offset.
struct Branch {
    // The brace lists in the tests fill these members by position, so a new member belongs at the
    // end and the order must stay. An empty list gives the presets.
    float D1 = 410, DZ = 222, LS = 500, VS = 0, BETA = 10, ALPHA = 80, Thickness = 2;
    int16_t T = 24;
    float D2Above = 0;  // how much wider than D1 the main body is at its far end
};

struct Outcome {
    float Xc, Yc, Zc, D1, D2, L, DZ, BETA, ALPHA, PI = Pi;
    int16_t T;
    Development r;
    DevelopmentOutcome outcome = DevelopmentOutcome::Developed;
    bool failed = false;  // no closed development
    int error = 0;        // a run-time error that ended the computation
    bool waited = false;  // the computation waited for a key
};

// A 640 by 200 screen with a drawing box of 450 by 100 at (95, 40). The pixel aspect of 2 is what
// makes the expected x scale twice the y scale.
DisplayProfile Colour() {
    DisplayProfile d;
    d.ScreenWidth = 640, d.ScreenHeight = 200, d.ScaleX = 1, d.ScaleY = 1, d.GraphicsMode = 2;
    d.CharHeight = 8, d.CharWidth = 8, d.BoxLeft = 95, d.BoxTop = 40, d.BoxWidth = 450, d.BoxHeight = 100;
    d.PixelAspect = 2, d.FormFeed = 12;
    return d;
}

Outcome Compute(const Branch& b, const pc::Bytes& keys = "") {
    Outcome u;
    u.L = 10000;
    const float a = b.ALPHA * Pi / 180;
    u.Xc = std::sin(a) * b.LS;
    u.Yc = u.L / 2 + std::cos(a) * b.LS;
    u.Zc = b.VS;
    u.DZ = b.DZ - b.Thickness;
    u.D1 = b.D1 - b.Thickness;
    u.D2 = u.D1 + b.D2Above;
    u.BETA = b.BETA;
    u.ALPHA = b.ALPHA;
    u.T = b.T;
    AllocateResults(u.r, u.T);
    hl::reset();
    hl::keys(keys);
    const DisplayProfile d = Colour();
    auto result = hl::run([&] {
        try {
            u.outcome = ComputeDevelopment(u.Xc, u.Yc, u.Zc, u.D1, u.D2, u.L, u.DZ, u.BETA, u.ALPHA, u.T, u.PI, u.r, d);
            u.failed = u.outcome == DevelopmentOutcome::NoClosedDevelopment;
        } catch (const pc::RunError& e) {
            u.error = e.number;
        }
    });
    u.waited = result.scriptExhausted;
    return u;
}

using cut_test::Dist2;

// The computation drew nothing and read no key.
bool NothingShown() {
    for (int row = 1; row <= 25; ++row)
        if (hl::screen().row(row) != pc::Bytes(80, ' ')) return false;
    return hl::waits().empty();
}

// Signed area, counter-clockwise positive with y pointing up.
double SignedArea(const PlanePoints& p, int n) {
    // Sums the cross products of neighbouring points, which is twice the area. It relies on point
    // n repeating point 0 to close the outline. The unit square run counter-clockwise sums to 2
    // and gives 1; run the other way it gives -1.
    double s = 0;
    for (int i = 0; i < n; ++i) s += double(p.x(i)) * p.y(i + 1) - double(p.x(i + 1)) * p.y(i);
    return s / 2;
}

// Each segment must have its ends strictly on opposite sides of the other's line. A mere touch or
// an overlap along one line gives a zero and does not count. For (0,0)-(2,2) and (0,2)-(2,0) the
// four values are -4, 4, 4 and -4, so they cross.
bool SegmentsCross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    auto side = [](float px, float py, float qx, float qy, float rx, float ry) {
        return (double(qx) - px) * (double(ry) - py) - (double(qy) - py) * (double(rx) - px);
    };
    const double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Compares each pair of sides that are not neighbours, which is why j starts at i + 2. Side i runs
// from point i to point i + 1, and point n must repeat point 0.
bool SelfCrossing(const PlanePoints& p, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            // The first and last side are neighbours too, as they meet in the closing point.
            if (i == 0 && j == n - 1) continue;
            if (SegmentsCross(p.x(i), p.y(i), p.x(i + 1), p.y(i + 1), p.x(j), p.y(j), p.x(j + 1), p.y(j + 1)))
                return true;
        }
    return false;
}

// Branches that develop: the presets, tilted and offset ones, the mirrored inclinations and
// cones wider than their inclination (generators parallel to or running away from x = 0).
const Branch Developing[] = {
    {},
    {410, 222, 500, 30, 5, 60, 2, 24},
    {410, 222, 500, -50, 5, 120, 2, 48},
    {410, 222, 500, 0, 10, -80, 2, 24},
    {410, 222, 500, 50, 5, -45, 3, 96},
    {300, 100, 400, 20, 0, 70, 2, 8},
    {410, 222, 500, 0, -20, 80, 2, 24},  // narrowing towards the pipe, apex beyond it
    {1000, 400, 520, 0, 40, 90, 2, 28},  // the developed generators turn through a right angle
    {1000, 300, 520, 0, 45, -90, 2, 28},
};

}  // namespace

TEST(Development, PresetsGiveFortyEightFinePointsAndTwentyFourDivisions) {
    Outcome u = Compute({});
    ASSERT_FALSE(u.failed);
    EXPECT_FLOAT_EQ(u.DZ, 220);
    EXPECT_EQ(u.r.Strips.n, 48);
    EXPECT_NEAR(u.BETA, 10 * Pi / 180, 1e-7);  // radians afterwards
    EXPECT_NEAR(u.ALPHA, 80 * Pi / 180, 1e-7);
    // the first generator lies on the x axis
    EXPECT_EQ(u.r.CutPoints.x(0), 0);
    EXPECT_EQ(u.r.CutPoints.y(0), 0);
    EXPECT_EQ(u.r.RimPoints.x(0), u.r.Strips.Gen(0));
    EXPECT_EQ(u.r.RimPoints.y(0), 0);
    EXPECT_EQ(u.r.Ray(0), u.r.Strips.Gen(0));
    // the rim length of one division: two fine edges of the rim circle of 220 mm
    EXPECT_NEAR(u.r.TL, 2 * 220 * std::sin(Pi / 48) * 2 / 2, 1e-3);
    EXPECT_NEAR(u.r.TL, 220 * Pi / 24, 0.1);
    EXPECT_EQ(u.r.HalfLast, 12);
    EXPECT_EQ(u.r.OutlineLast, 26);
    EXPECT_EQ(u.outcome, DevelopmentOutcome::Developed);
    EXPECT_TRUE(NothingShown());  // the menu shows the wait screen
}

TEST(Development, FinePointCountIsAMultipleOfTheDivisions) {
    // clang-format off: a case a row
    struct Case {
        float DZ, BETA;
        int16_t T, n;
    } cases[] = {
        {222, 10, 24, 48},
        {1002.7f, 0, 24, 96},  // 157 points cut to 100, then lowered to 96
        {1002.7f, 0, 8, 96},
        {1002.7f, 0, 20, 100},
        {66, 0, 96, 96},       // 10 points raised to 96
        {66, 0, 8, 16},
        {222, -2, 12, 36},     // the small end is the larger circle (narrowing, its apex beyond the pipe)
    };
    // clang-format on
    for (const auto& c : cases) {
        Branch b;
        b.D1 = 3000, b.LS = 3000, b.DZ = c.DZ, b.BETA = c.BETA, b.T = c.T, b.ALPHA = 90, b.Thickness = 0;
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed) << c.DZ;
        EXPECT_EQ(u.r.Strips.n, c.n) << c.DZ << " " << c.T;
    }
}

TEST(Development, StripTrianglesKeepTheirLengthsFromSpace) {
    for (const Branch& b : Developing) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed) << b.ALPHA << " " << b.BETA;
        // An error or a wait leaves failed false, so without these two checks the strips of an
        // unfinished run would be compared.
        ASSERT_EQ(u.error, 0) << b.ALPHA << " " << b.BETA << " " << b.VS;
        ASSERT_FALSE(u.waited) << b.ALPHA << " " << b.BETA << " " << b.VS;
        std::ostringstream what;
        what << ", alpha " << b.ALPHA << ", beta " << b.BETA << ", VS " << b.VS;
        cut_test::ExpectStripSidesAsInSpace(u.r.Strips, what.str());
    }
}

TEST(Development, CutCurveLiesOnTheMainPipeAndOnTheGenerators) {
    for (const Branch& b : Developing) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed);
        StripWork& w = u.r.Strips;
        for (int i = 0; i <= w.n; ++i) {
            // The pipe's axis is y, so x and z give the distance from it. D1 in the outcome is
            // already reduced, which makes the radius 204 for the presets, and D2 equals D1 in
            // these cases, so the radius is the same all along the pipe.
            EXPECT_NEAR(std::hypot(w.Cut3.x(i), w.Cut3.z(i)), u.D1 / 2, 0.01) << i << " alpha " << b.ALPHA;
            // on the branch side of the pipe
            EXPECT_GT(w.Cut3.x(i) * u.Xc, 0) << i << " alpha " << b.ALPHA;
        }
    }
}

TEST(Development, OutlinesArePositiveAndPlain) {
    for (const Branch& b : Developing) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed);
        for (const PlanePoints* o : {&u.r.Outline1, &u.r.Outline2}) {
            // A positive sign means both halves run counter-clockwise. The reported area is then
            // compared with this independent sum, within one part in ten thousand.
            const double a = SignedArea(*o, u.r.OutlineLast);
            EXPECT_GT(a, 0) << "alpha " << b.ALPHA << " beta " << b.BETA;
            EXPECT_NEAR(std::fabs(a), o == &u.r.Outline1 ? u.r.Area1 : u.r.Area2, std::fabs(a) * 1e-4);
            EXPECT_FALSE(SelfCrossing(*o, u.r.OutlineLast)) << "alpha " << b.ALPHA << " beta " << b.BETA;
        }
    }
}

TEST(Development, FittedSheetIsNoLargerThanTheUnturnedHalf) {
    for (const Branch& b : Developing) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed);
        const int M = u.r.HalfLast;
        for (int h = 1; h <= 2; ++h) {
            // the unturned half: rim and cut curve of the division points of half h
            float minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
            // With M = 12, half 1 takes divisions 0..12 and half 2 takes 12..24; the middle
            // generator bounds both.
            for (int i = (h - 1) * M; i <= h * M; ++i)
                for (const PlanePoints* c : {&u.r.CutPoints, &u.r.RimPoints}) {
                    minX = std::min(minX, c->x(i)), maxX = std::max(maxX, c->x(i));
                    minY = std::min(minY, c->y(i)), maxY = std::max(maxY, c->y(i));
                }
            const float box = h == 1 ? u.r.BoxArea1 : u.r.BoxArea2;
            // The unturned position is one of the possible turns, so a fitted box must not exceed
            // it. The factor only leaves room for float rounding.
            EXPECT_LE(box, (maxX - minX) * (maxY - minY) * 1.0001f) << "half " << h << " alpha " << b.ALPHA;
            const pc::Bytes& sheet = h == 1 ? u.r.Sheet1 : u.r.Sheet2;
            EXPECT_EQ(sheet.find('*') != pc::Bytes::npos, true);
        }
    }
}

TEST(Development, HalvesInSheetPositionAndOnTheScreen) {
    Outcome u = Compute({});
    const Development& r = u.r;
    const int M = r.HalfLast;
    const DisplayProfile d = Colour();
    float maxW = 0, maxH = 0;
    for (int h = 1; h <= 2; ++h) {
        const PlanePoints& o = h == 1 ? r.Outline1 : r.Outline2;
        const PlanePoints& s = h == 1 ? r.Screen1 : r.Screen2;
        EXPECT_EQ(o.x(r.OutlineLast), o.x(0));
        EXPECT_EQ(o.y(r.OutlineLast), o.y(0));
        for (int i = 0; i <= M; ++i) {
            EXPECT_EQ(r.RimHalfX(h, i), o.x(i));
            EXPECT_EQ(r.RimHalfY(h, i), o.y(i));
            EXPECT_EQ(r.CutHalfX(h, M - i), o.x(M + 1 + i));
            EXPECT_EQ(r.CutHalfY(h, M - i), o.y(M + 1 + i));
            // the generators keep their developed lengths in the sheet position
            EXPECT_NEAR(Dist2(r.CutHalfX(h, i), r.CutHalfY(h, i), r.RimHalfX(h, i), r.RimHalfY(h, i)),
                        r.Ray(2 * ((h - 1) * M + i)), 0.01);
        }
        for (int i = 0; i <= r.OutlineLast; ++i) {
            EXPECT_GE(o.x(i), -1e-3);
            EXPECT_GE(o.y(i), -1e-3);
            EXPECT_FLOAT_EQ(s.x(i), o.x(i) * r.SX + d.BoxLeft);
            EXPECT_FLOAT_EQ(s.y(i), o.y(i) * r.SY + d.BoxTop);
            maxW = std::max(maxW, s.x(i) - d.BoxLeft);
            maxH = std::max(maxH, s.y(i) - d.BoxTop);
        }
    }
    // the larger sheet fills the drawing area in one direction (to the rounding of its listed
    // size), at the pixel aspect of 2
    EXPECT_FLOAT_EQ(r.SX, r.SY * 2);
    double sheetW = 0, sheetH = 0;
    for (const pc::Bytes* sheet : {&r.Sheet1, &r.Sheet2}) {
        double w = 0, h = 0;
        ASSERT_TRUE(sheet_check::ListedSize(*sheet, w, h)) << *sheet;
        sheetW = std::max(sheetW, w), sheetH = std::max(sheetH, h);
    }
    EXPECT_TRUE(std::fabs(sheetW * r.SX - d.BoxWidth) <= 0.5 * r.SX + 0.01 ||
                std::fabs(sheetH * r.SY - d.BoxHeight) <= 0.5 * r.SY + 0.01);
    EXPECT_LE(maxW, d.BoxWidth + 0.01);
    EXPECT_LE(maxH, d.BoxHeight + 0.01);
}

TEST(Development, ListedLengthsAreThoseOfTheDevelopment) {
    Outcome u = Compute({});
    const Development& r = u.r;
    for (int k = 0; k < u.T; ++k) {
        EXPECT_FLOAT_EQ(r.ChordLen(k),
                        Dist2(r.CutPoints.x(k), r.CutPoints.y(k), r.CutPoints.x(k + 1), r.CutPoints.y(k + 1)));
        EXPECT_FLOAT_EQ(r.Ray(2 * k + 1),
                        Dist2(r.CutPoints.x(k), r.CutPoints.y(k), r.RimPoints.x(k + 1), r.RimPoints.y(k + 1)));
    }
    for (int k = 0; k <= u.T; ++k)
        EXPECT_FLOAT_EQ(r.Ray(2 * k), Dist2(r.CutPoints.x(k), r.CutPoints.y(k), r.RimPoints.x(k), r.RimPoints.y(k)));
    // A: from the middle of the pipe to the cut point a quarter of the circle before the end
    EXPECT_FLOAT_EQ(r.A, std::fabs(5000 - r.Strips.Cut3.y(36)));
}

TEST(Development, MirroredInclinationGivesTheMirroredDevelopment) {
    // -alpha is the mirror image of +alpha in x with the circle run the other way round, so its
    // division i is division T - i of +alpha
    const Branch cases[] = {
        {},
        {410, 222, 500, 30, 5, 60, 2, 24},
        {410, 222, 500, -50, 5, 120, 2, 48},
        {1000, 300, 520, 0, 45, 90, 2, 28},
    };
    for (const Branch& c : cases) {
        Outcome plus = Compute(c);
        Branch m = c;
        m.ALPHA = -c.ALPHA;
        Outcome minus = Compute(m);
        ASSERT_TRUE(!plus.failed && !plus.waited && plus.error == 0);
        ASSERT_TRUE(!minus.failed && !minus.waited && minus.error == 0) << c.ALPHA;
        const int T = plus.T;
        for (int i = 0; i <= T; ++i)
            EXPECT_NEAR(minus.r.Ray(2 * i), plus.r.Ray(2 * (T - i)), 0.05) << c.ALPHA << " " << i;
        for (int i = 0; i < T; ++i) EXPECT_NEAR(minus.r.ChordLen(i), plus.r.ChordLen(T - 1 - i), 0.05) << i;
        EXPECT_NEAR(minus.r.Area1, plus.r.Area2, plus.r.Area2 * 1e-4);
        EXPECT_NEAR(minus.r.Area2, plus.r.Area1, plus.r.Area1 * 1e-4);
        EXPECT_NEAR(minus.r.TL, plus.r.TL, 1e-3);
    }
}

// An upright generator has no difference in x, so its direction cannot be had from a slope dy/dx.
// Both upright directions are tried, as the next strip must go to opposite sides.
TEST(UnrollStrips, GeneratorPointingStraightUpOrDown) {
    // Strip 0 puts generator 1 upright; strip 1 is a rectangle 1 wide, so generator 2 lies
    // parallel to generator 1, one to the side, and the strips do not fold back.
    struct Case {
        float rimY1, cutX2, cutY2, rimX2, rimY2;
    } cases[] = {
        {2, 1, 0, 1, 2},      // generator 1 points up: strip 1 goes to the left
        {-2, 3, 0, 3, -2},    // points down: to the right
    };
    for (const auto& c : cases) {
        StripWork w;
        w.n = 2;
        w.Gen = RealTable(5);
        w.StripX = CornerTable(12);
        w.StripY = CornerTable(12);
        w.FineCutX = RealTable(12), w.FineCutY = RealTable(12), w.FineRimX = RealTable(12), w.FineRimY = RealTable(12);
        w.Gen(0) = 2;
        w.StripX(1, 1) = 2, w.StripY(1, 1) = 0;
        w.StripX(1, 2) = 2, w.StripY(1, 2) = c.rimY1;
        // Strip 1 is given in its own frame, with generator 1 along its x axis, from (0, 0) to (2,
        // 0), and generator 2 one higher in y. Laid against generator 1 from (2, 0) up to (2, 2),
        // that y axis points left and cut point 2 lands at (1, 0). With generator 1 pointing down
        // it points right and gives (3, 0).
        w.StripX(2, 1) = 0, w.StripY(2, 1) = 1;
        w.StripX(2, 2) = 2, w.StripY(2, 2) = 1;
        UnrollStrips(w, Pi);
        EXPECT_NEAR(w.FineCutX(2), c.cutX2, 1e-6) << c.rimY1;
        EXPECT_NEAR(w.FineCutY(2), c.cutY2, 1e-6) << c.rimY1;
        EXPECT_NEAR(w.FineRimX(2), c.rimX2, 1e-6) << c.rimY1;
        EXPECT_NEAR(w.FineRimY(2), c.rimY2, 1e-6) << c.rimY1;
    }
}

TEST(Development, NoClosedDevelopment) {
    struct Case {
        const char* why;
        Branch b;
    } cases[] = {
        {"generators pass the pipe", {410, 222, 500, 200, 40, 80, 2, 24}},
        {"apex between the small end and the pipe", {410, 222, 500, 0, -30, 80, 2, 24}},
        {"apex at the most negative cone", {410, 222, 500, 0, -80, 80, 2, 24}},
        {"apex, mirrored", {410, 222, 500, 0, -30, -80, 2, 24}},
        {"cone opening away from the pipe", {410, 222, 500, 0, 75, 20, 2, 24}},
    };
    for (const auto& c : cases) {
        Outcome u = Compute(c.b, "x");
        EXPECT_TRUE(u.failed) << c.why;
        EXPECT_TRUE(NothingShown()) << c.why;  // the menu shows the message
        EXPECT_EQ(u.r.Sheet1, "") << c.why;
        EXPECT_EQ(u.r.SX, 0) << c.why;
        EXPECT_EQ(u.r.OutlineLast, 0) << c.why;
    }
}

TEST(Development, WideningMainBodyIsToldAndStillDeveloped) {
    struct Case {
        float above;
        bool told;
    } cases[] = {{0, false}, {2, true}};
    for (const auto& c : cases) {
        Branch b;
        b.D2Above = c.above;
        Outcome u = Compute(b);
        EXPECT_FALSE(u.failed) << c.above;
        EXPECT_EQ(u.error, 0) << c.above;
        // once for every generator cut, told by the menu
        EXPECT_EQ(u.r.Notes.WideningBody, c.told ? u.r.Strips.n + 1 : 0) << c.above;
        EXPECT_FALSE(u.r.Notes.OddDivisions) << c.above;
        EXPECT_TRUE(NothingShown()) << c.above;
        EXPECT_FALSE(u.r.Sheet1.empty()) << c.above;
    }
    // a generator that passes the main body ends the cuts: the generators after it are not told
    Branch passing{410, 222, 500, 200, 40, 80, 2, 24};
    passing.D2Above = 2;
    Outcome u = Compute(passing);
    ASSERT_TRUE(u.failed);
    EXPECT_GE(u.r.Notes.WideningBody, 1);
    EXPECT_LE(u.r.Notes.WideningBody, u.r.Strips.n);
}

TEST(Development, OddDivisionsGiveNoHalves) {
    Branch b;
    b.T = 25;
    Outcome u = Compute(b);
    EXPECT_EQ(u.outcome, DevelopmentOutcome::HalvesUneven);
    EXPECT_EQ(u.error, 0);
    EXPECT_TRUE(u.r.Notes.OddDivisions);
    EXPECT_EQ(u.r.OutlineLast, 0);  // no half
    EXPECT_EQ(u.r.Sheet1, "");
    EXPECT_TRUE(NothingShown());
}

TEST(Development, DegenerateGeometryIsARunTimeError) {
    struct Case {
        const char* why;
        Branch b;
    } cases[] = {
        {"no fine point on circles below 20 mm", {410, 3, 500, 0, 0, 80, 1, 24}},
        {"nor on a narrowing one", {410, 7, 500, 0, -1, 80, 1, 24}},
    };
    for (const auto& c : cases) {
        // Less the thickness of 1, the small ends are 2 and 6 mm across, about 6.3 and 18.8 mm
        // round, both short of the 20 mm needed for a single fine point.
        Outcome u = Compute(c.b);
        EXPECT_NE(u.error, 0) << c.why;
        EXPECT_FALSE(u.failed) << c.why;
    }
}

TEST(Development, AcceptedInputsNeverGiveInfinityOrNotANumber) {
    // Inputs at the edges of what the forms accept: the computation completes with finite
    // values, ends with no closed development, or raises a run-time error.
    int completed = 0, open = 0, errors = 0;
    for (float D1 : {10.0f, 410.0f, 5000.0f, 999999.0f})
        for (float DZ : {1.0f, 222.0f, 999999.0f})
            for (float ALPHA : {-160.0f, -90.0f, -20.0f, 20.0f, 45.0f, 160.0f})
                for (float BETA : {-80.0f, -10.0f, 0.0f, 10.0f, 80.0f})
                    for (float vsPart : {-1.0f, 0.0f, 0.5f})
                        for (float lsMore : {0.01f, 1000.0f})
                            for (int16_t T : {int16_t(8), int16_t(96)}) {
                                const float thickness = std::min({0.5f, DZ / 2, D1 / 2});
                                const float a = ALPHA * Pi / 180;
                                float LS = std::max(D1 / 2, D1 / (std::sin(a) * 2) + std::cos(a) * DZ / 2) + lsMore;
                                LS = std::min(LS, 999999.0f);
                                Branch b{D1, DZ, LS, vsPart * D1 / 2, BETA, ALPHA, thickness, T};
                                Outcome u = Compute(b, "x");
                                if (u.error != 0) {
                                    ++errors;
                                    // no fine point on a circle below 20 mm, or numbers past 16 bits
                                    EXPECT_TRUE(u.error == pc::ErrDivisionByZero || u.error == pc::ErrOverflow)
                                        << u.error << ": " << D1 << " " << DZ << " " << ALPHA << " " << BETA;
                                    continue;
                                }
                                if (u.failed) {
                                    ++open;
                                    continue;
                                }
                                ASSERT_FALSE(u.waited);
                                ++completed;
                                const Development& r = u.r;
                                auto finite = [](float v) { return std::isfinite(v); };
                                bool ok = finite(r.TL) && finite(r.A) && finite(r.SX) && finite(r.SY);
                                for (int k = 0; k <= 2 * T; ++k) ok = ok && finite(r.Ray(k));
                                for (int k = 0; k < T; ++k) ok = ok && finite(r.ChordLen(k));
                                for (int k = 0; k <= r.OutlineLast; ++k)
                                    ok = ok && finite(r.Outline1.x(k)) && finite(r.Outline1.y(k)) &&
                                         finite(r.Outline2.x(k)) && finite(r.Outline2.y(k)) && finite(r.Screen1.x(k)) &&
                                         finite(r.Screen2.y(k));
                                EXPECT_TRUE(ok) << D1 << " " << DZ << " " << ALPHA << " " << BETA << " " << vsPart
                                                << " " << LS << " " << T;
                                // and a plain pattern, not one that crosses itself
                                EXPECT_FALSE(SelfCrossing(r.Outline1, r.OutlineLast) ||
                                             SelfCrossing(r.Outline2, r.OutlineLast))
                                    << D1 << " " << DZ << " " << ALPHA << " " << BETA << " " << vsPart << " " << LS
                                    << " " << T;
                            }
    EXPECT_GT(completed, 100);
    EXPECT_GT(open, 100);
    EXPECT_GT(errors, 100);
}

TEST(Development, HalfSheetsAreNearTheirBestTurn) {
    // A narrow half whose best turn is a few degrees below 0; the fitted box is compared with the
    // smallest box over every whole degree of turn of the fitted outline.
    const Branch cases[] = {
        {.D1 = 1229, .DZ = 368.5, .LS = 614.8, .VS = 0, .BETA = 2.9, .ALPHA = 90, .Thickness = 3, .T = 76},
        {},
    };
    for (const Branch& b : cases) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed);
        for (int h = 1; h <= 2; ++h) {
            const PlanePoints& o = h == 1 ? u.r.Outline1 : u.r.Outline2;
            double least = 1e30;
            for (int deg = 0; deg < 90; ++deg) {
                const double t = deg * 3.14159265358979 / 180;
                double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
                for (int k = 0; k <= u.r.OutlineLast; ++k) {
                    const double x = o.x(k) * std::cos(t) + o.y(k) * std::sin(t);
                    const double y = -o.x(k) * std::sin(t) + o.y(k) * std::cos(t);
                    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                    maxY = std::max(maxY, y);
                }
                least = std::min(least, (maxX - minX) * (maxY - minY));
            }
            const float box = h == 1 ? u.r.BoxArea1 : u.r.BoxArea2;
            EXPECT_LE(box, least * 1.05) << "half " << h << " D1 " << b.D1;
        }
    }
}

TEST(Development, EveryDevelopedPointOnASheetNoLargerThanTheRuleTurnGives) {
    // the branches that develop, and large ones at coarse divisions, where up to twelve fine
    // points lie between two divisions and the curves bulge past the divisions' box
    std::vector<Branch> cases(std::begin(Developing), std::end(Developing));
    cases.push_back({3000, 1200, 2500, 0, 5, 90, 2, 8});
    cases.push_back({2000, 1500, 1800, 0, 0, 60, 2, 8});
    cases.push_back({4000, 1000, 3000, 500, 3, 75, 2, 12});
    for (const Branch& b : cases) {
        Outcome u = Compute(b);
        ASSERT_FALSE(u.failed || u.waited || u.error != 0) << b.D1 << " " << b.DZ << " " << b.ALPHA;
        for (int h = 1; h <= 2; ++h)
            EXPECT_EQ(sheet_check::HalfOnSheet(u.r, h).fault, "")
                << b.D1 << " " << b.DZ << " " << b.ALPHA << " " << b.T << ", half " << h;
    }
}

TEST(Development, RandomHalvesOnTheirSheets) {
    // branches of shop sizes, inclined either way, offset and widening or narrowing a little
    std::mt19937 random(18);
    auto between = [&](float a, float b) {
        return std::round(std::uniform_real_distribution<float>(a, b)(random) * 10) / 10;
    };
    int halves = 0, smaller = 0;
    for (int tried = 0; halves < 400 && tried < 3000; ++tried) {
        Branch b;
        b.D1 = between(100, 3000);
        b.DZ = between(30, b.D1 * 0.9f);
        b.ALPHA = between(20, 160) * (random() % 2 == 0 ? 1 : -1);
        b.BETA = between(-10, 25);
        b.VS = random() % 3 == 0 ? 0 : between(-1, 1) * (b.D1 - b.DZ) / 2;
        const float a = b.ALPHA * Pi / 180;
        b.LS = std::round(std::max(b.D1 / 2, b.D1 / (std::sin(a) * 2) + std::cos(a) * b.DZ / 2) + between(10, 1500));
        b.Thickness = 2;
        b.T = static_cast<int16_t>(4 * (2 + random() % 23));
        Outcome u = Compute(b, "x");
        if (u.failed || u.waited || u.error != 0) continue;
        for (int h = 1; h <= 2; ++h) {
            const sheet_check::Finding f = sheet_check::HalfOnSheet(u.r, h);
            EXPECT_EQ(f.fault, "") << b.D1 << " " << b.DZ << " " << b.LS << " " << b.VS << " " << b.BETA << " "
                                   << b.ALPHA << " " << b.T << ", half " << h;
            ++halves;
            if (f.area < f.rule * 0.999) ++smaller;
            // on pieces of these shapes the two-degree grid comes close to the best turn
            EXPECT_LE(f.area, f.least * 1.1) << "input " << tried << ", half " << h;
        }
    }
    EXPECT_EQ(halves, 400);
    EXPECT_GT(smaller, 0);
}
