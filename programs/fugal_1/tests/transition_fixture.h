// What the transition's tests share: inputs as typed into the form, a computed program, and the
// triangles of each developed half beside their triangles in space.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "fugal_1/fugal_1.h"
#include "headless.h"
#include "kerbo_2/tests/cut_fixture.h"
#include "testing.h"

namespace transition_test {

namespace hl = pc::headless;
using kit::At;
using kit::LinesAfterReset;
using kit::PrinterLines;
using kit::Shows;
using kit::Then;

// The form's values as typed: outside sizes, the thickness, the angles in degrees as entered.
struct Typed {
    const char* name;
    float XP, YP, ZP, A, B, D;
    int16_t T;
    float PHI1, PSI1, PHI2, PSI2;
    float Thickness = 2;
};

inline const Typed Presets{"presets", 600, 100, 0, 602, 302, 433, 24, 0, 0, 0, 0};
inline const Typed Centred{"centred", 500, 0, 0, 402, 302, 253, 16, 0, 0, 0, 0};
inline const Typed Tilted{"tilted and offset", 450, -150, 80, 502, 252, 303, 48, 20, 15, -30, 25};
inline const Typed WideCircle{"wide circle", 300, 0, 0, 302, 202, 1002, 24, 0, 0, 40, 0};
inline const Typed Coarse{"coarse", 200, 40, -30, 302, 202, 153, 8, -10, 0, 0, 40};
inline const Typed Steep{"steep", 60, 400, 300, 802, 102, 203, 32, 40, -40, 40, -40};

// The values into the program as the form leaves them (the thickness off A, B and D for the mean
// sizes).
inline void EnterValues(fugal_1::Program& p, const Typed& t) {
    p.XP = t.XP;
    p.YP = t.YP;
    p.ZP = t.ZP;
    p.Outside = {t.A, t.B, t.D};
    p.Mean = {t.A - t.Thickness, t.B - t.Thickness, t.D - t.Thickness};
    p.T = t.T;
    p.Turn.Degrees = {t.PHI1, t.PSI1, t.PHI2, t.PSI2};
    p.N = static_cast<int16_t>(t.T / 2 + 5);
}

// A fresh machine and a program with these values, on a colour display unless mono.
inline fugal_1::Program Entered(const Typed& t, bool mono = false) {
    freshStart(mono);
    fugal_1::Program p;
    InitDisplay(p.Display);
    p.PI = 3.1416f;
    EnterValues(p, t);
    return p;
}

inline fugal_1::Program Computed(const Typed& t, bool mono = false) {
    fugal_1::Program p = Entered(t, mono);
    fugal_1::AllocateResults(p);
    fugal_1::ComputeDevelopment(p);
    p.OrderNo = "A-17";
    p.Material = "Stahl";
    p.Thickness = pc::numText(t.Thickness);
    p.Quantity = "3";
    return p;
}

using Vec = std::array<double, 3>;

inline Vec Rect(const fugal_1::Program& p, int r) {
    return {p.RectPoints[r][0], p.RectPoints[r][1], p.RectPoints[r][2]};
}
inline Vec Circle(const fugal_1::Program& p, int i) {
    return {p.CirclePoints.x(i), p.CirclePoints.y(i), p.CirclePoints.z(i)};
}
inline Vec Sub(const Vec& a, const Vec& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
inline Vec Cross(const Vec& a, const Vec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
inline double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double Len(const Vec& a) { return std::sqrt(Dot(a, a)); }

// Outline point j of half h in space: the seam points, two corners, then the half's circle points.
inline Vec SpacePoint(const fugal_1::Program& p, int h, int j) {
    static const int rect[3][5] = {{}, {0, 1, 2, 3, 4}, {0, 4, 5, 6, 1}};
    if (j <= 4) return Rect(p, rect[h][j]);
    return Circle(p, j - 5 + (h - 1) * p.T / 2);
}

// The flat triangles of a half, as outline point numbers, each in the sense of going round the
// outline (1, 2, 3, 4, then the circle back from N to 5): the seam triangle, the first fan, the
// triangle on the B side, the second fan, the other seam triangle.
inline std::vector<std::array<int, 3>> HalfTriangles(int T) {
    const int N = T / 2 + 5;
    std::vector<std::array<int, 3>> t{{1, 2, 5}};
    for (int j = 6; j <= T / 4 + 5; ++j) t.push_back({2, j, j - 1});
    t.push_back({2, 3, T / 4 + 5});
    for (int j = T / 4 + 6; j <= N; ++j) t.push_back({3, j, j - 1});
    t.push_back({3, 4, N});
    return t;
}

inline double PlaneDist(const fugal_1::Program& p, int h, int a, int b) {
    return std::hypot(p.HalfX(h, a) - p.HalfX(h, b), p.HalfY(h, a) - p.HalfY(h, b));
}

}  // namespace transition_test
