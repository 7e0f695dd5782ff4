// The rectangles in space and their strips laid flat.
#include <cmath>

#include "fugal_2/fugal_2.h"
#include "kerbo_2/vector.h"

namespace fugal_2 {

namespace {

float Length(float x, float y, float z) { return pc::fsqrt(x * x + y * y + z * z); }

// The seven points of a rectangle with side A along y and B along z, in the plane x = 0, each
// turned about y by Phi and then about z by Psi, moved by (X, Y, Z). Point 6 closes the chain.
void BuildRectangle(float A, float B, float Phi, float Psi, float X, float Y, float Z, SpacePoints& R, int16_t n) {
    const float ys[7] = {0, A / 2, A / 2, 0, -A / 2, -A / 2, 0};
    const float zs[7] = {B / 2, B / 2, -B / 2, -B / 2, -B / 2, B / 2, B / 2};
    for (int k = 0; k <= n; ++k) {
        float x = 0, y = ys[k], z = zs[k];
        if (Phi != 0 || Psi != 0) kerbo_2::RotatePoint(0, ys[k], zs[k], Phi, Psi, x, y, z);
        R.x(k) = X + x;
        R.y(k) = Y + y;
        R.z(k) = Z + z;
    }
}

// The point at distance Near from the origin and Far from the point (bx, by), to the left of the
// line from the origin to (bx, by).
void TrianglePoint(float bx, float by, float Near, float Far, float& x, float& y) {
    const float d = pc::fsqrt(bx * bx + by * by);
    const float along = pc::fdiv(d * d + Near * Near - Far * Far, 2 * d);
    // a triangle flat to within rounding can leave its height a hair below zero
    const float h2 = Near * Near - along * along;
    const float h = h2 > 0 ? std::sqrt(h2) : 0;
    x = pc::fdiv(along * bx - h * by, d);
    y = pc::fdiv(along * by + h * bx, d);
}

float Distance(const PlanePoints& a, int i, const PlanePoints& b, int j) {
    return kerbo_2::Distance(a.x(i), a.y(i), b.x(j), b.y(j));
}

}  // namespace

void StripGeometry(int16_t n, float PI, RealTable& EdgeLength1, RealTable& EdgeLength2, RealTable& EdgeAngle1,
                   RealTable& EdgeAngle2, const SpacePoints& Rect1, const SpacePoints& Rect2) {
    SpacePoints RayVector(n), EdgeVector1(n - 1), EdgeVector2(n - 1);
    for (int i = 0; i <= n; ++i) {
        RayVector.x(i) = Rect2.x(i) - Rect1.x(i);
        RayVector.y(i) = Rect2.y(i) - Rect1.y(i);
        RayVector.z(i) = Rect2.z(i) - Rect1.z(i);
    }
    for (int i = 0; i < n; ++i) {
        EdgeVector1.x(i) = Rect1.x(i + 1) - Rect1.x(i);
        EdgeVector1.y(i) = Rect1.y(i + 1) - Rect1.y(i);
        EdgeVector1.z(i) = Rect1.z(i + 1) - Rect1.z(i);
        EdgeLength1(i) = Length(EdgeVector1.x(i), EdgeVector1.y(i), EdgeVector1.z(i));
        EdgeVector2.x(i) = Rect2.x(i + 1) - Rect2.x(i);
        EdgeVector2.y(i) = Rect2.y(i + 1) - Rect2.y(i);
        EdgeVector2.z(i) = Rect2.z(i + 1) - Rect2.z(i);
        EdgeLength2(i) = Length(EdgeVector2.x(i), EdgeVector2.y(i), EdgeVector2.z(i));
    }
    for (int i = 0; i < n; ++i) {
        float deg;
        kerbo_2::VectorAngle(EdgeVector1.x(i), EdgeVector1.y(i), EdgeVector1.z(i), RayVector.x(i), RayVector.y(i),
                             RayVector.z(i), deg, PI);
        EdgeAngle1(i) = PI * deg / 180;
        kerbo_2::VectorAngle(EdgeVector2.x(i), EdgeVector2.y(i), EdgeVector2.z(i), RayVector.x(i), RayVector.y(i),
                             RayVector.z(i), deg, PI);
        EdgeAngle2(i) = PI * deg / 180;
    }
}

void UnfoldTransition(Program& p) {
    UnfoldWork& w = p.Unfold;
    const int16_t n = p.SegmentCount;
    if (w.Ready != WorkTablesMade) {
        w.Rect1 = SpacePoints(60);
        w.Rect2 = SpacePoints(60);
        w.RayLength3D = RealTable(53);
        w.EdgeAngle1 = RealTable(53);
        w.EdgeAngle2 = RealTable(53);
        w.StripX = kerbo_2::CornerTable(60);
        w.StripY = kerbo_2::CornerTable(60);
        w.DevX1 = RealTable(60);
        w.DevY1 = RealTable(60);
        w.DevX2 = RealTable(60);
        w.DevY2 = RealTable(60);
        w.Ready = WorkTablesMade;
    }
    kerbo_5::TurnToRadians(p.Turn, p.PI);
    const kerbo_5::Turns& turn = p.Turn.Radians;
    BuildRectangle(p.Mean.A1, p.Mean.B1, turn.PHI1, turn.PSI1, 0, 0, 0, w.Rect1, n);
    BuildRectangle(p.Mean.A2, p.Mean.B2, turn.PHI2, turn.PSI2, p.XP, p.YP, p.ZP, w.Rect2, n);
    for (int k = 0; k <= n; ++k)
        w.RayLength3D(k) =
            Length(w.Rect2.x(k) - w.Rect1.x(k), w.Rect2.y(k) - w.Rect1.y(k), w.Rect2.z(k) - w.Rect1.z(k));
    StripGeometry(n, p.PI, w.EdgeLength1, w.EdgeLength2, w.EdgeAngle1, w.EdgeAngle2, w.Rect1, w.Rect2);

    // Strip j in its own frame: ray j on the x axis from point j of rectangle 1, both edges to
    // the side of positive y. The triangle over ray j and edge j of rectangle 2 stands as measured;
    // the triangle over the diagonal from point j to letter j + 1 is unfolded beside it, so that
    // point j + 1 of rectangle 1 keeps its edge and ray j + 1 even when the strip is twisted.
    for (int j = 0; j < n; ++j) {
        const float L = w.RayLength3D(j), E1 = w.EdgeLength1(j), E2 = w.EdgeLength2(j);
        const float x2 = L + E2 * std::cos(w.EdgeAngle2(j)), y2 = E2 * std::sin(w.EdgeAngle2(j));
        float x1, y1;
        TrianglePoint(x2, y2, E1, w.RayLength3D(j + 1), x1, y1);
        const float xs[4] = {0, x1, x2, L}, ys[4] = {0, y1, y2, 0};
        for (int c = 0; c < 4; ++c) {
            w.StripX(j + 1, c) = xs[c];
            w.StripY(j + 1, c) = ys[c];
        }
    }

    kerbo_2::LayStrips(n, w.StripX, w.StripY, w.RayLength3D(0), w.DevX1, w.DevY1, w.DevX2, w.DevY2, p.PI);

    for (int i = 0; i <= n; ++i) {
        p.Curve1.x(i) = w.DevX1(i);
        p.Curve1.y(i) = w.DevY1(i);
        p.Curve2.x(i) = w.DevX2(i);
        p.Curve2.y(i) = w.DevY2(i);
    }
    for (int i = 0; i < n; ++i) p.Ray(2 * i + 1) = Distance(p.Curve1, i, p.Curve2, i + 1);
    for (int i = 0; i <= n; ++i) p.Ray(2 * i) = Distance(p.Curve1, i, p.Curve2, i);
}

}  // namespace fugal_2
