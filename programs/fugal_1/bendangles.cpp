#include "fugal_1/fugal_1.h"
#include "kerbo_2/vector.h"
#include "kerbo_5/fanbendangles.h"

namespace fugal_1 {

namespace {

// Row `row` of the edge vectors: point (x, y, z) minus rectangle point `from`.
void SetEdge(Program& p, int row, float x, float y, float z, int from) {
    const float* f = p.RectPoints[from];
    p.EdgeVectors.x(row) = x - f[0];
    p.EdgeVectors.y(row) = y - f[1];
    p.EdgeVectors.z(row) = z - f[2];
}

void SetEdgeToRect(Program& p, int row, int to, int from) {
    const float* t = p.RectPoints[to];
    SetEdge(p, row, t[0], t[1], t[2], from);
}

}  // namespace

void BendAngles(Program& p) {
    const int T = p.T;
    const SpacePoints& c = p.CirclePoints;
    // the vectors leaving the corners in the order of going round, each side between the fans
    // of its two corners; ray i of fan k is row i + k
    for (int k = 1; k <= 4; ++k) {
        for (int i = p.FirstRay[k]; i <= p.LastRay[k]; ++i) {
            const int q = i - (k - 1);
            SetEdge(p, i + k, c.x(q), c.y(q), c.z(q), CornerPoint[k]);
        }
    }
    SetEdgeToRect(p, 0, 1, 2);
    SetEdgeToRect(p, T / 4 + 2, 3, 2);
    SetEdgeToRect(p, T / 2 + 4, 5, 3);
    SetEdgeToRect(p, 3 * T / 4 + 6, 6, 5);
    SetEdgeToRect(p, T + 8, 1, 6);

    const SpacePoints& e = p.EdgeVectors;
    SpacePoints& n = p.FacetNormals;
    for (int m = 0; m <= T + 7; ++m) {
        kerbo_2::CrossProduct(e.x(m), e.y(m), e.z(m), e.x(m + 1), e.y(m + 1), e.z(m + 1), n.x(m), n.y(m), n.z(m));
    }
    // about a ray: between the triangle before it and the triangle after it
    kerbo_5::FanBendAngles(n, p.FirstRay, p.LastRay, p.BendAngle, p.PI);
}

}  // namespace fugal_1
