/*
 * Turns the foot and circle points of the model into edge vectors, then facet normals from
 * neighbouring edges, and finally the bend angles of the four fans.
 */
#include <cmath>

#include "kerbo_2/vector.h"
#include "kerbo_5/fanbendangles.h"
#include "kerbo_5/kerbo_5.h"

namespace kerbo_5 {

void BendAngles(Program& p) {
    Model& m = p.M;
    const int T = static_cast<int>(p.T), q = T / 4;
    const SpacePoints& f = m.FootPoints;
    const SpacePoints& c = m.CirclePoints;
    m.EdgeVectors = SpacePoints(T + 8);
    m.FacetNormals = SpacePoints(T + 7);
    SpacePoints& e = m.EdgeVectors;
    auto set = [&](int j, float x, float y, float z) {
        e.x(j) = x;
        e.y(j) = y;
        e.z(j) = z;
    };
    // round the surface: each foot side, then the rays of the fan at its end
    for (int k = 1; k <= 4; ++k) {
        const int corner = 2 * k - 1;
        for (int r = m.FanFirst[k]; r <= m.FanLast[k]; ++r) {
            const int s = r - (k - 1);
            set(r + k, c.x(s) - f.x(corner), c.y(s) - f.y(corner), c.z(s) - f.z(corner));
        }
    }
    // Each entry is table index, end point, start point. For T 24, q is 6 and the sides take slots
    // 0, 8, 16, 24 and 32, leaving seven slots for each fan's rays.
    const int sides[5][3] = {{0, 0, 1}, {q + 2, 3, 1}, {2 * q + 4, 5, 3}, {3 * q + 6, 7, 5}, {T + 8, 0, 7}};
    for (const auto& s : sides) set(s[0], f.x(s[1]) - f.x(s[2]), f.y(s[1]) - f.y(s[2]), f.z(s[1]) - f.z(s[2]));

    SpacePoints& n = m.FacetNormals;
    // Normal j needs edge j + 1, so the edges must be complete first.
    for (int j = 0; j <= T + 7; ++j)
        kerbo_2::CrossProduct(e.x(j), e.y(j), e.z(j), e.x(j + 1), e.y(j + 1), e.z(j + 1), n.x(j), n.y(j), n.z(j));

    for (int k = 1; k <= 4; ++k) m.BendAngle[k] = RealTable(q);
    FanBendAngles(n, m.FanFirst, m.FanLast, m.BendAngle, p.PI);
}

}  // namespace kerbo_5
