#include "kerbo_2/sheet.h"

#include <algorithm>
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

// The box areas at 0, 10, ..., 90 degrees, and the angle of the least; on equal areas the
// smaller angle.
template <class Area>
void CoarseSearch(const Area& area, std::array<float, 10>& coarse, int& best) {
    float least = 9.9999e9f;
    best = 0;
    for (int a = 0; a <= 90; a += 10) {
        coarse[static_cast<size_t>(a / 10)] = area(a);
        if (coarse[static_cast<size_t>(a / 10)] < least) {
            least = coarse[static_cast<size_t>(a / 10)];
            best = a;
        }
    }
}

// The first angle of the two-degree window beside the best coarse one: on the side whose
// neighbour rises less, towards the larger angles on equal rises.
int WindowStart(const std::array<float, 10>& coarse, int best) {
    if (best == 0) return 0;
    if (best == 90) return 80;
    const size_t b = static_cast<size_t>(best / 10);
    return coarse[b - 1] - coarse[b] >= coarse[b + 1] - coarse[b] ? best : best - 10;
}

// The turn of the shop's rule, on the outline it is given: the ten-degree search, then the
// two-degree one over the window, a turn taking the place of the best only when strictly smaller.
int RuleTurn(const PlanePoints& q, int16_t m, float cx, float cy, PlanePoints& turned) {
    auto area = [&](int a) { return TurnedBoxArea(q, m, cx, cy, a, turned); };
    std::array<float, 10> coarse{};
    int best;
    CoarseSearch(area, coarse, best);
    float least = coarse[static_cast<size_t>(best / 10)];
    const int w = WindowStart(coarse, best);
    for (int a = w; a <= w + 10; a += 2) {
        const float fine = area(a);
        if (fine < least) {
            least = fine;
            best = a;
        }
    }
    return best;
}

}  // namespace

void FitSheet(PlanePoints& Poly, int16_t N, PlanePoints& Piece, int16_t PieceLast, float& Area, float& BoxArea,
              pc::Bytes& Size, float& SheetWidth, float& SheetHeight, bool Thin) {
    // The rule turns a thinned copy of the outline (it saved time on the old machine) and gives
    // the first turn; its grid is then searched again on every point of the piece, across 0 and
    // 90 degrees both ways, and a turn replaces the rule's only when its box is strictly smaller.
    int step = 1;
    int16_t m = N;
    if (Thin && N % 2 == 0 && N / 2 > 8) {
        step = 2;
        m = static_cast<int16_t>(N / 2);
    }
    if (Thin && N % 4 == 0 && N / 4 > 8) {
        step = 4;
        m = static_cast<int16_t>(N / 4);
    }
    PlanePoints thinned(m), turned(std::max(m, PieceLast));
    for (int j = 0; j <= m; ++j) {
        thinned.x(j) = Poly.x(step * j);
        thinned.y(j) = Poly.y(step * j);
    }
    float cx, cy;
    MeanPoint(thinned, m, cx, cy);

    auto area = [&](int a) { return TurnedBoxArea(Piece, PieceLast, cx, cy, a, turned); };
    int bestAngle = RuleTurn(thinned, m, cx, cy, turned);
    float bestArea = area(bestAngle);
    // a turn by 90 degrees more gives the same box on its side: each is judged once, so that
    // rounding never swaps the sheet's sides
    std::array<bool, 90> judged{};
    auto consider = [&](int a, float box) {
        bool& seen = judged[static_cast<size_t>((a % 90 + 90) % 90)];
        if (!seen && box < bestArea) {
            bestArea = box;
            bestAngle = a;
        }
        seen = true;
    };
    judged[static_cast<size_t>(bestAngle % 90)] = true;
    std::array<float, 10> coarse{};
    int coarseBest;
    CoarseSearch(area, coarse, coarseBest);
    for (int a = 0; a <= 90; a += 10) consider(a, coarse[static_cast<size_t>(a / 10)]);
    // the box repeats every 90 degrees: beside 0 and beside 90 the window lies on both sides
    int from = WindowStart(coarse, coarseBest), to = from + 10;
    if (coarseBest == 0) from = -10;
    if (coarseBest == 90) to = 100;
    for (int a = from; a <= to; a += 2) consider(a, area(a));

    const float turn = static_cast<float>(bestAngle) * DegreeToRadian;
    RotatePolygon(Poly, N, cx, cy, turn, Poly);
    RotatePolygon(Piece, PieceLast, cx, cy, turn, Piece);
    float minX, maxX, minY, maxY;
    BoundingBox(Piece, PieceLast, minX, maxX, minY, maxY);
    BoxArea = (maxX - minX) * (maxY - minY);
    for (int k = 0; k <= N; ++k) {
        Poly.x(k) -= minX;
        Poly.y(k) -= minY;
    }
    for (int k = 0; k <= PieceLast; ++k) {
        Piece.x(k) -= minX;
        Piece.y(k) -= minY;
    }
    BoundingBox(Piece, PieceLast, minX, maxX, minY, maxY);
    SheetWidth = maxX;
    SheetHeight = maxY;
    Size = SheetSizeText(SheetWidth, SheetHeight);
    PolygonArea(Poly, N, Area);
}

void FitSheet(PlanePoints& Poly, int16_t N, float& Area, float& BoxArea, pc::Bytes& Size, float& SheetWidth,
              float& SheetHeight, bool Thin) {
    PlanePoints piece = Poly;
    FitSheet(Poly, N, piece, N, Area, BoxArea, Size, SheetWidth, SheetHeight, Thin);
}

pc::Bytes SheetSizeText(float Width, float Height) {
    return pc::numText(pc::cint(Width)) + "*" + pc::numText(pc::cint(Height));
}

}  // namespace kerbo_2
