// The check of a half on its sheet that the two-half programs share: the half's developed points
// are moved rigidly onto the sheet, all of them lie on it, and the sheet is no larger than the one
// the fitting rule's own turn gives. Worked apart from the fitting routine.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "kerbo_2/development.h"
#include "kerbo_2/points.h"
#include "pc.h"

namespace sheet_check {

struct Point {
    double x, y;
};
using Points = std::vector<Point>;

// Points 0..n of a developed chain.
inline Points Chain(const kerbo_2::RealTable& X, const kerbo_2::RealTable& Y, int n) {
    Points c;
    for (int k = 0; k <= n; ++k) c.push_back({X(k), Y(k)});
    return c;
}
inline Points Chain(const kerbo_2::PlanePoints& P, int n) {
    Points c;
    for (int k = 0; k <= n; ++k) c.push_back({P.x(k), P.y(k)});
    return c;
}

// The closed outline of half h of two chains of n + 1 points whose every step-th point is a
// division: along the rim through the half's points, back along the cut curve, the first point
// again. step = n / T gives the divisions only, step 1 every point.
inline Points HalfOutline(const Points& cut, const Points& rim, int h, int step) {
    const int n = static_cast<int>(cut.size()) - 1, half = n / 2, from = (h - 1) * half;
    Points o;
    for (int k = from; k <= from + half; k += step) o.push_back(rim[static_cast<size_t>(k)]);
    for (int k = from + half; k >= from; k -= step) o.push_back(cut[static_cast<size_t>(k)]);
    o.push_back(o.front());
    return o;
}

// The same outline as the half tables hold it after fitting.
inline Points FittedOutline(const kerbo_2::HalfTable& CutX, const kerbo_2::HalfTable& CutY,
                            const kerbo_2::HalfTable& RimX, const kerbo_2::HalfTable& RimY, int h, int M) {
    Points o;
    for (int j = 0; j <= M; ++j) o.push_back({RimX(h, j), RimY(h, j)});
    for (int j = M; j >= 0; --j) o.push_back({CutX(h, j), CutY(h, j)});
    o.push_back(o.front());
    return o;
}

// Box of the points turned by minus deg degrees.
inline double TurnedBox(const Points& p, double deg) {
    const double t = deg * 3.14159265358979 / 180, c = std::cos(t), s = std::sin(t);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const Point& q : p) {
        const double x = q.x * c + q.y * s, y = -q.x * s + q.y * c;
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return (maxX - minX) * (maxY - minY);
}

// The turn in whole degrees that the fitting rule picks for the closed outline o, in single
// precision as the rule is: every point, or of a long outline every second or fourth when thin;
// ten-degree steps from 0 to 90, then two-degree steps over the ten degrees beside the best,
// on the side whose neighbour rises less (0..10 beside 0, 80..90 beside 90); a turn replaces the
// best only when strictly smaller.
inline int RuleTurn(const Points& o, bool thin) {
    const int N = static_cast<int>(o.size()) - 1;
    int s = 1, m = N;
    if (thin && N % 2 == 0 && N / 2 > 8) s = 2, m = N / 2;
    if (thin && N % 4 == 0 && N / 4 > 8) s = 4, m = N / 4;
    std::vector<float> qx, qy;
    for (int j = 0; j <= m; ++j) {
        qx.push_back(static_cast<float>(o[size_t(s * j)].x));
        qy.push_back(static_cast<float>(o[size_t(s * j)].y));
    }
    float sx = 0, sy = 0;
    for (int j = 0; j < m; ++j) sx += qx[size_t(j)], sy += qy[size_t(j)];
    const float cx = sx / static_cast<float>(m), cy = sy / static_cast<float>(m);
    auto box = [&](int a) {
        const float t = static_cast<float>(a) * 0.017453292f, c = std::cos(t), sn = std::sin(t);
        float minX = 30000, maxX = -30000, minY = 30000, maxY = -30000;
        for (int j = 1; j <= m; ++j) {
            const float dx = qx[size_t(j)] - cx, dy = qy[size_t(j)] - cy;
            const float x = cx + dx * c + dy * sn, y = cy - dx * sn + dy * c;
            maxX = std::max(maxX, x), minX = std::min(minX, x), maxY = std::max(maxY, y), minY = std::min(minY, y);
        }
        return (maxX - minX) * (maxY - minY);
    };
    float best = 9.9999e9f;
    int angle = 0;
    std::array<float, 10> coarse{};
    for (int a = 0; a <= 90; a += 10) {
        coarse[size_t(a / 10)] = box(a);
        if (coarse[size_t(a / 10)] < best) best = coarse[size_t(a / 10)], angle = a;
    }
    int w = angle == 0 ? 0 : angle - 10;
    if (angle > 0 && angle < 90) {
        const size_t b = size_t(angle / 10);
        if (coarse[b - 1] - coarse[b] >= coarse[b + 1] - coarse[b]) w = angle;
    }
    for (int a = w; a <= w + 10; a += 2)
        if (box(a) < best) best = box(a), angle = a;
    return angle;
}

// Width and height of a listed sheet text " 763* 574".
inline bool ListedSize(const pc::Bytes& sheet, double& W, double& H) {
    return std::sscanf(sheet.c_str(), "%lf*%lf", &W, &H) == 2;
}

struct Finding {
    std::string fault;  // empty when the half is sound
    double area = 0;    // the sheet's area (from its developed points)
    double rule = 0;    // the area the rule's own turn gives, counting every developed point
    double least = 0;   // the least area over every whole degree of turn
};

// Half h (1 or 2) of a development at T divisions, as it lies on its sheet: cut and rim are the
// unfitted developed chains 0..n (division k at point k·n/T), the half tables the fitted
// divisions, sheet the listed size. The fitted divisions are the unfitted ones moved rigidly;
// moved the same way, every developed point lies on the listed sheet (within its rounding),
// touching both edges at the origin; and the sheet is no larger than the rule's turn gives.
inline Finding HalfOnSheet(const Points& cut, const Points& rim, int T, const kerbo_2::HalfTable& CutX,
                           const kerbo_2::HalfTable& CutY, const kerbo_2::HalfTable& RimX,
                           const kerbo_2::HalfTable& RimY, int h, const pc::Bytes& sheet, bool thin) {
    Finding f;
    const int n = static_cast<int>(cut.size()) - 1, step = n / T;
    const Points before = HalfOutline(cut, rim, h, step), piece = HalfOutline(cut, rim, h, 1);
    const Points after = FittedOutline(CutX, CutY, RimX, RimY, h, T / 2);
    // the rigid motion that takes the unfitted divisions best onto the fitted ones
    const size_t count = before.size() - 1;
    double bx = 0, by = 0, ax = 0, ay = 0;
    for (size_t i = 0; i < count; ++i) bx += before[i].x, by += before[i].y, ax += after[i].x, ay += after[i].y;
    bx /= double(count), by /= double(count), ax /= double(count), ay /= double(count);
    double cross = 0, dot = 0;
    for (size_t i = 0; i < count; ++i) {
        const double px = before[i].x - bx, py = before[i].y - by, qx = after[i].x - ax, qy = after[i].y - ay;
        cross += px * qy - py * qx, dot += px * qx + py * qy;
    }
    const double t = std::atan2(cross, dot), c = std::cos(t), s = std::sin(t);
    auto moved = [&](const Point& p) {
        return Point{ax + (p.x - bx) * c - (p.y - by) * s, ay + (p.x - bx) * s + (p.y - by) * c};
    };
    for (size_t i = 0; i < count; ++i) {
        const Point q = moved(before[i]);
        if (std::hypot(q.x - after[i].x, q.y - after[i].y) > 0.01) {
            f.fault = "division point " + std::to_string(i) + " of the outline moved apart";
            return f;
        }
    }
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const Point& p : piece) {
        const Point q = moved(p);
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x), minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    double W = 0, H = 0;
    if (!ListedSize(sheet, W, H)) {
        f.fault = "sheet text '" + sheet + "'";
        return f;
    }
    f.area = (maxX - minX) * (maxY - minY);
    f.rule = TurnedBox(piece, RuleTurn(before, thin));
    f.least = f.rule;
    for (int deg = 0; deg < 90; ++deg) f.least = std::min(f.least, TurnedBox(piece, deg));
    char text[200];
    std::snprintf(text, sizeof text, "piece x %.3f..%.3f, y %.3f..%.3f on %s", minX, maxX, minY, maxY, sheet.c_str());
    const double e = 0.01;
    if (minX < -e || minY < -e || maxX > W + 0.5 + e || maxY > H + 0.5 + e) {
        f.fault = std::string("off the sheet: ") + text;
    } else if (minX > e || minY > e || maxX < W - 0.5 - e || maxY < H - 0.5 - e) {
        f.fault = std::string("sheet not tight: ") + text;
    } else if (f.area > f.rule * (1 + 1e-5)) {
        std::snprintf(text, sizeof text, "sheet %.0f mm2, the rule's turn %.0f mm2", f.area, f.rule);
        f.fault = text;
    }
    return f;
}

// Half h of a branch cut on its sheet: the strips' fine points are its developed points.
inline Finding HalfOnSheet(const kerbo_2::Development& r, int h) {
    const kerbo_2::StripWork& w = r.Strips;
    return HalfOnSheet(Chain(w.FineCutX, w.FineCutY, w.n), Chain(w.FineRimX, w.FineRimY, w.n), 2 * r.HalfLast,
                       r.CutHalfX, r.CutHalfY, r.RimHalfX, r.RimHalfY, h, h == 1 ? r.Sheet1 : r.Sheet2, true);
}

}  // namespace sheet_check
