// Random pieces the form lets through, each built anew in space in double precision: every
// developed side has its length there, and every listed bend is the angle between the normals of
// the two faces along its ray.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "transition_fixture.h"

namespace {

using namespace transition_test;

constexpr double Pi = 3.14159265358979323846;
// The program's pi turns the degrees and divides the circle; the circle closes on point 0.
constexpr double ProgramPi = 3.1416;

// The piece as the typed values describe it: rectangle points 1..6, circle points 0..T (T is 0).
struct Piece {
    Vec rect[7];
    std::vector<Vec> circle;
};

// Turned about the y axis by a, then about the z axis by b.
Vec Turned(const Vec& v, double a, double b) {
    const double x1 = v[0] * std::cos(a) - v[2] * std::sin(a), z1 = v[0] * std::sin(a) + v[2] * std::cos(a);
    return {x1 * std::cos(b) - v[1] * std::sin(b), x1 * std::sin(b) + v[1] * std::cos(b), z1};
}

// From the values as the form leaves them, before the computation turns the angles to radians.
Piece InSpace(const fugal_1::Program& p) {
    const double A = p.Mean.A, B = p.Mean.B, R = p.Mean.D / 2.0, rad = ProgramPi / 180;
    // the turns about y the other way round, as the computation turns them
    const kerbo_5::Turns& t = p.Turn.Degrees;
    const Vec rect[7] = {{},
                         {0, 0, B / 2},
                         {0, A / 2, B / 2},
                         {0, A / 2, -B / 2},
                         {0, 0, -B / 2},
                         {0, -A / 2, -B / 2},
                         {0, -A / 2, B / 2}};
    Piece s;
    for (int r = 1; r <= 6; ++r) s.rect[r] = Turned(rect[r], -t.PHI1 * rad, t.PSI1 * rad);
    for (int i = 0; i <= p.T; ++i) {
        const double w = 2 * ProgramPi * (i % p.T) / p.T;
        const Vec c = Turned({0, R * std::sin(w), R * std::cos(w)}, -t.PHI2 * rad, t.PSI2 * rad);
        s.circle.push_back({p.XP + c[0], p.YP + c[1], p.ZP + c[2]});
    }
    return s;
}

// Outline point j of half h: the seam points, two corners, then the half's circle points.
Vec OutlinePoint(const Piece& s, int T, int h, int j) {
    static const int rect[3][5] = {{}, {0, 1, 2, 3, 4}, {0, 4, 5, 6, 1}};
    return j <= 4 ? s.rect[rect[h][j]] : s.circle[j - 5 + (h - 1) * T / 2];
}

// The bend about ray r of fan k: the angle between the normals of the face before the ray and the
// face after it, both taken the same way round the corner, so that 0 is flat; and how far the
// program's single-precision normals may turn, through points rounded to single precision and the
// rounding of their cross products: far on a sliver of a face, whose edges nearly run together.
struct Bend {
    double deg, allowance;
};

Bend BendInSpace(const Piece& s, int T, int k, int r) {
    const int q = T / 4, i = (k - 1) * q + r;
    const Vec corner = s.rect[fugal_1::CornerPoint[k]];
    // the side face before corner 1 and after corner 4 is cut by the seam through point 1
    const Vec before = r > 0 ? s.circle[i - 1] : k == 1 ? s.rect[1] : s.rect[fugal_1::CornerPoint[k - 1]];
    const Vec after = r < q ? s.circle[i + 1] : k == 4 ? s.rect[1] : s.rect[fugal_1::CornerPoint[k + 1]];
    const Vec a = Sub(before, corner), ray = Sub(s.circle[i], corner), b = Sub(after, corner);
    const Vec n1 = Cross(a, ray), n2 = Cross(ray, b);
    double far = 0;
    for (const Vec* v : {&corner, &before, &after, &s.circle[i]})
        for (double c : *v) far = std::max(far, std::fabs(c));
    auto off = [&](const Vec& u, const Vec& v, const Vec& n) {
        return 0x1p-24 * (far * (Len(u) + Len(v)) + Len(u) * Len(v)) / Len(n);
    };
    return {std::atan2(Len(Cross(n1, n2)), Dot(n1, n2)) * 180 / Pi, (off(a, ray, n1) + off(ray, b, n2)) * 180 / Pi};
}

// The largest differences over some pieces, where they were, and how many pieces were off.
struct Worst {
    double side = 0, bend = 0, beyond = -1;  // beyond: of a bend past its allowance
    std::string sideAt, bendAt;
    int computed = 0, errors = 0, sidesOff = 0, bendsOff = 0;
};

std::string Described(const Typed& t) {
    std::ostringstream o;
    o << t.name << " " << t.XP << ", " << t.YP << ", " << t.ZP << ", " << t.A << ", " << t.B << ", " << t.D << ", "
      << t.T << " | " << t.PHI1 << ", " << t.PSI1 << ", " << t.PHI2 << ", " << t.PSI2 << "; " << t.Thickness;
    return o.str();
}

constexpr double SideBound = 0.05, BendBound = 0.01;  // mm; degrees beyond the allowance

void Check(const Typed& t, Worst& w) {
    fugal_1::Program p = Entered(t);
    const Piece s = InSpace(p);
    fugal_1::AllocateResults(p);
    try {
        fugal_1::ComputeDevelopment(p);
    } catch (const pc::RunError&) {
        ++w.errors;
        return;
    }
    ++w.computed;
    const int T = p.T;
    bool sideOff = false, bendOff = false;
    for (int h = 1; h <= 2; ++h) {
        for (const auto& tri : HalfTriangles(T)) {
            for (int e = 0; e < 3; ++e) {
                const int a = tri[e], b = tri[(e + 1) % 3];
                const double inSpace = Len(Sub(OutlinePoint(s, T, h, a), OutlinePoint(s, T, h, b)));
                const double off = std::fabs(PlaneDist(p, h, a, b) - inSpace);
                sideOff = sideOff || off >= SideBound;
                if (off > w.side) {
                    w.side = off;
                    w.sideAt = Described(t) + ": half " + std::to_string(h) + ", side " + std::to_string(a) + "-" +
                               std::to_string(b) + " of " + std::to_string(inSpace) + " mm developed as " +
                               std::to_string(PlaneDist(p, h, a, b));
                }
            }
        }
    }
    for (int k = 1; k <= 4; ++k) {
        for (int r = 0; r <= T / 4; ++r) {
            const Bend inSpace = BendInSpace(s, T, k, r);
            const double off = std::fabs(p.BendAngle[k](r) - inSpace.deg);
            bendOff = bendOff || off >= BendBound + inSpace.allowance;
            w.bend = std::max(w.bend, off);
            if (off - inSpace.allowance > w.beyond) {
                w.beyond = off - inSpace.allowance;
                w.bendAt = Described(t) + ": fan " + std::to_string(k) + ", ray " + std::to_string(r) + ": listed " +
                           std::to_string(p.BendAngle[k](r)) + ", in space " + std::to_string(inSpace.deg) +
                           ", allowed " + std::to_string(inSpace.allowance);
            }
        }
    }
    w.sidesOff += sideOff;
    w.bendsOff += bendOff;
}

void ExpectWithin(const Worst& w, const std::string& what) {
    EXPECT_EQ(w.sidesOff, 0) << what << ": worst " << w.sideAt;
    EXPECT_EQ(w.bendsOff, 0) << what << ": worst " << w.bendAt;
}

TEST(InSpace, TheMendedPieces) {
    const Typed cases[] = {
        // thin triangles: a 0.870 mm chord under 1760 mm rays
        {"thin", 1760.3f, 0, -20.8f, 31.2f, 46.1f, 33.3f, 48, 40, 0, 40, 0, 20},
        // a circle 1 mm off the rectangle's plane, inside it: seams of 1 mm
        {"flat", 1, 0, 0, 433, 433, 433, 24, 0, 0, 0, 0, 2},
        // bends past a right angle: 100.76 about 2/A, 171.6 about a crease folded nearly back
        {"folded", 200, -100, 0, 602, 602, 601, 24, 40, -25, 0, 0, 2},
        {"folded back", 2483.9f, 0, 0, 4820.9f, 669, 1859.6f, 12, 12.5f, -40, 0, 40, 0.5f},
        {"folded at a B side", 191, -169, 34, 295, 409, 687, 16, -31, 3, 37, 24, 2},
    };
    for (const Typed& t : cases) {
        Worst w;
        Check(t, w);
        EXPECT_EQ(w.errors, 0) << t.name;
        ExpectWithin(w, t.name);
    }
}

// A value as it can stand in a field of the given width, read back as the form reads it.
float AsTyped(double v, size_t width) {
    char text[32];
    for (int decimals = 2; decimals >= 0; --decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        if (std::strlen(text) <= width) break;
    }
    return pc::numValue(text);
}

// Random pieces of one kind: the ranges of their values as typed.
struct Kind {
    const char* name;
    unsigned seed;
    double xp[2], offset, side[2], circle[2], tilt;
};

Typed Random(const Kind& k, std::mt19937& rng) {
    auto between = [&](const double(&r)[2]) {  // spread evenly over the scale
        return std::exp(std::uniform_real_distribution<double>(std::log(r[0]), std::log(r[1]))(rng));
    };
    auto plusMinus = [&](double m) { return std::uniform_real_distribution<double>(-m, m)(rng); };
    Typed t{k.name};
    t.XP = AsTyped(between(k.xp), 6);
    t.YP = AsTyped(plusMinus(k.offset), 6);
    t.ZP = AsTyped(plusMinus(k.offset), 6);
    t.A = AsTyped(between(k.side), 6);
    t.B = AsTyped(between(k.side), 6);
    t.D = AsTyped(between(k.circle), 6);
    t.T = static_cast<int16_t>(8 + 4 * std::uniform_int_distribution<int>(0, 10)(rng));
    t.PHI1 = AsTyped(plusMinus(k.tilt), 5);
    t.PSI1 = AsTyped(plusMinus(k.tilt), 5);
    t.PHI2 = AsTyped(plusMinus(k.tilt), 5);
    t.PSI2 = AsTyped(plusMinus(k.tilt), 5);
    // the thickness must leave each size; the field holds three places
    const double thinnest = std::min({double(t.A), double(t.B), double(t.D), 20.0});
    do t.Thickness = AsTyped(std::uniform_real_distribution<double>(0.1, thinnest)(rng), 3);
    while (!(t.Thickness > 0 && t.Thickness < std::min({t.A, t.B, t.D}) && t.Thickness <= 20));
    return t;
}

const Kind Kinds[] = {
    {"workshop", 18001, {50, 3000}, 800, {50, 3000}, {50, 3000}, 40},
    // long rays over a small circle
    {"thin", 18002, {1000, 9000}, 300, {25, 120}, {22, 100}, 40},
    // the circle within some millimetres of the rectangle's plane
    {"near the plane", 18003, {0.5, 20}, 50, {200, 1500}, {200, 1500}, 3},
    // long rays to a large circle, offset and tilted
    {"long rays", 18004, {2000, 5000}, 1500, {200, 5000}, {200, 2500}, 40},
};

TEST(InSpace, RandomPieces) {
    const int pieces = 1000;
    for (const Kind& k : Kinds) {
        std::mt19937 rng(k.seed);
        Worst w;
        for (int n = 0; n < pieces; ++n) Check(Random(k, rng), w);
        std::cout << k.name << ": " << w.computed << " computed, " << w.errors << " run-time errors; sides within "
                  << w.side << " mm, bends within " << w.bend << " degrees\n";
        EXPECT_GT(w.computed, pieces * 9 / 10) << k.name;
        ExpectWithin(w, k.name);
    }
}

}  // namespace
