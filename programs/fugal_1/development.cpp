#include <cmath>

#include "fugal_1/fugal_1.h"
#include "kerbo_2/sheet.h"
#include "kerbo_2/vector.h"
#include "kerbo_5/rowboundingbox.h"

namespace fugal_1 {

namespace {

using kerbo_2::Distance;

// Distance of circle point i from rectangle point r.
float RayFrom(const Program& p, int r, int i) {
    const SpacePoints& c = p.CirclePoints;
    return Distance(c.x(i), c.y(i), c.z(i), p.RectPoints[r][0], p.RectPoints[r][1], p.RectPoints[r][2]);
}

// The point at distance s in direction phi (from -y towards +x) from (x, y).
void Toward(float x, float y, float s, float phi, float& x2, float& y2) {
    // phi = 0 leads to smaller y, PI / 2 to larger x and PI to larger y; s = 10 at PI / 2 gives (x
    // + 10, y).
    x2 = x + s * std::sin(phi);
    y2 = y - s * std::cos(phi);
}

}  // namespace

void AllocateResults(Program& p) {
    p.CirclePoints = SpacePoints(102);
    p.RayLength = RealTable(103);
    p.FanAngle = RealTable(103);
    p.EdgeVectors = SpacePoints(108);
    p.FacetNormals = SpacePoints(108);
    for (RealTable& b : p.BendAngle) b = RealTable(103);
    p.Outline = PlanePoints(107);
    p.HalfOutline = PlanePoints(107);
    p.HalfX = HalfTable(55);
    p.HalfY = HalfTable(55);
    p.ScreenX = HalfTable(107);
    p.ScreenY = HalfTable(107);
    p.PrintX = HalfTable(30);
    p.PrintY = HalfTable(30);
    p.ArraysReady = ground::state::ArraysAllocated;
}

bool EqualHalves(const Program& p) {
    const kerbo_5::Turns& turn = p.Turn.Radians;
    return p.YP == 0 && p.ZP == 0 && turn.PHI1 == 0 && turn.PSI1 == 0 && turn.PHI2 == 0 && turn.PSI2 == 0;
}

void BuildModel(Program& p) {
    const float PI = p.PI;
    const int T = p.T;
    kerbo_5::TurnToRadians(p.Turn, PI);
    const kerbo_5::Turns& turn = p.Turn.Radians;
    const Sizes& m = p.Mean;
    const float R = m.D / 2;

    const float rect[7][3] = {{0, 0, 0},        {0, 0, m.B / 2},         {0, m.A / 2, m.B / 2}, {0, m.A / 2, -m.B / 2},
                              {0, 0, -m.B / 2}, {0, -m.A / 2, -m.B / 2}, {0, -m.A / 2, m.B / 2}};
    for (int r = 1; r <= 6; ++r) {
        float* q = p.RectPoints[r];
        kerbo_2::RotatePoint(rect[r][0], rect[r][1], rect[r][2], turn.PHI1, turn.PSI1, q[0], q[1], q[2]);
    }

    const float delta = PI / T * 2;
    for (int i = 0; i < T; ++i) {
        float x = 0, y = R * std::sin(i * delta), z = R * std::cos(i * delta);
        if (turn.PHI2 != 0 || turn.PSI2 != 0) kerbo_2::RotatePoint(0, y, z, turn.PHI2, turn.PSI2, x, y, z);
        p.CirclePoints.x(i) = p.XP + x;
        p.CirclePoints.y(i) = p.YP + y;
        p.CirclePoints.z(i) = p.ZP + z;
    }
    // The circle closes on point 0. At T delta with this pi it would lie some hundredths of a
    // millimetre off, which a thin side triangle turns into a wrong seam.
    p.CirclePoints.x(T) = p.CirclePoints.x(0);
    p.CirclePoints.y(T) = p.CirclePoints.y(0);
    p.CirclePoints.z(T) = p.CirclePoints.z(0);

    // fan k runs from corner k to circle points (k - 1) T/4 .. k T/4; its ray i ends at circle
    // point i - (k - 1). The bounds are set here, for this T, before the fan angles run over them.
    for (int k = 1; k <= 4; ++k) {
        p.FirstRay[k] = static_cast<int16_t>((k - 1) * (T / 4 + 1));
        p.LastRay[k] = static_cast<int16_t>(p.FirstRay[k] + T / 4);
        for (int i = p.FirstRay[k]; i <= p.LastRay[k]; ++i) p.RayLength(i) = RayFrom(p, CornerPoint[k], i - (k - 1));
    }
    p.SeamLength[1] = RayFrom(p, 1, 0);
    p.SeamLength[3] = RayFrom(p, 4, T / 2);
    p.SeamLength[5] = p.SeamLength[1];
    p.Chord = std::sin(delta / 2) * m.D;

    // in double precision: long rays over a short chord or side make thin triangles, whose
    // cosine lies too near 1 for single precision
    auto angle = [PI](float a, float b, float c) {
        double g = 0;
        kerbo_2::TriangleAngle(double(a), double(b), double(c), g, double(PI));
        return static_cast<float>(g);
    };
    // the side triangles at the corners; those on the A sides are taken whole, the seams do
    // not change the angles at the corners
    const RealTable& L = p.RayLength;
    p.LastRayAngle[1] = angle(m.B, L(T / 4), L(T / 4 + 1));
    p.FirstRayAngle[2] = angle(m.B, L(T / 4 + 1), L(T / 4));
    p.LastRayAngle[2] = angle(m.A, L(T / 2 + 1), L(T / 2 + 2));
    p.FirstRayAngle[3] = angle(m.A, L(T / 2 + 2), L(T / 2 + 1));
    p.LastRayAngle[3] = angle(m.B, L(3 * T / 4 + 2), L(3 * T / 4 + 3));
    p.FirstRayAngle[4] = angle(m.B, L(3 * T / 4 + 3), L(3 * T / 4 + 2));
    p.FirstRayAngle[1] = angle(m.A, L(0), L(T + 3));
    p.LastRayAngle[4] = angle(m.A, L(T + 3), L(0));

    // FanAngle(j) is the angle at its corner over the circle segment j - 1 .. j
    for (int k = 1; k <= 4; ++k) {
        p.FanSum[k] = 0;
        for (int i = p.FirstRay[k] + 1; i <= p.LastRay[k]; ++i) {
            float& a = p.FanAngle(i - k + 1);
            a = angle(L(i - 1), L(i), p.Chord);
            p.FanSum[k] += a;
        }
    }
}

void DevelopHalves(Program& p) {
    const float PI = p.PI;
    const int T = p.T, N = p.N;
    DisplayProfile& Display = p.Display;
    PlanePoints& H = p.HalfOutline;
    for (int h = 1; h <= 2; ++h) {
        const int k = 2 * h - 1;
        const float side1 = p.HalfSide[h][1], side2 = p.HalfSide[h][2], side3 = p.HalfSide[h][3];
        const float StartAngle = PI - p.FanSum[k] - p.FirstRayAngle[k] - p.LastRayAngle[k];
        const float d =
            side1 * std::cos(StartAngle) - p.RayLength(p.FirstRay[k]) * std::cos(p.FirstRayAngle[k] + StartAngle);
        const float ShiftY = d < 0 ? -d : 0;
        const float EndAngle = p.FanSum[k + 1] + p.FirstRayAngle[k + 1] + p.LastRayAngle[k + 1];
        const float s1 = side1 * std::sin(StartAngle), s2 = side3 * std::sin(EndAngle);
        float ShiftX = 0;
        if (s1 < 0) ShiftX = -s1;
        if (s2 < 0 && s2 < s1) ShiftX = -s2;

        PlanePoints& O = p.Outline;
        O.x(1) = s1 + ShiftX;
        O.y(1) = ShiftY;
        O.x(2) = ShiftX;
        O.y(2) = side1 * std::cos(StartAngle) + ShiftY;
        O.x(3) = ShiftX;
        O.y(3) = O.y(2) + side2;
        Toward(O.x(3), O.y(3), side3, EndAngle, O.x(4), O.y(4));

        float theta = 0;
        for (int i = p.FirstRay[k]; i <= p.LastRay[k]; ++i) {
            if (i > p.FirstRay[k]) theta += p.FanAngle(i - k + 1);
            const int row = i - p.FirstRay[k] + 5;
            Toward(O.x(2), O.y(2), p.RayLength(i), p.FirstRayAngle[k] + StartAngle + theta, O.x(row), O.y(row));
        }
        for (int row = 1; row <= T / 4 + 5; ++row) {
            H.x(row) = O.x(row);
            H.y(row) = O.y(row);
        }
        // the second fan's first ray reaches the quarter point again, and its place is kept
        theta = 0;
        for (int j = p.FirstRay[k + 1]; j <= p.LastRay[k + 1]; ++j) {
            if (j > p.FirstRay[k + 1]) theta += p.FanAngle(j - k);
            const int row = j - p.FirstRay[k + 1] + 5;
            Toward(O.x(3), O.y(3), p.RayLength(j), p.FirstRayAngle[k + 1] + theta, O.x(row), O.y(row));
            H.x(row + T / 4) = O.x(row);
            H.y(row + T / 4) = O.y(row);
        }

        float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
        kerbo_5::RowBoundingBox(H, p.N, MinX, MaxX, MinY, MaxY);
        // the shifts keep only points 1, 4 and 5 off the negative side; the sheet holds the
        // whole half all the same
        const float w = MinX < 0 ? MaxX - MinX : MaxX;
        const float ht = MinY < 0 ? MaxY - MinY : MaxY;
        p.SheetSize[h] = kerbo_2::SheetSizeText(w, ht);
        if (w > p.WidthMax) p.WidthMax = w;
        if (ht > p.HeightMax) p.HeightMax = ht;
        for (int j = 1; j <= N; ++j) {
            p.HalfX(h, j) = H.x(j);
            p.HalfY(h, j) = H.y(j);
        }
    }

    p.SX = pc::fdiv(Display.BoxWidth, p.WidthMax);
    p.SY = pc::fdiv(Display.BoxHeight, p.HeightMax);
    Display.PixelAspect = 2.35f;
    if (p.SY * Display.PixelAspect <= p.SX) {
        p.SX = p.SY * Display.PixelAspect;
    } else {
        p.SY = p.SX / Display.PixelAspect;
    }
    for (int h = 1; h <= 2; ++h) {
        for (int j = 1; j <= N; ++j) {
            p.ScreenX(h, j) = p.HalfX(h, j) * p.SX + Display.BoxLeft;
            p.ScreenY(h, j) = p.HalfY(h, j) * p.SY + Display.BoxTop;
        }
    }
}

void ComputeDevelopment(Program& p) {
    p.WidthMax = 0;
    p.HeightMax = 0;
    BuildModel(p);
    for (int h = 1; h <= 2; ++h) {
        p.HalfSide[h][1] = p.Mean.A / 2;
        p.HalfSide[h][2] = p.Mean.B;
        p.HalfSide[h][3] = p.Mean.A / 2;
    }
    BendAngles(p);
    DevelopHalves(p);
}

}  // namespace fugal_1
