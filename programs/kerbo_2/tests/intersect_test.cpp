#include <gtest/gtest.h>

#include <cmath>

#include "headless.h"
#include "kerbo_2/development.h"
#include "kerbo_2/intersect.h"

using namespace kerbo_2;
namespace hl = pc::headless;

TEST(SolveQuadratic, Cases) {
    // clang-format off: a case a row
    struct Case {
        float a, b, c, count, x1, x2;
    } cases[] = {
        {0, 0, 5, 0, 0, 0},
        {0, 2, -4, 1, 2, 2},
        {1, -3, 2, 2, 2, 1},
        {-1, 3, -2, 2, 1, 2},  // a < 0: X1 is the smaller root
        {1, 0, 1, -2, 0, 1},
        {-1, 0, 10000, 2, -100, 100},
        {1, -2, 1, 1, 1, 1},  // double root
        {2, 0, 8, -2, 0, 2},
        {-2, 0, -8, -2, 0, -2},  // the imaginary part carries the sign of a
    };
    // clang-format on
    for (const auto& c : cases) {
        float n = 9, x1 = 9, x2 = 9;
        SolveQuadratic(c.a, c.b, c.c, n, x1, x2);
        EXPECT_EQ(n, c.count) << c.a << " " << c.b << " " << c.c;
        EXPECT_FLOAT_EQ(x1, c.x1) << c.a << " " << c.b << " " << c.c;
        EXPECT_FLOAT_EQ(x2, c.x2) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(SolveQuadratic, BothRootsAccurateWhenOneIsFarLarger) {
    // a small against b: the smaller root must not be lost to cancellation. The roots are
    // compared with those of the same coefficients in double precision.
    struct Case {
        float a, b, c;
    } cases[] = {
        {1e-4f, -2, 1}, {-1e-4f, 2, -1}, {1e-4f, 2, 1}, {-2.3e-4f, -61.7f, 5120}, {1.5e-4f, 488.2f, -731.9f},
    };
    for (const auto& c : cases) {
        float n = 9, x1 = 9, x2 = 9;
        SolveQuadratic(c.a, c.b, c.c, n, x1, x2);
        const double D = double(c.b) * c.b - 4.0 * c.a * c.c, r = std::sqrt(D);
        const double e1 = (-c.b + r) / (2.0 * c.a), e2 = (-c.b - r) / (2.0 * c.a);
        EXPECT_EQ(n, 2) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(x1, e1, std::fabs(e1) * 1e-5) << c.a << " " << c.b << " " << c.c;
        EXPECT_NEAR(x2, e2, std::fabs(e2) * 1e-5) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(LineAxisSetup, ClosestPointDistanceAndSlope) {
    struct Case {
        float P[3], Q[3], C[3], dist, m;
    } cases[] = {
        {{300, 5000, 0}, {200, 5000, 0}, {0, 5000, 0}, 0, 0},
        {{300, 5000, 150}, {200, 5000, 150}, {0, 5000, 150}, 150, 0},
        // rising by 1 per unit of horizontal distance towards P
        {{300, 400, 0}, {200, 300, 0}, {0, 100, 0}, 0, 1},
        {{0, 50, 300}, {0, 60, 200}, {0, 80, 0}, 0, -0.1f},
    };
    for (const auto& c : cases) {
        float dx, dy, dz, Cx, Cy, Cz, m, dist;
        LineAxisSetup(c.P[0], c.P[1], c.P[2], c.Q[0], c.Q[1], c.Q[2], dx, dy, dz, Cx, Cy, Cz, m, dist);
        EXPECT_FLOAT_EQ(dx, c.Q[0] - c.P[0]);
        EXPECT_FLOAT_EQ(dz, c.Q[2] - c.P[2]);
        EXPECT_NEAR(Cx, c.C[0], 1e-3);
        EXPECT_NEAR(Cy, c.C[1], 1e-3);
        EXPECT_NEAR(Cz, c.C[2], 1e-3);
        EXPECT_NEAR(dist, c.dist, 1e-3);
        EXPECT_NEAR(m, c.m, 1e-5);
    }
}

TEST(LineAxisClosest, SkewLine) {
    float dx, dy, dz, Cx, Cy, Cz, dist;
    LineAxisClosest(300, 5000, 50, 200, 5000, 40, dx, dy, dz, Cx, Cy, Cz, dist);
    EXPECT_NEAR(Cx, -1.98, 0.01);
    EXPECT_NEAR(Cy, 5000, 1e-3);
    EXPECT_NEAR(Cz, 19.80, 0.01);
    EXPECT_NEAR(dist, std::hypot(1.98, 19.80), 0.01);
}

TEST(LineAxisClosest, LineAlongTheAxisIsDivisionByZero) {
    float dx, dy, dz, Cx, Cy, Cz, dist;
    try {
        LineAxisClosest(50, 0, 0, 50, 100, 0, dx, dy, dz, Cx, Cy, Cz, dist);
        FAIL();
    } catch (const pc::RunError& e) {
        EXPECT_EQ(e.number, pc::ErrDivisionByZero);
    }
}

namespace {

struct Hit {
    float S[3];
    int16_t err;
};

Hit Intersect(float D1, float D2, float L, const float P[3], const float Q[3]) {
    Hit h{{-1, -1, -1}, 5};
    IntersectMainBody(D1, D2, L, P[0], P[1], P[2], Q[0], Q[1], Q[2], h.S[0], h.S[1], h.S[2], h.err);
    return h;
}

}  // namespace

TEST(IntersectMainBody, RoundPipe) {
    hl::reset();
    struct Case {
        float P[3], Q[3], S[3];
    } cases[] = {
        {{300, 5000, 0}, {200, 5000, 0}, {100, 5000, 0}},
        {{300, 5000, 100}, {200, 5000, 100}, {0, 5000, 100}},  // tangent: a double root, S = C
        {{300, 5000, 60}, {200, 5000, 60}, {80, 5000, 60}},
        // rising line: t = 80 horizontally from C, 80 up
        {{300, 5300, 60}, {200, 5200, 60}, {80, 5080, 60}},
        // running away from the plane x = 0: the mirrored cut on P's side
        {{-300, 5000, 60}, {-200, 5000, 60}, {-80, 5000, 60}},
        {{-300, 5300, 60}, {-200, 5200, 60}, {-80, 5080, 60}},
        // parallel to x = 0 (dx = 0)
        {{0, 5000, 300}, {0, 5000, 200}, {0, 5000, 100}},
        {{60, 5000, -300}, {60, 5000, -200}, {60, 5000, -80}},
    };
    for (const auto& c : cases) {
        Hit h = Intersect(200, 200, 10000, c.P, c.Q);
        EXPECT_EQ(h.err, 5) << c.P[0] << " " << c.P[2];  // untouched on success
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(h.S[i], c.S[i], 0.02) << c.P[0] << " " << c.P[2] << " " << i;
    }
}

TEST(IntersectMainBody, SkewLineCutLiesOnTheLineAndTheBody) {
    hl::reset();
    struct Case {
        float P[3], Q[3];
    } cases[] = {
        {{300, 5000, 50}, {200, 5000, 40}},  {{-300, 5000, 50}, {-200, 5000, 40}},
        {{250, 5400, -30}, {150, 5350, -5}}, {{-250, 4400, -30}, {-150, 4450, -5}},
        {{40, 5000, 300}, {45, 5050, 200}},
    };
    for (const auto& c : cases) {
        Hit h = Intersect(200, 200, 10000, c.P, c.Q);
        ASSERT_EQ(h.err, 5);
        EXPECT_NEAR(std::hypot(h.S[0], h.S[2]), 100, 0.02);
        // S = P + lambda (Q - P) with lambda > 0, on the side of P
        const double d[3] = {c.Q[0] - c.P[0], c.Q[1] - c.P[1], c.Q[2] - c.P[2]};
        const double lambda = (h.S[0] - c.P[0]) / d[0];
        EXPECT_GT(lambda, 0);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(h.S[i], c.P[i] + lambda * d[i], 0.02) << i;
        // of the two points of the line on the pipe, the one nearer to P
        EXPECT_LT(lambda, 2.5);
    }
}

TEST(IntersectMainBody, ConicalBody) {
    hl::reset();
    // radius 200 at y = 0 down to 100 at y = 1000; a horizontal line at y = 500 meets it at r = 150
    const float P[3] = {400, 500, 0}, Q[3] = {300, 500, 0};
    Hit h = Intersect(400, 200, 1000, P, Q);
    ASSERT_EQ(h.err, 5);
    EXPECT_NEAR(h.S[0], 150, 1e-3);
    EXPECT_NEAR(h.S[1], 500, 1e-3);
}

TEST(IntersectMainBody, MissesAndCutsBehindTheRimAreNoDevelopment) {
    struct Case {
        float P[3], Q[3];
    } cases[] = {
        {{300, 5000, 150}, {200, 5000, 150}},   // passes the pipe
        {{300, 5000, 0}, {400, 5000, 0}},       // runs away from the pipe: the cut lies behind P
        {{-300, 5000, 20}, {-400, 5000, 20}},
    };
    for (const auto& c : cases) {
        hl::reset();
        hl::keys("x");
        Hit h;
        auto r = hl::run([&] { h = Intersect(200, 200, 10000, c.P, c.Q); });
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(h.err, NoDevelopment) << c.P[0] << " " << c.Q[0];
        EXPECT_EQ(h.S[0], -1);  // S is not written
        // the caller tells the user: nothing drawn, no key taken
        EXPECT_EQ(hl::screen().row(12), pc::Bytes(80, ' '));
        EXPECT_TRUE(hl::waits().empty());
    }
}

TEST(IntersectMainBody, WiderTopIsStillCut) {
    hl::reset();
    // radius 100 at y = 0 growing to 200 at y = 1000: 50 at y = -500
    const float P[3] = {400, -500, 0}, Q[3] = {300, -500, 0};
    Hit h = Intersect(200, 400, 1000, P, Q);
    EXPECT_EQ(h.err, 5);
    EXPECT_NEAR(h.S[0], 50, 1e-3);
    EXPECT_EQ(hl::screen().row(1), pc::Bytes(80, ' '));  // the menu tells it
}

TEST(IntersectMainBody, RootChoiceBelongsToTheBody) {
    hl::reset();
    const float P[3] = {300, 5000, 0}, Q[3] = {200, 5000, 0};
    float Sx = 0, Sy = 0, Sz = 0;
    int16_t err = 0;
    RootCandidates seen{};
    IntersectMainBody(200, 200, 10000, P[0], P[1], P[2], Q[0], Q[1], Q[2], Sx, Sy, Sz, err,
                      [&](const RootCandidates& c) -> std::optional<float> {
                          seen = c;
                          return 50.0f;
                      });
    EXPECT_EQ(err, 0);
    EXPECT_NEAR(Sx, 50, 1e-4);
    EXPECT_FLOAT_EQ(seen.X1, -100);
    EXPECT_FLOAT_EQ(seen.X2, 100);
    EXPECT_FLOAT_EQ(seen.R1, 100);
    EXPECT_FLOAT_EQ(seen.TanDelta, 0);
    EXPECT_FLOAT_EQ(seen.Cy, 5000);
    EXPECT_FLOAT_EQ(seen.Dist, 0);
    EXPECT_FLOAT_EQ(seen.Tp, 300);  // P itself
    EXPECT_EQ(seen.Forward, -1);    // from P towards Q the line nears the axis

    hl::keys("x");
    hl::run([&] {
        IntersectMainBody(200, 200, 10000, P[0], P[1], P[2], Q[0], Q[1], Q[2], Sx, Sy, Sz, err,
                          [](const RootCandidates&) { return std::optional<float>{}; });
    });
    EXPECT_EQ(err, NoDevelopment);
}

TEST(LargestRootNotAboveR1, Cases) {
    struct Case {
        float x1, x2, r1, t;
    } cases[] = {
        {-100, 100, 100, 100}, {100, -100, 100, 100}, {-50, -20, 100, -20},
        {150, 120, 100, 0},    {150, 40, 100, 40},    {-30, 130, 100, -30},
    };
    for (const auto& c : cases) EXPECT_EQ(*LargestRootNotAboveR1({c.x1, c.x2, c.r1, 0, 0, 0, 0, 1000, -1}), c.t);
}
