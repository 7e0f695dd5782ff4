// What the tests of the round/rectangular transition share: the presets as the form leaves them.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "kerbo_5/kerbo_5.h"
#include "shared.h"

namespace transition_test {

// The colour display's drawing area, as the display set-up gives it.
inline DisplayProfile ColourDisplay() {
    DisplayProfile d;
    d.ScreenWidth = 640;
    d.ScreenHeight = 200;
    d.ScaleX = d.ScaleY = 1;
    d.GraphicsMode = 2;
    d.CharHeight = 8;
    d.CharWidth = 8;
    d.BoxLeft = 95;
    d.BoxTop = 40;
    d.BoxWidth = 450;
    d.BoxHeight = 100;
    d.PixelAspect = 2;
    d.FormFeed = 12;
    return d;
}

// Outside sizes as typed into the form, angle in degrees; Mean() takes the thickness off.
struct Entered {
    float LS = 600, A = 552, B = 252, D2 = 323, T = 24, D1 = 353, Alpha = 4, HU = 201, HO = 351, VS = 0, s = 2;
};

inline kerbo_5::Program Mean(const Entered& e) {
    kerbo_5::Program p;
    p.PI = 3.14159f;
    p.Display = ColourDisplay();
    p.LS = e.LS;
    p.A = e.A - e.s;
    p.B = e.B - e.s;
    p.D2 = e.D2 - e.s;
    p.T = e.T;
    p.D1 = e.D1;
    p.ALPHA = p.PI * e.Alpha / 180;
    p.HU = e.HU - e.s / 2;
    p.HO = e.HO - e.s / 2;
    p.VS = e.VS;
    p.R2 = p.D2 / 2;
    p.R1 = p.D1 / 2;
    return p;
}

inline kerbo_5::Program Presets() { return Mean(Entered{}); }

}  // namespace transition_test

namespace transition_test {

// The space point that row k of half h's outline was laid out from: the seam middles and corners
// of the foot in rows 1 to 4, then the half's socket points.
inline void SpacePointOfRow(const kerbo_5::Program& p, int h, int k, float& x, float& y, float& z) {
    const kerbo_2::SpacePoints* from = &p.M.FootPoints;
    int i = 0;
    if (k <= 4) {
        static const int foot[3][5] = {{}, {0, 0, 1, 3, 4}, {0, 4, 5, 7, 0}};
        i = foot[h][k];
    } else {
        from = &p.M.CirclePoints;
        i = k - 5 + (h == 2 ? static_cast<int>(p.T) / 2 : 0);
    }
    x = from->x(i);
    y = from->y(i);
    z = from->z(i);
}

// The flat triangles of half h as rows of its outline: the seam face, the first corner's fan,
// the short face, the second corner's fan, the other seam face.
inline std::vector<std::array<int, 3>> HalfTriangles(const kerbo_5::Program& p) {
    const int q = static_cast<int>(p.T) / 4, last = p.OutlineCount;
    std::vector<std::array<int, 3>> t{{1, 2, 5}};
    for (int i = 0; i < q; ++i) t.push_back({2, 5 + i, 6 + i});
    t.push_back({2, 3, 5 + q});
    for (int i = 0; i < q; ++i) t.push_back({3, 5 + q + i, 6 + q + i});
    t.push_back({3, 4, last});
    return t;
}

// Every side of every developed triangle is as long in the plane as in space.
inline void ExpectTrianglesAsInSpace(const kerbo_5::Program& p, const std::string& What) {
    for (int h = 1; h <= 2; ++h)
        for (const auto& tri : HalfTriangles(p))
            for (int s = 0; s < 3; ++s) {
                const int a = tri[s], b = tri[(s + 1) % 3];
                float ax, ay, az, bx, by, bz;
                SpacePointOfRow(p, h, a, ax, ay, az);
                SpacePointOfRow(p, h, b, bx, by, bz);
                const float space = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
                const float plane = std::hypot(p.H.HalfX(h, a) - p.H.HalfX(h, b), p.H.HalfY(h, a) - p.H.HalfY(h, b));
                EXPECT_NEAR(plane, space, 0.05) << "half " << h << ", rows " << a << "-" << b << What;
            }
}

// Each point of a half's foot cut curve, carried from the plane back into the face of its short
// side (through the face's developed triangle: both corners and the socket point between them),
// lies on the main pipe.
inline void ExpectCurveOnPipe(const kerbo_5::Program& p, const std::string& What) {
    const float F = std::sqrt(p.R1 * p.R1 - (p.B / 2 + std::fabs(p.VS)) * (p.B / 2 + std::fabs(p.VS)));
    const int apex = 5 + static_cast<int>(p.T) / 4;
    for (int h = 1; h <= 2; ++h) {
        float o[3], e1[3], e2[3];
        SpacePointOfRow(p, h, 2, o[0], o[1], o[2]);
        SpacePointOfRow(p, h, 3, e1[0], e1[1], e1[2]);
        SpacePointOfRow(p, h, apex, e2[0], e2[1], e2[2]);
        const float ox = p.H.HalfX(h, 2), oy = p.H.HalfY(h, 2);
        const float u1 = p.H.HalfX(h, 3) - ox, v1 = p.H.HalfY(h, 3) - oy;
        const float u2 = p.H.HalfX(h, apex) - ox, v2 = p.H.HalfY(h, apex) - oy;
        const float det = u1 * v2 - u2 * v1;
        for (int i = 1; i <= p.H.CurveCount[h]; ++i) {
            const float du = p.H.CurveX(h, i) - ox, dv = p.H.CurveY(h, i) - oy;
            const float a = (du * v2 - u2 * dv) / det, b = (u1 * dv - du * v1) / det;
            float pt[3];
            for (int c = 0; c < 3; ++c) pt[c] = o[c] + a * (e1[c] - o[c]) + b * (e2[c] - o[c]);
            const float fromAxis = std::hypot(pt[0] + F, pt[2] + p.VS);
            EXPECT_NEAR(fromAxis, p.R1, 0.05) << "half " << h << ", curve point " << i << What;
        }
    }
}

}  // namespace transition_test
