#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "kerbo_2/tests/sheet_check.h"
#include "kerbo_3/tests/fixture.h"

using namespace kerbo_3_test;
using kerbo_2::RootCandidates;
using kerbo_2::StripWork;

namespace {

bool ShowedNoDevelopment() {
    for (const auto& w : hl::waits())
        if (w.text(12, 20, 41) == pc::cp(NoDevelopment)) return true;
    return false;
}

// Radius of the main cone at height y, from the mean diameters the computation was given.
float ConeRadius(const kerbo_3::Program& p, float y) {
    return p.Mean.DK1 / 2 - y * (p.Mean.DK1 - p.Mean.DK2) / (2 * p.H);
}

std::string Describe(const Typed& t) {
    std::string s;
    for (const pc::Bytes* v : {&t.DK1, &t.DK2, &t.H, &t.YH, &t.DZ, &t.LS, &t.VS, &t.BETA, &t.ALPHA, &t.T})
        s += (v->empty() ? "-" : *v) + " ";
    return s + "s " + (t.Thickness.empty() ? "-" : t.Thickness);
}

// Inputs that develop: the presets, the branch meeting the cone below its foot, tilted and offset
// branches, the mirrored inclinations (generators running away from x = 0 as well), a steep
// branch, heights beyond the main body's ends, a narrowing branch on a steep cone.
const Typed Developing[] = {
    {},
    {.YH = "60"},
    {.YH = "400", .DZ = "120", .VS = "40", .BETA = "8", .ALPHA = "60"},
    {.YH = "200", .DZ = "150", .VS = "-30", .BETA = "3", .ALPHA = "120", .T = "48"},
    {.ALPHA = "-75"},
    {.YH = "60", .DZ = "150", .VS = "40", .BETA = "6", .ALPHA = "-100", .T = "8"},
    {.YH = "500", .DZ = "100", .LS = "600", .BETA = "5", .ALPHA = "25"},
    {.YH = "800", .DZ = "150"},
    {.YH = "-40"},
    {.DK1 = "1000", .DK2 = "200", .H = "600", .YH = "250", .DZ = "150", .BETA = "-5", .ALPHA = "90", .T = "96"},
    // a short wide cone: the developed generators turn past the upright, both ways round
    {.DK1 = "1000",
     .DK2 = "990",
     .H = "600",
     .YH = "300",
     .DZ = "400",
     .LS = "520",
     .BETA = "40",
     .ALPHA = "90",
     .T = "28"},
    {.DK1 = "1000",
     .DK2 = "990",
     .H = "600",
     .YH = "300",
     .DZ = "400",
     .LS = "520",
     .BETA = "40",
     .ALPHA = "-90",
     .T = "28"},
    // generators nearly parallel to those of the main cone
    {.DK1 = "2156",
     .DK2 = "1077",
     .H = "999",
     .YH = "1038",
     .DZ = "59.7",
     .LS = "1512.5",
     .VS = "0",
     .BETA = "7.3",
     .ALPHA = "33.7",
     .T = "92",
     .Thickness = "3"},
    // a narrowing branch whose generators come closest to the main axis behind the small end
    {.DK1 = "964",
     .DK2 = "611",
     .H = "1176",
     .YH = "874",
     .DZ = "318.2",
     .LS = "853.4",
     .VS = "178.3",
     .BETA = "-25.5",
     .ALPHA = "-23.6",
     .T = "8",
     .Thickness = "1"},
    // steep generators, one with its small end right beside its point nearest the main axis
    {.DK1 = "2156",
     .DK2 = "1077",
     .H = "999",
     .YH = "300",
     .DZ = "162",
     .LS = "839",
     .VS = "-970",
     .BETA = "7.3",
     .ALPHA = "-23.6",
     .T = "8"},
};

}  // namespace

