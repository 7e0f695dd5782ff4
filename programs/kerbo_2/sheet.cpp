/*
 * Splits a row of points into halves and looks for a small rectangular sheet that holds a
 * developed outline. FitSheet tries turns of a thinned copy about its mean point, in steps of 10
 * degrees and then of 2, and keeps the angle with the smallest bounding box. It then turns the
 * full outline in place, moves its box to begin at 0,0 and takes size and area from that. The box,
 * mean and area helpers count on a closed outline, whose point N repeats point 0.
 */
#include "kerbo_2/sheet.h"

#include <array>
#include <cmath>

namespace kerbo_2 {

// An odd N is refused with nothing written. The middle point goes into both halves: with N = 24
// they take points 0 to 12 and 12 to 24.
bool SplitIntoHalves(const PlanePoints& Src, int16_t N, int16_t& HalfLast, HalfTable& XH, HalfTable& YH) {
    const float M = static_cast<float>(N) / 2;
    if (M != std::floor(M)) return false;
    const int m = N / 2;
    for (int h = 1; h <= 2; ++h) {
        for (int j = 0; j <= m; ++j) {
            const int k = (h - 1) * m + j;
            XH(h, j) = Src.x(k);
            YH(h, j) = Src.y(k);
        }
    }
    HalfLast = static_cast<int16_t>(m);
    return true;
}

void RotatePolygon(const PlanePoints& Src, int16_t N, float Cx, float Cy, float Angle, PlanePoints& Dst) {
    const float c = std::cos(Angle), s = std::sin(Angle);
    for (int k = 0; k <= N; ++k) {
        // Both differences are taken before Dst is written, which lets FitSheet turn an outline
        // into itself.
        const float dx = Src.x(k) - Cx, dy = Src.y(k) - Cy;
        Dst.x(k) = Cx + dx * c + dy * s;
        Dst.y(k) = Cy - dx * s + dy * c;
    }
}

void PolygonArea(const PlanePoints& Poly, int16_t N, float& Area) {
    float s = 0;
    for (int i = 0; i < N; ++i) {
        const float dx = Poly.x(i + 1) - Poly.x(i);
        // Triangle plus rectangle under the edge: from (0,2) to (4,6) it is 8 + 8 = 16. Edges
        // running back in x count negative, so the closed sum leaves the area inside.
        s += dx * (Poly.y(i + 1) - Poly.y(i)) / 2 + dx * Poly.y(i);
    }
    Area = std::fabs(s);
}

void BoundingBox(const PlanePoints& P, int16_t N, float& MinX, float& MaxX, float& MinY, float& MaxY) {
    MinX = 30000;
    MaxX = -30000;
    MinY = 30000;
    MaxY = -30000;
    // Point 0 can be left out because a closed outline has it again as point N. Coordinates must
    // lie within the start values of 30000.
    for (int k = 1; k <= N; ++k) {
        if (P.x(k) > MaxX) MaxX = P.x(k);
        if (P.x(k) < MinX) MinX = P.x(k);
        if (P.y(k) > MaxY) MaxY = P.y(k);
        if (P.y(k) < MinY) MinY = P.y(k);
    }
}

void MeanPoint(const PlanePoints& P, int16_t N, float& Cx, float& Cy) {
    float sx = 0, sy = 0;
    // Point N is left out so that the repeated start point does not count twice.
    for (int k = 0; k < N; ++k) {
        sx += P.x(k);
        sy += P.y(k);
    }
    Cx = pc::fdiv(sx, static_cast<float>(N));
    Cy = pc::fdiv(sy, static_cast<float>(N));
}

namespace {

constexpr float DegreeToRadian = 0.017453292f;

float TurnedBoxArea(const PlanePoints& q, int16_t m, float cx, float cy, int angle, PlanePoints& turned) {
    RotatePolygon(q, m, cx, cy, static_cast<float>(angle) * DegreeToRadian, turned);
    float minX, maxX, minY, maxY;
    BoundingBox(turned, m, minX, maxX, minY, maxY);
    return (maxX - minX) * (maxY - minY);
}

}  // namespace

void FitSheet(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, pc::Bytes& Size, float& SheetWidth,
              float& SheetHeight, bool Thin) {
    // The search turns a thinned copy; the outline itself is turned once, by the best angle.
    int step = 1;
    int16_t m = N;
    // More than 8 steps must remain: N = 36 is searched with every fourth point and m = 9, N = 34
    // with every second and m = 17. The step must divide N, so that the copy ends on point N and
    // stays closed.
    if (Thin && N % 2 == 0 && N / 2 > 8) {
        step = 2;
        m = static_cast<int16_t>(N / 2);
    }
    if (Thin && N % 4 == 0 && N / 4 > 8) {
        step = 4;
        m = static_cast<int16_t>(N / 4);
    }
    PlanePoints thinned(N), turned(N);
    for (int j = 0; j <= m; ++j) {
        thinned.x(j) = Poly.x(step * j);
        thinned.y(j) = Poly.y(step * j);
    }
    float cx, cy;
    MeanPoint(thinned, m, cx, cy);

    float bestArea = 9.9999e9f;
    int bestAngle = 0;
    std::array<float, 10> coarse{};
    for (int a = 0; a <= 90; a += 10) {
        const float area = TurnedBoxArea(thinned, m, cx, cy, a, turned);
        coarse[static_cast<size_t>(a / 10)] = area;
        if (area < bestArea) {
            bestArea = area;
            bestAngle = a;
        }
    }
    // the fine window lies on the side whose neighbour rises less
    int w;
    if (bestAngle == 0) {
        w = 0;
    } else if (bestAngle == 90) {
        w = 80;
    } else {
        const size_t b = static_cast<size_t>(bestAngle / 10);
        // With areas 100, 90 and 95 at 20, 30 and 40 degrees the lower side rises by 10 and the
        // upper by 5, so the window is 30 to 40.
        w = coarse[b - 1] - coarse[b] >= coarse[b + 1] - coarse[b] ? bestAngle : bestAngle - 10;
    }
    auto fine = [&](int from, int to) {
        for (int a = from; a <= to; a += 2) {
            const float area = TurnedBoxArea(thinned, m, cx, cy, a, turned);
            if (area < bestArea) {
                bestArea = area;
                bestAngle = a;
            }
        }
    };
    // Noted beforehand, because the first fine pass may move bestAngle away from 0.
    const bool atZero = bestAngle == 0;
    fine(w, w + 10);
    // the box repeats every 90 degrees: the turns just below 0 are those just below 90
    if (atZero) fine(80, 88);

    RotatePolygon(Poly, N, cx, cy, static_cast<float>(bestAngle) * DegreeToRadian, Poly);
    float minX, maxX, minY, maxY;
    BoundingBox(Poly, N, minX, maxX, minY, maxY);
    // Measured on the full outline, so it can differ from bestArea, which may come from thinned
    // points.
    BoxArea = (maxX - minX) * (maxY - minY);
    for (int k = 0; k <= N; ++k) {
        Poly.x(k) -= minX;
        Poly.y(k) -= minY;
    }
    BoundingBox(Poly, N, minX, maxX, minY, maxY);
    SheetWidth = maxX;
    SheetHeight = maxY;
    Size = SheetSizeText(SheetWidth, SheetHeight);
    PolygonArea(Poly, N, Area);
}

pc::Bytes SheetSizeText(float Width, float Height) {
    return pc::numText(pc::cint(Width)) + "*" + pc::numText(pc::cint(Height));
}

}  // namespace kerbo_2
