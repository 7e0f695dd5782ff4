#include <cmath>

#include "kerbo_2/development.h"
#include "kerbo_2/vector.h"
#include "spitzo/transition.h"

namespace spitzo {

namespace {

using kerbo_2::Distance;

void AllocateWork(UnfoldWork& w) {
    w.Circle1 = SpacePoints(210);
    w.Circle2 = SpacePoints(210);
    w.GenLen = RealTable(203);
    w.Ang1 = RealTable(203);
    w.Ang2 = RealTable(203);
    w.StripX = CornerTable(210);
    w.StripY = CornerTable(210);
    w.DevX1 = RealTable(210);
    w.DevY1 = RealTable(210);
    w.DevX2 = RealTable(210);
    w.DevY2 = RealTable(210);
    w.Guard = WorkTablesMade;
}

// Points 0..N of a circle of radius R in the plane x = 0 (point 0 on +z, point N/4 on +y),
// turned about y by a and then about z by b, moved by (cx, cy, cz).
void BuildCircle(SpacePoints& C, int16_t N, float R, float a, float b, float cx, float cy, float cz, float PI) {
    const float delta = pc::fdiv(PI, N) * 2;
    for (int k = 0; k <= N; ++k) {
        float x = 0, y = R * std::sin(k * delta), z = R * std::cos(k * delta);
        if (a != 0 || b != 0) kerbo_2::RotatePoint(0, y, z, a, b, x, y, z);
        C.x(k) = cx + x;
        C.y(k) = cy + y;
        C.z(k) = cz + z;
    }
}

// Strip j in its own frame: circle-1 point j at the origin, generator j along +x. The strip is
// two triangles split by its diagonal from circle-1 point j to circle-2 point j + 1; a strip
// between circles turned differently is twisted, and its chord angle on circle 1 belongs to
// another plane than its diagonal, so corner 1 is placed from the true lengths instead.
void StripCorners(UnfoldWork& w, int j) {
    const float G = w.GenLen(j), G1 = w.GenLen(j + 1);
    const float x2 = G + w.S2 * std::cos(w.Ang2(j)), y2 = w.S2 * std::sin(w.Ang2(j));
    const float d2 = x2 * x2 + y2 * y2, d = pc::fsqrt(d2);
    const float ux = pc::fdiv(x2, d), uy = y2 / d;
    const float along = (w.S1 * w.S1 - G1 * G1 + d2) / (2 * d);
    // a strip folded flat along its diagonal can round the height below zero
    const float h = std::sqrt(std::fmax(0.0f, w.S1 * w.S1 - along * along));
    const float x1 = along * ux - h * uy, y1 = along * uy + h * ux;  // left of the diagonal
    const float xs[4] = {0, x1, x2, G}, ys[4] = {0, y1, y2, 0};
    for (int corner = 0; corner < 4; ++corner) {
        w.StripX(j + 1, corner) = xs[corner];
        w.StripY(j + 1, corner) = ys[corner];
    }
}

}  // namespace

int16_t GeneratorCount(float D1, float D2, int16_t T, float PI) {
    if (T <= 0) pc::raise(pc::ErrDivisionByZero);
    float U = D1 * PI;
    if (U < D2 * PI) U = D2 * PI;
    const float perTwenty = pc::intPart(U / 20);
    int N = perTwenty > 100 ? 100 : static_cast<int>(perTwenty);
    // a circle too small for one generator per 20 mm still gets one per division
    if (N < 1) N = 1;
    int step = 1;
    while (N % T != 0) {
        N += step;
        if (N > 100) step = -1;
    }
    return static_cast<int16_t>(N);
}

void UnfoldConeTransition(Transition& c, float PI) {
    UnfoldWork& w = c.Work;
    c.Notes = {};
    w.N = GeneratorCount(c.Mean.D1, c.Mean.D2, c.T, PI);
    if (static_cast<float>(c.T) / 2 != static_cast<float>(c.T / 2)) c.Notes.OddDivisions = true;
    w.m = static_cast<int16_t>(w.N / c.T);
    if (w.Guard != WorkTablesMade) AllocateWork(w);

    kerbo_5::TurnToRadians(c.Turn, PI);
    const kerbo_5::Turns& turn = c.Turn.Radians;

    const int16_t N = w.N;
    BuildCircle(w.Circle1, N, c.Mean.D1 / 2, turn.PHI1, turn.PSI1, 0, 0, 0, PI);
    BuildCircle(w.Circle2, N, c.Mean.D2 / 2, turn.PHI2, turn.PSI2, c.XP, c.YP, c.ZP, PI);
    for (int k = 0; k <= N; ++k)
        w.GenLen(k) =
            Distance(w.Circle1.x(k), w.Circle1.y(k), w.Circle1.z(k), w.Circle2.x(k), w.Circle2.y(k), w.Circle2.z(k));
    ConeStripAngles(N, PI, w.S1, w.S2, w.Ang1, w.Ang2, w.Circle1, w.Circle2);
    for (int j = 0; j < N; ++j) StripCorners(w, j);
    // each strip turned onto the generator the one before left in the plane, whichever way it points
    kerbo_2::LayStrips(N, w.StripX, w.StripY, w.GenLen(0), w.DevX1, w.DevY1, w.DevX2, w.DevY2, PI);

    for (int k = 0; k <= c.T; ++k) {
        c.Curve1.x(k) = w.DevX1(k * w.m);
        c.Curve1.y(k) = w.DevY1(k * w.m);
        c.Curve2.x(k) = w.DevX2(k * w.m);
        c.Curve2.y(k) = w.DevY2(k * w.m);
    }
    const PlanePoints &p1 = c.Curve1, &p2 = c.Curve2;
    for (int k = 0; k < c.T; ++k) c.Ray(2 * k + 1) = Distance(p1.x(k), p1.y(k), p2.x(k + 1), p2.y(k + 1));
    for (int k = 0; k <= c.T; ++k) c.Ray(2 * k) = Distance(p1.x(k), p1.y(k), p2.x(k), p2.y(k));
    c.TL1 = w.m * w.S1;
    c.TL2 = w.m * w.S2;
}

}  // namespace spitzo