TEST(ConeEntryRoot, TheRootNearestTheSmallEndOnTheConeItself) {
    // radius at the point of root t: R1 - TanDelta * (Cy + m t). The small end P lies at t = Tp;
    // going towards the main body t falls (Forward -1, P beyond the point nearest the axis) or
    // grows (Forward 1, that point behind P).
    struct Case {
        const char* what;
        RootCandidates c;
        std::optional<float> t;
    } cases[] = {
        {"both on the cone: the larger", {-50, 80, 200, 0.1f, 300, 0, 0, 400, -1}, 80},
        {"order of the roots does not matter", {80, -50, 200, 0.1f, 300, 0, 0, 400, -1}, 80},
        {"the larger beyond the apex", {40, 90, 200, 0.1f, 1000, 20, 0, 400, -1}, 40},  // 200 - (1000 + 1800) / 10 < 0
        {"above R1 below the foot", {-190, 230, 200, 0.1f, -100, -1, 0, 400, -1}, 230},
        {"both beyond the apex", {-30, 30, 200, 0.1f, 2500, 0, 0, 400, -1}, std::nullopt},
        {"a double root at the apex itself", {0, 0, 200, 0.1f, 2000, 0, 0, 400, -1}, 0},
        {"cylinder: the larger", {-100, 100, 100, 0, 5000, 0, 0, 400, -1}, 100},
        {"the larger behind the small end", {-50, 80, 200, 0.1f, 300, 0, 300, 60, -1}, -50},
        {"both behind the small end", {-50, 80, 200, 0.1f, 300, 0, 0, -60, -1}, std::nullopt},
        {"nearest point behind: the smaller", {500, 900, 300, 0.1f, 100, -0.2f, 300, 200, 1}, 500},
        {"nearest point behind, the smaller beyond the apex", {500, 900, 300, 0.1f, 5000, -3, 0, 200, 1}, 900},
        {"nearest point behind, the smaller behind P", {500, 900, 300, 0.1f, 100, -0.2f, 0, 700, 1}, 900},
        // P at horizontal distance 10 from its nearest point, 50 from the axis, where the radius is 200
        {"the small end inside the cone", {-150, 150, 200, 0, 300, 0, 49, 10, -1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> t = kerbo_3::ConeEntryRoot(c.c);
        EXPECT_EQ(t.has_value(), c.t.has_value()) << c.what;
        if (t && c.t) {
            EXPECT_EQ(*t, *c.t) << c.what;
        }
    }
}

TEST(ConeEntryRoot, AgreesWithTheRootNotAboveR1WhereThatFindsTheCone) {
    // the presets never dip below the foot: both choices give the same points
    kerbo_3::Program p = Computed();
    ASSERT_EQ(p.ResultsReady, "99");
    const StripWork& w = p.Results.Strips;
    for (int i = 0; i <= w.n; ++i) {
        float Sx = 0, Sy = 0, Sz = 0;
        int16_t Err = 0;
        const float th = static_cast<float>(i) * p.PI / w.n * 2, psi = p.PI / 2 - p.ALPHA;
        const float r2 = (std::tan(p.BETA) * 200 + p.MeanDZ) / 2;
        const float Qx = p.Xc - std::cos(psi) * 100 - std::sin(th) * std::sin(psi) * r2;
        const float Qy = std::sin(th) * std::cos(psi) * r2 + p.Yc - std::sin(psi) * 100;
        const float Qz = std::cos(th) * r2 + p.Zc;
        kerbo_2::IntersectMainBody(p.Mean.DK1, p.Mean.DK2, p.H, w.Rim3.x(i), w.Rim3.y(i), w.Rim3.z(i), Qx, Qy, Qz, Sx,
                                   Sy, Sz, Err, kerbo_2::LargestRootNotAboveR1);
        ASSERT_EQ(Err, 0);
        EXPECT_NEAR(Sx, w.Cut3.x(i), 1e-3) << i;
        EXPECT_NEAR(Sy, w.Cut3.y(i), 1e-3) << i;
        EXPECT_NEAR(Sz, w.Cut3.z(i), 1e-3) << i;
    }
}

TEST(Development, PresetsGiveFortyEightFinePoints) {
    kerbo_3::Program p = Computed();
    ASSERT_EQ(p.ResultsReady, "99");
    EXPECT_FLOAT_EQ(p.MeanDZ, 210);
    // the second circle 200 tan 4 degrees wider: 223.99, its circumference 703.7, 35 points raised to 48
    EXPECT_NEAR(std::tan(p.BETA) * 200 + p.MeanDZ, 223.99, 0.01);
    EXPECT_EQ(p.Results.Strips.n, 48);
    EXPECT_EQ(p.Results.HalfLast, 12);
    // A from the middle of the main body's height to the cut point at three quarters of the circle
    EXPECT_FLOAT_EQ(p.Results.A, std::fabs(700.0f / 2 - p.Results.Strips.Cut3.y(36)));
    EXPECT_NEAR(p.Results.A, 108.1, 0.05);
}

TEST(Development, BranchMeetingTheConeBelowItsFootKeepsTheNearSide) {
    // With YH = 60 the lowest generators reach the cone below y = 0, where its radius exceeds
    // DK1 / 2; they are about 328 mm long, not the 760 mm to the far side of the cone.
    kerbo_3::Program p = Computed({.YH = "60"});
    ASSERT_EQ(p.ResultsReady, "99");
    const StripWork& w = p.Results.Strips;
    for (int i = 35; i <= 37; ++i) {
        EXPECT_LT(w.Cut3.y(i), 0) << i;
        EXPECT_GT(std::hypot(w.Cut3.x(i), w.Cut3.z(i)), p.Mean.DK1 / 2) << i;
        EXPECT_NEAR(w.Gen(i), 328, 1) << i;
    }
}

TEST(Development, StripTrianglesKeepTheirLengthsFromSpace) {
    for (const Typed& t : Developing) {
        kerbo_3::Program p = Computed(t);
        ASSERT_EQ(p.ResultsReady, "99") << Describe(t);
        ExpectStripSidesAsInSpace(p.Results.Strips, ": " + Describe(t));
    }
}

TEST(Development, CutPointsLieOnTheMainConeWhereTheGeneratorFirstMeetsIt) {
    for (const Typed& t : Developing) {
        kerbo_3::Program p = Computed(t);
        ASSERT_EQ(p.ResultsReady, "99") << Describe(t);
        const StripWork& w = p.Results.Strips;
        for (int i = 0; i <= w.n; ++i) {
            const float x = w.Cut3.x(i), y = w.Cut3.y(i), z = w.Cut3.z(i);
            EXPECT_NEAR(std::hypot(x, z), ConeRadius(p, y), 0.05) << i << ": " << Describe(t);
            EXPECT_GE(ConeRadius(p, y), 0) << i << ": " << Describe(t);
            // nothing of the generator between the small end and its cut point is inside the cone
            for (int k = 1; k < 50; ++k) {
                const float s = k / 50.0f;
                const float gx = w.Rim3.x(i) + s * (x - w.Rim3.x(i)), gy = w.Rim3.y(i) + s * (y - w.Rim3.y(i)),
                            gz = w.Rim3.z(i) + s * (z - w.Rim3.z(i));
                const float r = ConeRadius(p, gy);
                EXPECT_FALSE(r > 0 && std::hypot(gx, gz) < r - 0.05) << i << " at " << s << ": " << Describe(t);
            }
        }
    }
}
TEST(Development, NoClosedDevelopment) {
    struct Case {
        const char* why;
        Typed t;
    } cases[] = {
        {"generators pass beside the cone", {.VS = "200", .BETA = "20"}},
        {"apex of the branch between its small end and the cone", {.BETA = "-30"}},
        {"apex, mirrored", {.BETA = "-30", .ALPHA = "-75"}},
        {"only the mirrored cone above the apex is met", {.YH = "5000", .DZ = "150"}},
        {"the small end inside the cone far below its foot", {.YH = "-5000"}},
    };
    for (const auto& c : cases) {
        kerbo_3::Program p;
        RunProgram(p, ComputeWith(c.t) + "x");
        EXPECT_EQ(p.ResultsReady, "") << c.why;
        EXPECT_TRUE(ShowedNoDevelopment()) << c.why;
        EXPECT_EQ(p.Results.Sheet1, "") << c.why;
        EXPECT_EQ(p.Results.OutlineLast, 0) << c.why;
        EXPECT_EQ(hl::beeps(), 0) << c.why;
    }
}

TEST(Development, AcceptedInputsNeverGiveInfinityOrNotANumber) {
    // Inputs at the edges of what the form accepts, drawn from these values: the computation
    // completes with finite values, ends with no closed development, or ends in the run-time
    // error display. The branch length is just long enough for the form, or 1000 mm more.
    struct MainBody {
        const char* DK1;
        std::vector<const char*> DK2, VS;
    } bodies[] = {
        {"10", {"1", "7.5", "9.999"}, {"0", "2.5", "-5"}},
        {"400", {"1", "300", "399.99"}, {"0", "100", "-200"}},
        {"999999", {"1", "750000", "999998"}, {"0", "250000", "-499999"}},
    };
    const std::vector<const char*> Hs = {"0.0001", "350", "700", "999999"},
                                   YHs = {"-99999", "-40", "0", "200", "327", "999999"},
                                   DZs = {"1", "100", "212", "999999"}, BETAs = {"-80", "-10", "0", "4", "80"},
                                   ALPHAs = {"-160", "-90", "-20", "20", "75", "160"}, Ts = {"8", "96"};
    std::mt19937 pick(1234);
    auto any = [&](const std::vector<const char*>& v) { return v[pick() % v.size()]; };
    int completed = 0, open = 0, errors = 0;
    for (int k = 0; k < 4000; ++k) {
        const MainBody& b = bodies[pick() % 3];
        Typed t{.DK1 = b.DK1,
                .DK2 = any(b.DK2),
                .H = any(Hs),
                .YH = any(YHs),
                .DZ = any(DZs),
                .VS = any(b.VS),
                .BETA = any(BETAs),
                .ALPHA = any(ALPHAs),
                .T = any(Ts)};
        const float a = std::stof(t.ALPHA) * 3.1416f / 180, DK2 = std::stof(t.DK2), DZ = std::stof(t.DZ);
        const float least = std::max(DK2 / 2, DK2 / (std::sin(a) * 2) + std::cos(a) * DZ / 2);
        const float LS = std::ceil(least) + (pick() % 2 == 0 ? 1.0f : 1000.0f);
        if (LS > 999999) continue;
        t.LS = std::to_string(static_cast<long>(LS));
        kerbo_3::Program p;
        RunProgram(p, "1" + FieldKeys(t) + Enter + Enter + Home + ".5" + Enter + Enter + "H" + "x");
        ASSERT_EQ(hl::screen().text(21, 22, 16), "Bitte w\x84hlen Sie") << Describe(t);  // the form took it
        if (hl::beeps() > 0) {
            ++errors;
            continue;
        }
        if (p.ResultsReady != "99") {
            ++open;
            EXPECT_TRUE(ShowedNoDevelopment()) << Describe(t);
            continue;
        }
        ++completed;
        const kerbo_2::Development& r = p.Results;
        auto finite = [](float v) { return std::isfinite(v); };
        bool ok = finite(r.TL) && finite(r.A) && finite(r.SX) && finite(r.SY) && finite(r.Area1) && finite(r.Area2);
        for (int i = 0; i <= 2 * p.T; ++i) ok = ok && finite(r.Ray(i));
        for (int i = 0; i < p.T; ++i) ok = ok && finite(r.ChordLen(i));
        for (int i = 0; i <= r.OutlineLast; ++i)
            ok = ok && finite(r.Outline1.x(i)) && finite(r.Outline1.y(i)) && finite(r.Outline2.x(i)) &&
                 finite(r.Outline2.y(i)) && finite(r.Screen1.x(i)) && finite(r.Screen1.y(i)) &&
                 finite(r.Screen2.x(i)) && finite(r.Screen2.y(i));
        EXPECT_TRUE(ok) << Describe(t);
    }
    EXPECT_GT(completed, 50);
    EXPECT_GT(open, 50);
    EXPECT_GT(errors, 50);
    std::printf("completed %d, no development %d, run-time errors %d\n", completed, open, errors);
}

namespace {

// Where the line P + s d first meets the real nappe of the cone of radius R1 - k y for s > 0,
// in double precision; whether P itself lies inside the cone.
struct LineCut {
    bool startsInside = false;
    std::optional<double> s;
};

LineCut FirstConePoint(const double P[3], const double d[3], double R1, double k) {
    // |x|^2 + |z|^2 = (R1 - k y)^2 along the line
    const double Rp = R1 - k * P[1];
    const double A = d[0] * d[0] + d[2] * d[2] - k * k * d[1] * d[1];
    const double B = 2 * (P[0] * d[0] + P[2] * d[2]) + 2 * Rp * k * d[1];
    const double C = P[0] * P[0] + P[2] * P[2] - Rp * Rp;
    LineCut cut{Rp > 0 && C < 0, std::nullopt};
    std::vector<double> roots;
    if (A == 0) {
        if (B != 0) roots.push_back(-C / B);
    } else if (B * B - 4 * A * C >= 0) {
        const double r = std::sqrt(B * B - 4 * A * C);
        roots = {(-B - r) / (2 * A), (-B + r) / (2 * A)};
    }
    for (double t : roots)
        if (t > 0 && Rp - k * d[1] * t >= 0 && (!cut.s || t < *cut.s)) cut.s = t;
    return cut;
}

struct Inputs {
    double DK1, DK2, H, YH, DZ, LS, VS, BETA, ALPHA;
};

constexpr double Thickness = 2;  // the preset

double R1Of(const Inputs& in) { return (in.DK1 - Thickness) / 2; }
double SlopeOf(const Inputs& in) { return (in.DK1 - in.DK2) / (2 * in.H); }

// Generator i of n of the branch, built from the typed inputs in double precision: whether it
// is cut, that is meets the main cone ahead of a small end outside it, before the branch cone
// ends in its apex.
bool GeneratorIsCut(const Inputs& in, int i, int n) {
    const double PI = 3.1416f;  // the program's
    const double a = in.ALPHA * PI / 180, b = in.BETA * PI / 180, psi = PI / 2 - a;
    const double Xc = std::sin(a) * in.LS, Yc = std::cos(a) * in.LS + in.YH, Zc = in.VS;
    const double rS = (in.DZ - Thickness) / 2, r2 = (std::tan(b) * 200 + in.DZ - Thickness) / 2;
    const double th = i * (PI / n) * 2;
    const double P[3] = {Xc - std::sin(th) * std::sin(psi) * rS, std::sin(th) * std::cos(psi) * rS + Yc,
                         std::cos(th) * rS + Zc};
    const double Q[3] = {Xc - std::cos(psi) * 100 - std::sin(th) * std::sin(psi) * r2,
                         std::sin(th) * std::cos(psi) * r2 + Yc - std::sin(psi) * 100, std::cos(th) * r2 + Zc};
    const double d[3] = {Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]};
    const LineCut cut = FirstConePoint(P, d, R1Of(in), SlopeOf(in));
    return cut.s && !cut.startsInside && rS + *cut.s * (r2 - rS) > 0;
}

// Main bodies: the presets, shallow, steep, wide and narrow; every one taken with branches
// narrowing and widening, inclined both ways, offset both ways, at heights along the body and
// beyond its ends, just long enough for the form or 300 mm longer.
std::vector<Inputs> Grid() {
    struct Body {
        double DK1, DK2, H;
    } bodies[] = {{400, 300, 700},  {1000, 990, 600}, {1000, 980, 1500},
                  {1000, 200, 400}, {964, 611, 1176}, {2156, 1077, 999}};
    std::vector<Inputs> grid;
    for (const Body& b : bodies)
        for (double yh : {-0.2, 0.3, 0.75, 1.1})
            for (double dz : {0.15, 0.5})
                for (double vs : {0.0, 0.25, -0.45})
                    for (double beta : {-25.5, -5.0, 0.0, 7.3, 30.0})
                        for (double alpha : {-150.0, -75.0, -23.6, 33.7, 90.0, 120.0})
                            for (double margin : {1.0, 300.0}) {
                                Inputs in{b.DK1,
                                          b.DK2,
                                          b.H,
                                          std::round(yh * b.H),
                                          std::round(dz * b.DK2),
                                          0,
                                          std::round(vs * b.DK1),
                                          beta,
                                          alpha};
                                const double a = alpha * 3.1416f / 180;
                                in.LS = std::ceil(std::max(in.DK2 / 2,
                                                           in.DK2 / (std::sin(a) * 2) + std::cos(a) * in.DZ / 2)) +
                                        margin;
                                grid.push_back(in);
                            }
    return grid;
}

std::string Text(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.substr(s.size() - 2) == ".0") s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

}  // namespace

TEST(Development, OverAGridRefusedOnlyWhereAGeneratorMissesAndCutOnTheCone) {
    int developed = 0, refused = 0, errors = 0;
    for (const Inputs& in : Grid()) {
        const Typed t{.DK1 = Text(in.DK1),
                      .DK2 = Text(in.DK2),
                      .H = Text(in.H),
                      .YH = Text(in.YH),
                      .DZ = Text(in.DZ),
                      .LS = Text(in.LS),
                      .VS = Text(in.VS),
                      .BETA = Text(in.BETA),
                      .ALPHA = Text(in.ALPHA),
                      .T = "8"};
        kerbo_3::Program p;
        RunProgram(p, ComputeWith(t) + "x");
        ASSERT_EQ(hl::screen().text(21, 22, 16), "Bitte w\x84hlen Sie") << Describe(t);  // the form took it
        if (hl::beeps() > 0) {
            ++errors;
            continue;
        }
        const StripWork& w = p.Results.Strips;
        ASSERT_GT(w.n, 0) << Describe(t);
        if (p.ResultsReady != "99") {
            ++refused;
            bool misses = false;
            for (int i = 0; i <= w.n && !misses; ++i) misses = !GeneratorIsCut(in, i, w.n);
            EXPECT_TRUE(misses) << "refused although every generator is cut: " << Describe(t);
            continue;
        }
        ++developed;
        for (int i = 0; i <= w.n; ++i) {
            EXPECT_TRUE(GeneratorIsCut(in, i, w.n))
                << "developed although generator " << i << " is not cut: " << Describe(t);
            const float x = w.Cut3.x(i), y = w.Cut3.y(i), z = w.Cut3.z(i);
            EXPECT_NEAR(std::hypot(x, z), ConeRadius(p, y), 0.05) << i << ": " << Describe(t);
            // the first point of the cone on the program's own generator
            const double P[3] = {w.Rim3.x(i), w.Rim3.y(i), w.Rim3.z(i)};
            const double d[3] = {x - P[0], y - P[1], z - P[2]};
            const LineCut first = FirstConePoint(P, d, R1Of(in), SlopeOf(in));
            ASSERT_TRUE(first.s) << i << ": " << Describe(t);
            EXPECT_NEAR((1 - *first.s) * std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), 0, 0.05)
                << "not the first point met, generator " << i << ": " << Describe(t);
        }
    }
    std::printf("developed %d, refused %d, run-time errors %d\n", developed, refused, errors);
    EXPECT_GT(developed, 500);
    EXPECT_GT(refused, 100);
}

TEST(Development, EveryDevelopedPointOnASheetNoLargerThanTheRuleTurnGives) {
    // with large cones at coarse divisions, where up to twelve fine points lie between two
    // divisions and the cut curve bulges past the divisions' box
    std::vector<Typed> cases(std::begin(Developing), std::end(Developing));
    cases.push_back({.DK1 = "3000",
                     .DK2 = "2500",
                     .H = "3000",
                     .YH = "1500",
                     .DZ = "1200",
                     .LS = "2500",
                     .BETA = "5",
                     .ALPHA = "90",
                     .T = "8"});
    cases.push_back({.DK1 = "2400",
                     .DK2 = "1200",
                     .H = "2000",
                     .YH = "900",
                     .DZ = "900",
                     .LS = "1800",
                     .VS = "300",
                     .BETA = "3",
                     .ALPHA = "70",
                     .T = "12"});
    for (const Typed& t : cases) {
        kerbo_3::Program p = Computed(t);
        ASSERT_EQ(p.ResultsReady, "99") << Describe(t);
        for (int h = 1; h <= 2; ++h)
            EXPECT_EQ(sheet_check::HalfOnSheet(p.Results, h).fault, "") << Describe(t) << ", half " << h;
    }
}
