#include <algorithm>
#include <cmath>

#include "kerbo_2/sheet.h"
#include "kerbo_5/kerbo_5.h"
#include "kerbo_5/rowboundingbox.h"

namespace kerbo_5 {

namespace {

// Directions are angles from -y towards +x: the point at distance s in direction t from row r.
void Lay(PlanePoints& o, int row, int from, float s, float t) {
    o.x(row) = pc::checked(o.x(from) + s * std::sin(t));
    o.y(row) = pc::checked(o.y(from) - s * std::cos(t));
}

void UnfoldHalf(Program& p, int H) {
    const Model& m = p.M;
    Halves& r = p.H;
    const float PI = p.PI;
    const int h = H + 1, f = 2 * H + 1;
    const auto& E = m.EdgeLength[h];
    PlanePoints& o = r.Outline;

    // the whole angles at the two corners
    const float a1 = PI - m.FanSum[f] - m.FirstRayAngle[f] - m.LastRayAngle[f];
    const float a2 = m.FanSum[f + 1] + m.FirstRayAngle[f + 1] + m.LastRayAngle[f + 1];

    // the start of the outline at x >= 0 and y >= 0
    const float d = E[0] * std::cos(a1) - m.FirstRayLength[f] * std::cos(m.FirstRayAngle[f] + a1);
    const float offY = d < 0 ? std::fabs(d) : 0;
    const float s1 = E[0] * std::sin(a1), s2 = E[2] * std::sin(a2);
    float offX = 0;
    if (s1 < 0) offX = std::fabs(s1);
    if (s2 < 0 && s2 < s1) offX = std::fabs(s2);

    o.x(2) = offX;
    o.y(2) = E[0] * std::cos(a1) + offY;
    o.x(1) = s1 + offX;
    o.y(1) = offY;
    o.x(3) = offX;
    o.y(3) = o.y(2) + E[1];  // the short side runs straight down
    Lay(o, 4, 3, E[2], a2);

    // the first fan round the first corner, the second round the second
    float t = 0;
    for (int ray = m.FanFirst[f]; ray <= m.FanLast[f]; ++ray) {
        if (ray > m.FanFirst[f]) t += m.FanAngle(ray - f + 1);
        Lay(o, 5 + ray - m.FanFirst[f], 2, m.RayLength(ray), m.FirstRayAngle[f] + a1 + t);
    }
    const int e = 5 - m.FanFirst[f] + m.FanLast[f];
    for (int k = 1; k <= e; ++k) {
        r.HalfOutline.x(k) = o.x(k);
        r.HalfOutline.y(k) = o.y(k);
    }
    t = 0;
    for (int ray = m.FanFirst[f + 1]; ray <= m.FanLast[f + 1]; ++ray) {
        if (ray > m.FanFirst[f + 1]) t += m.FanAngle(ray - f);
        const int row = 5 + ray - m.FanFirst[f + 1];
        Lay(o, row, 3, m.RayLength(ray), m.FirstRayAngle[f + 1] + t);
        r.HalfOutline.x(row - 5 + e) = o.x(row);
        r.HalfOutline.y(row - 5 + e) = o.y(row);
    }

    // The foot cut curve, from the corner where its U is 0: the first corner in the upper half,
    // the second in the lower, where U runs up the short side.
    const int16_t n = CurveSteps(p.D1, p.B, PI);
    r.CurveCount[h] = static_cast<int16_t>(n + 1);
    const float lean = h == 1 ? std::fabs(p.ALPHA + m.LeanHO) : std::fabs(p.ALPHA - m.LeanHU);
    RealTable U, V;
    CurvePoints(p.VS, p.D1, lean, n, m.FootDepth, m.FootDepth + m.SideRise, m.RaisedLateral, U, V);
    for (int i = 1; i <= n + 1; ++i) {
        const int k = h == 1 ? i - 1 : n + 1 - i;
        r.CurveU(h, i) = U(k);
        r.CurveV(h, i) = V(k);
        if (h == 1) {
            r.CurveX(h, i) = r.CurveV(h, i) + o.x(2);
            r.CurveY(h, i) = r.CurveU(h, i) + o.y(2);
        } else {
            r.CurveX(h, i) = r.CurveV(h, i) + o.x(3);
            r.CurveY(h, i) = o.y(3) - r.CurveU(h, i);
        }
    }

    // The sheet reaches over every point, also those left of or above the origin.
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    RowBoundingBox(r.HalfOutline, p.OutlineCount, minX, maxX, minY, maxY);
    const float width = maxX - std::min(minX, 0.0f), height = maxY - std::min(minY, 0.0f);
    r.SheetSize[h] = kerbo_2::SheetSizeText(width, height);
    r.WidthMax = std::max(r.WidthMax, width);
    r.HeightMax = std::max(r.HeightMax, height);
    r.OriginX[h] = std::min(minX, 0.0f);
    r.OriginY[h] = std::min(minY, 0.0f);

    for (int k = 1; k <= p.OutlineCount; ++k) {
        r.HalfX(h, k) = r.HalfOutline.x(k);
        r.HalfY(h, k) = r.HalfOutline.y(k);
    }
}

}  // namespace

void UnfoldHalves(Program& p) {
    Halves& r = p.H;
    const DisplayProfile& D = p.Display;
    const int n = p.OutlineCount;
    const int c = CurveSteps(p.D1, p.B, p.PI) + 1;
    r.Outline = PlanePoints(n);
    r.HalfOutline = PlanePoints(n);
    r.HalfX = r.HalfY = r.ScreenX = r.ScreenY = HalfTable(n);
    r.CurveU = r.CurveV = r.CurveX = r.CurveY = r.CurveScreenX = r.CurveScreenY = HalfTable(c);
    r.WidthMax = r.HeightMax = 0;
    UnfoldHalf(p, 0);
    UnfoldHalf(p, 1);

    // one scale for both pictures
    r.SX = pc::fdiv(D.BoxWidth, r.WidthMax);
    r.SY = pc::fdiv(D.BoxHeight, r.HeightMax);
    if (r.SY * D.PixelAspect <= r.SX) r.SX = r.SY * D.PixelAspect;
    if (r.SY * D.PixelAspect > r.SX) r.SY = pc::fdiv(r.SX, D.PixelAspect);
    for (int h = 1; h <= 2; ++h) {
        for (int k = 1; k <= n; ++k) {
            r.ScreenX(h, k) = pc::checked((r.HalfX(h, k) - r.OriginX[h]) * r.SX + D.BoxLeft);
            r.ScreenY(h, k) = pc::checked((r.HalfY(h, k) - r.OriginY[h]) * r.SY + D.BoxTop);
        }
        for (int i = 1; i <= r.CurveCount[h]; ++i) {
            r.CurveScreenX(h, i) = pc::checked((r.CurveX(h, i) - r.OriginX[h]) * r.SX + D.BoxLeft);
            r.CurveScreenY(h, i) = pc::checked((r.CurveY(h, i) - r.OriginY[h]) * r.SY + D.BoxTop);
        }
    }
}

bool EqualHalves(const Program& p) { return p.ALPHA == 0 && p.HO == p.HU; }

void ComputeDevelopment(Program& p) {
    p.OutlineCount = static_cast<int16_t>(static_cast<int>(p.T) / 2 + 5);
    BuildModel(p);
    BendAngles(p);
    UnfoldHalves(p);
}

}  // namespace kerbo_5
